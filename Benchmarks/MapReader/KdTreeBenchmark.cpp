// The leaves of a kd-tree of 4096 leaves that meet a box of about one leaf's size: the walk, which cuts off every
// subtree that misses the box, beside a scan that tests the rectangle of every leaf, computed beforehand.

#include "MapReader/Source/MapReader/Map/KdTree.h"
#include "MapWriter/Trees/KdTree.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
const Library::LONGRECT kBounds(0, 1024000, 1024000, 0);
const Library::LONGRECT kQuery(510000, 520000, 520000, 510000);
const Library::CIso kIso("deu");

// A balanced tree over [x0, x1] × [y0, y1] with 2^depth leaves, split at the middle, longitude first.
MapWriter::KdNode Build(int depth, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t& payload)
{
    if (depth == 0)
        return MapWriter::KdNode::Leaf(payload++);
    const bool latitude = depth % 2 == 1;
    const int32_t middle = latitude ? (y0 + y1) / 2 : (x0 + x1) / 2;
    MapWriter::KdNode left =
        latitude ? Build(depth - 1, x0, y0, x1, middle, payload) : Build(depth - 1, x0, y0, middle, y1, payload);
    MapWriter::KdNode right =
        latitude ? Build(depth - 1, x0, middle, x1, y1, payload) : Build(depth - 1, middle, y0, x1, y1, payload);
    return MapWriter::KdNode::Split(latitude, static_cast<uint32_t>(middle), false, std::move(left), std::move(right));
}

std::vector<uint32_t> Words()
{
    uint32_t payload = 0;
    return MapWriter::EncodeKdTree(Build(12, kBounds.lLeft, kBounds.lBottom, kBounds.lRight, kBounds.lTop, payload));
}

std::shared_ptr<MapReader::IKdTreeNodeWrapper> Root(const std::vector<uint32_t>& words)
{
    return std::make_shared<MapReader::CKdTreeNodeWrapper>(kBounds, words.data(), words.data(),
                                                           static_cast<int32_t>(words.size()));
}

void BM_KdTreeLeafIntersection(benchmark::State& state)
{
    const std::vector<uint32_t> words = Words();
    std::vector<MapReader::KdTree::Tile> tiles;
    for (auto _ : state)
    {
        tiles.clear();
        MapReader::KdTree::IntersectLeafs(kIso, Root(words), kQuery, tiles);
        benchmark::DoNotOptimize(tiles.data());
    }
    state.counters["leaves"] = static_cast<double>(tiles.size());
}
BENCHMARK(BM_KdTreeLeafIntersection);

void BM_BruteForceScanOfAllLeaves(benchmark::State& state)
{
    const std::vector<uint32_t> words = Words();
    std::vector<MapReader::KdTree::Tile> leaves;
    MapReader::KdTree::IntersectLeafs(kIso, Root(words), kBounds, leaves);
    std::vector<MapReader::KdTree::Tile> tiles;
    for (auto _ : state)
    {
        tiles.clear();
        for (const MapReader::KdTree::Tile& leaf : leaves)
        {
            if (leaf.m_rect.Intersects(kQuery))
                tiles.push_back(leaf);
        }
        benchmark::DoNotOptimize(tiles.data());
    }
    state.counters["leaves"] = static_cast<double>(tiles.size());
}
BENCHMARK(BM_BruteForceScanOfAllLeaves);
}  // namespace
