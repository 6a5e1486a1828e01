#pragma once

#include "Renderer/Source/Skin/CSkinManager.h"

#include "Support/Log/CLogCapture.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <string>

namespace RendererTest
{
// Fresh file roots whose bundle holds the test skins (Tests/Renderer/Skin/Data) in "res/skin", a skin manager, and
// the log lines of the test.
class SkinFixture : public testing::Test
{
protected:
    SkinFixture();

    // Writes a file of its own into the bundle's "res/skin".
    void Ship(const std::string& name, const std::string& content) const;
    // A manager of the test skins with those active.
    bool Activate(const Library::CSkinManager::Names& names);
    static Library::CSkinManager::Names Names(std::initializer_list<const char*> names);

    static constexpr const char* kConfig = "res/skin/skin_config.xml";

    MorvaTest::ScopedMorvaRoots m_roots;
    CLogCapture m_log;
    Library::CSkinManager m_skins;
};
}  // namespace RendererTest
