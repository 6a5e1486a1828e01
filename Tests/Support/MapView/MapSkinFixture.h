#pragma once

#include "Renderer/Source/Skin/CSkinManager.h"

#include "Support/Log/CLogCapture.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace MorvaTest
{
// Fresh file roots, the engine's and the map's style classes registered, a skin manager, and the log lines of the
// test. Skins are the shipped ones (Data/resources/res/skin) or the test's own.
//
//   class SettingsTest : public MorvaTest::MapSkinFixture {};
//   TEST_F(SettingsTest, ...) { ShipSkin("<skin><map>...</map></skin>"); ASSERT_TRUE(Activate()); m_skins->Get(key); }
class MapSkinFixture : public testing::Test
{
protected:
    MapSkinFixture();
    ~MapSkinFixture() override;

    // The shipped skins into the bundle's "res/skin".
    void ShipProjectSkins() const;
    // One skin set "default" of the given document.
    void ShipSkin(const std::string& document) const;
    bool Activate(const char* set = "default");
    // The skin object of the key as the type; an empty handle when the key has none.
    template <class T> Library::ResPtr<T> Get(const char* key) const
    {
        return Library::ResPtr<T>(m_skins->Get(Root::CString(key)));
    }

    ScopedMorvaRoots m_roots;
    CLogCapture m_log;
    std::shared_ptr<Library::CSkinManager> m_skins = std::make_shared<Library::CSkinManager>();
};

// Registers the style classes skins create by name (the engine's and the map's) and completes the class registry.
void RegisterStyleClasses();
}  // namespace MorvaTest
