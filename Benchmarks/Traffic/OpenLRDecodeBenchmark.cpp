// OpenLR line references of real paths of the Monaco map (the builder's map of Data/osm; the references that
// openlr-js encodes in the peer test) decoded onto its roads by the engine's decoder, beside a brute-force decoder
// that gives the same roads (BruteForceDecoder.h). Parsing alone is timed beside openlr-js parsing the same bytes,
// timed by the peer's own clock in node (Tests/Traffic/Peer/time.js) and reported as manual time.
//
// Both decoders read the roads around the points through the map reader's facade in each decode, and the lines that
// follow a line through the same map database, with the same two pools.

#include "BruteForceDecoder.h"
#include "LoadedMap.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Support/Traffic/MonacoReferences.h"
#include "Support/Traffic/NodePeer.h"
#include "Traffic/Source/OpenLR/Binary/BinaryDecoder.h"
#include "Traffic/Source/OpenLR/Decoder/OpenLRDecoder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using Roads = std::vector<std::shared_ptr<MapReader::IRoadExtended>>;

const Library::CIso kMonaco("mco");

std::vector<uint32_t> IdsOf(const Roads& roads)
{
    std::vector<uint32_t> ids;
    for (const auto& road : roads)
        ids.push_back(road ? road->GetOldId() : 0);
    return ids;
}

// The references of Monaco's paths and what openlr-js makes of them: data only, made once for the program.
struct MonacoReferences
{
    MonacoReferences()
    {
        std::vector<std::string> points;
        for (const MorvaTest::ReferencePath& path : MorvaTest::MonacoReferencePaths())
        {
            points.push_back(MorvaTest::PeerPoints(path.points));
            std::vector<uint32_t> ids;
            for (const uint32_t road : path.path.roads)
                ids.push_back(MorvaTest::Monaco().build.roadOffsets.at(road));
            expected.push_back(ids);
        }
        hex = MorvaTest::RunOpenLRPeer("encode.js", points);
        if (hex.size() != points.size())
        {
            error = "openlr-js did not answer (install it with scripts/install-deps.sh)";
            return;
        }
        for (const std::string& reference : hex)
            bytes.push_back(MorvaTest::FromHex(reference));
        const std::vector<std::string> timed = MorvaTest::RunOpenLRPeer("time.js", hex);
        peerNanosecondsPerParse = timed.size() == 1 ? std::atof(timed[0].c_str()) : 0;
    }

    std::vector<std::vector<uint32_t>> expected;
    std::vector<std::string> hex;
    std::vector<std::vector<unsigned char>> bytes;
    double peerNanosecondsPerParse = 0;
    std::string error;
};

const MonacoReferences& References()
{
    static const MonacoReferences references;
    return references;
}

// Monaco loaded and both decoders over it, for one case: made before its timed loop, gone after it. Both give the
// roads of every path, or the case is skipped.
struct MonacoDecoding
{
    MonacoDecoding() : references(References()), error(references.error)
    {
        if (!error.empty())
            return;
        if (!map.loaded)
        {
            error = "the Monaco map did not load";
            return;
        }
        for (const std::vector<unsigned char>& reference : references.bytes)
        {
            records.push_back(std::make_shared<Traffic::COpenLRTMCEvent>(
                reference, kMonaco, Traffic::TileId(1, kMonaco), Traffic::ProviderMorva, 101, 0));
            bool fromGeoCoordinates = false;
            raws.push_back(OpenLR::OpenLRDecoder::GetRawLocationReference(*records.back(), fromGeoCoordinates));
        }
        brute = std::make_unique<BruteForceDecoder>(Reader(),
                                                    std::make_shared<OpenLR::MapDatabase>(Reader(), map.trafficPool));
        for (size_t i = 0; i < records.size(); ++i)
        {
            if (IdsOf(DecodeWithEngine(i)) != references.expected[i] ||
                IdsOf(brute->Decode(*raws[i])) != references.expected[i])
            {
                error = "a decoder gives other roads than the path's for reference " + references.hex[i];
                return;
            }
        }
    }

    MapReader::ISDKMapReader& Reader() const { return map.manager->Facade(); }

    // The roads of the engine's decoded location of reference i.
    Roads DecodeWithEngine(size_t i)
    {
        const OpenLR::OpenLRDecoder decoder(Reader(), *map.manager, {properties, map.trafficPool, map.commonPool});
        auto prepared = decoder.DecodePrepare({records[i]});
        if (prepared.WaitFor(30s) != Library::EFutureStatus::Ready)
            return {};
        auto decoded = decoder.Decode(prepared.GetValue().at(0));
        if (decoded.WaitFor(30s) != Library::EFutureStatus::Ready)
            return {};
        const auto location = std::dynamic_pointer_cast<const OpenLR::CAbstractLocation>(decoded.GetValue());
        Roads roads;
        if (location && !location->GetReturnCode())
            for (const OpenLR::CAbstractOpenLRLine::Ptr& line : location->GetLocationLines())
                roads.push_back(line->GetRoadData());
        return roads;
    }

    const MonacoReferences& references;
    std::string error;
    LoadedMap map{MorvaTest::Monaco().build.folder, "mco"};
    const OpenLR::COpenLRDecoderProperties properties{};
    std::vector<Traffic::COpenLRData::Ptr> records;
    std::vector<std::shared_ptr<OpenLR::CRawLocationReference>> raws;
    std::unique_ptr<BruteForceDecoder> brute;
};

void Count(benchmark::State& state, size_t perIteration)
{
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(perIteration));
}

void BM_OpenLRDecoder(benchmark::State& state)
{
    MonacoDecoding monaco;
    if (!monaco.error.empty())
        return state.SkipWithError(monaco.error.c_str());
    for (auto _ : state)
        for (size_t i = 0; i < monaco.records.size(); ++i)
            benchmark::DoNotOptimize(monaco.DecodeWithEngine(i));
    Count(state, monaco.records.size());
}
BENCHMARK(BM_OpenLRDecoder)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BruteForceDecoder(benchmark::State& state)
{
    MonacoDecoding monaco;
    if (!monaco.error.empty())
        return state.SkipWithError(monaco.error.c_str());
    for (auto _ : state)
        for (const auto& raw : monaco.raws)
            benchmark::DoNotOptimize(monaco.brute->Decode(*raw));
    Count(state, monaco.raws.size());
}
BENCHMARK(BM_BruteForceDecoder)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenLRParse(benchmark::State& state)
{
    const MonacoReferences& monaco = References();
    if (!monaco.error.empty())
        return state.SkipWithError(monaco.error.c_str());
    for (auto _ : state)
        for (const auto& reference : monaco.bytes)
            benchmark::DoNotOptimize(OpenLR::OpenLRBinaryDecoder::DecodeData(1, reference.data(),
                                                                             static_cast<int>(reference.size())));
    Count(state, monaco.bytes.size());
}
BENCHMARK(BM_OpenLRParse);

// openlr-js's own mean per parse, measured in node, as the time of each iteration.
void BM_OpenlrJsParse(benchmark::State& state)
{
    const MonacoReferences& monaco = References();
    if (!monaco.error.empty())
        return state.SkipWithError(monaco.error.c_str());
    if (monaco.peerNanosecondsPerParse <= 0)
        return state.SkipWithError("openlr-js did not time its parse");
    for (auto _ : state)
        state.SetIterationTime(monaco.peerNanosecondsPerParse * 1e-9 * static_cast<double>(monaco.bytes.size()));
    Count(state, monaco.bytes.size());
}
BENCHMARK(BM_OpenlrJsParse)->UseManualTime();
}  // namespace
