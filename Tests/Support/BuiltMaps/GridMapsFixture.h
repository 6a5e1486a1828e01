#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Support/BuiltMaps/GridMap.h"
#include "Support/Library/ScopedCommonPool.h"
#include "Support/MapFixtures/MapManagerFixture.h"

#include <gtest/gtest.h>

namespace MorvaTest::BuiltMaps
{
// The map manager with both maps of the grid written and loaded: "deu" west of the border, "aut" east of it; the
// common pool running, on which the search for connections between the maps runs.
//
//   class MySearchTest : public MorvaTest::BuiltMaps::GridMapsFixture {};
//   TEST_F(MySearchTest, ...) { const GridPlace& start = m_grid.West().Place("c1r1"); ... }
class GridMapsFixture : public MapManagerFixture
{
protected:
    void SetUp() override
    {
        MapManagerFixture::SetUp();
        for (const GridMap& map : m_grid.maps)
            Write(map.build.folder);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("deu"), Library::CIso("aut")}));
    }

    const ScopedCommonPool m_commonPool;
    const GridMaps& m_grid = SharedGridMaps();
};
}  // namespace MorvaTest::BuiltMaps
