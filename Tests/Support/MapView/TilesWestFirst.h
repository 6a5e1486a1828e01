#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace MorvaTest
{
// The tiles a map reader query answers, from the west: for tests that read a written map's tiles one by one.
// A query that does not answer within ten seconds fails the test and gives none.
//
//   OnEngine([&] { tiles = MorvaTest::TilesWestFirst(View().GetMapReader().GetAreas(rect, MapReader::Lod(0))); });
template <class Tile>
std::vector<std::shared_ptr<Tile>> TilesWestFirst(Library::CFuture<Root::Enumerator<std::shared_ptr<Tile>>> query)
{
    std::vector<std::shared_ptr<Tile>> tiles;
    EXPECT_EQ(query.WaitFor(std::chrono::seconds(10)), Library::EFutureStatus::Ready);
    if (!query.IsReady())
        return tiles;
    Root::Enumerator<std::shared_ptr<Tile>> all = query.GetValue();
    for (auto tile = all->GetNext(); tile; tile = all->GetNext())
        tiles.push_back(tile);
    std::sort(tiles.begin(), tiles.end(),
              [](const auto& a, const auto& b) { return a->GetArea().lLeft < b->GetArea().lLeft; });
    return tiles;
}
}  // namespace MorvaTest
