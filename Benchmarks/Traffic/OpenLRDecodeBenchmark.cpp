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
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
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

struct MonacoDecoding
{
    MonacoDecoding()
    {
        if (!map.loaded)
        {
            error = "the Monaco map did not load";
            return;
        }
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
        {
            bytes.push_back(MorvaTest::FromHex(reference));
            records.push_back(std::make_shared<Traffic::COpenLRTMCEvent>(bytes.back(), kMonaco, Traffic::TileId(1, kMonaco),
                                                                         Traffic::ProviderMorva, 101, 0));
            bool fromGeoCoordinates = false;
            raws.push_back(OpenLR::OpenLRDecoder::GetRawLocationReference(*records.back(), fromGeoCoordinates));
        }
        brute = std::make_unique<BruteForceDecoder>(Reader(),
                                                    std::make_shared<OpenLR::MapDatabase>(Reader(), map.trafficPool));
        for (size_t i = 0; i < records.size(); ++i)
        {
            if (IdsOf(DecodeWithEngine(i)) != expected[i] || IdsOf(brute->Decode(*raws[i])) != expected[i])
            {
                error = "a decoder gives other roads than the path's for reference " + hex[i];
                return;
            }
        }
        const std::vector<std::string> timed = MorvaTest::RunOpenLRPeer("time.js", hex);
        peerNanosecondsPerParse = timed.size() == 1 ? std::atof(timed[0].c_str()) : 0;
    }

    static MapReader::ISDKMapReader& Reader() { return *MapReader::ISDKMapReader::SharedInstance(); }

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

    LoadedMap map{MorvaTest::Monaco().build.folder, "mco"};
    const OpenLR::COpenLRDecoderProperties properties{};
    std::vector<std::vector<uint32_t>> expected;
    std::vector<std::string> hex;
    std::vector<std::vector<unsigned char>> bytes;
    std::vector<Traffic::COpenLRData::Ptr> records;
    std::vector<std::shared_ptr<OpenLR::CRawLocationReference>> raws;
    std::unique_ptr<BruteForceDecoder> brute;
    double peerNanosecondsPerParse = 0;
    std::string error;
};

MonacoDecoding& Decoding()
{
    static MonacoDecoding decoding;
    return decoding;
}

void Count(benchmark::State& state, size_t perIteration)
{
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(perIteration));
}

void BM_OpenLRDecoder(benchmark::State& state)
{
    MonacoDecoding& monaco = Decoding();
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
    MonacoDecoding& monaco = Decoding();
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
    MonacoDecoding& monaco = Decoding();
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
    MonacoDecoding& monaco = Decoding();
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
