#pragma once

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/MapFixtures/MapManagerFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace AppsTest
{
// The map the build made from the Monaco extract, loaded as "mco" over a fresh file layer, with the pools running.
class MonacoMapFixture : public MorvaTest::MapManagerFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::MapManagerFixture::SetUp();
        // The file layer reads below its roots only.
        std::filesystem::copy(MorvaTest::DefaultMapsFolder(), m_roots.Writable("maps"), std::filesystem::copy_options::recursive);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("mco")}));
        Library::CThreadPoolManager::Initialize();
    }
};

// And the search module over it.
class MonacoSearchFixture : public MonacoMapFixture
{
protected:
    void SetUp() override
    {
        MonacoMapFixture::SetUp();
        m_search = std::make_unique<Search::CSDKSearch>(*m_manager);
        m_search->Initialize();
    }
    void TearDown() override
    {
        if (m_search)
            m_search->Deinitialize();
        m_search.reset();
        MonacoMapFixture::TearDown();
    }

    std::unique_ptr<Search::CSDKSearch> m_search;
};
}  // namespace AppsTest
