#pragma once

#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/Environment/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

namespace AppsTest
{
// The map the build made from the Monaco extract, loaded as "mco" into a fresh engine over a fresh file layer.
class MonacoMapFixture : public MorvaTest::EngineFixture
{
protected:
    explicit MonacoMapFixture(Context::EngineOptions options = {.modules = {}}) : EngineFixture(std::move(options)) {}

    void SetUp() override
    {
        MorvaTest::EngineFixture::SetUp();
        // The file layer reads below its roots only.
        std::filesystem::copy(MorvaTest::DefaultMapsFolder(), m_roots.Writable("maps"), std::filesystem::copy_options::recursive);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("mco")}));
    }
};

// And the engine's search module over it (with the modules the test asks for besides).
class MonacoSearchFixture : public MonacoMapFixture
{
protected:
    explicit MonacoSearchFixture(Context::EngineOptions options = {.modules = {Context::EModule::Search}})
        : MonacoMapFixture(std::move(options))
    {
    }

    void SetUp() override
    {
        MonacoMapFixture::SetUp();
        m_search = &m_engine->Search();
    }

    Search::CSDKSearch* m_search = nullptr;
};
}  // namespace AppsTest
