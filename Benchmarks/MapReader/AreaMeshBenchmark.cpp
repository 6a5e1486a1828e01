// Decoding one area rectangle's geometry block of 6000 fan points (100 fans of 60 points, every point a new
// vertex) into its mesh, beside copying the same block and a memcpy of its vertex bytes into a vertex buffer.

#include "MapReader/Source/MapReader/Areas/AreaGeometryReader.h"
#include "MapWriter/Areas/AreaGeometryBlock.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace
{
constexpr uint32_t kFans = 100;
constexpr uint32_t kPointsPerFan = 60;
constexpr size_t kPointsAt = 4 + 1 + 5 + 4;  // tag, group count, group head, fan group head
constexpr size_t kPointSize = 4;

std::vector<uint8_t> Block()
{
    MapWriter::AreaFanGroup fans;
    for (uint32_t fan = 0; fan < kFans; ++fan)
    {
        fans.emplace_back();
        for (uint32_t point = 0; point < kPointsPerFan; ++point)
            fans.back().push_back(MapWriter::AreaPoint::Vertex(fan * 30 + point % 7, point * 40));
    }
    MapWriter::AreaGeometryBlock block;
    block.groups.push_back({3, {fans}});
    return MapWriter::EncodeAreaGeometryBlock(block);
}

void BM_DecodeAreaMesh(benchmark::State& state)
{
    const std::vector<uint8_t> block = Block();
    size_t vertices = 0;
    for (auto _ : state)
    {
        std::vector<uint8_t> bytes = block;
        const auto meshes = MapReader::AreaReader::Helper::LoadRectGeometries(std::move(bytes), ~EAreaType{0});
        vertices = meshes.at(0)->GetVertices().size();
        benchmark::DoNotOptimize(meshes.data());
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_DecodeAreaMesh);

void BM_CopyVertexBytes(benchmark::State& state)
{
    const std::vector<uint8_t> block = Block();
    const size_t vertexBytes = size_t{kFans} * kPointsPerFan * kPointSize;
    for (auto _ : state)
    {
        std::vector<uint8_t> bytes = block;
        std::vector<Library::LONGPOSITION> vertices(size_t{kFans} * kPointsPerFan);
        std::memcpy(vertices.data(), bytes.data() + kPointsAt, vertexBytes);
        benchmark::DoNotOptimize(vertices.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_CopyVertexBytes);
}  // namespace
