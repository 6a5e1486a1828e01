// References written by openlr-js's binary encoder, an outside implementation, from location reference points taken
// along real paths of the Monaco map: each decodes through the engine to the roads of its path. The peer is
// installed by scripts/install-deps.sh; without node or the package the test fails.
#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Osm/ExtractReader.h"
#include "MapBuilder/Output/MapBuild.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Support/Samples/OsmBlobs.h"
#include "Traffic/Source/OpenLR/Data/Location.h"
#include "Traffic/Source/Struct/OpenLRData.h"
#include "Traffic/Support/NetworkPaths.h"
#include "Traffic/Support/NodePeer.h"
#include "Traffic/Support/TrafficMapFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
const Library::CIso kMonaco("mco");

struct MonacoMap
{
    MapBuilder::RoadNetwork network;
    MapBuilder::MapBuild build;
};

// The roads of the extract, built once for the suite.
const MonacoMap& Monaco()
{
    static const MonacoMap monaco = []
    {
        MonacoMap map;
        MapBuilder::Extract extract = MapBuilder::ReadExtract(MorvaTest::OsmExtractPath());
        map.network = MapBuilder::BuildNetwork(extract);
        map.build = MapBuilder::BuildMap(map.network, {}, {}, {}, {"mco", 2016, 3});
        return map;
    }();
    return monaco;
}

// A point as the peer's encoder takes it: degrees, the bearing, the distance in metres, FRC, FOW, lowest FRC.
std::string PeerPoints(const std::vector<MapWriter::OpenLRPoint>& points)
{
    std::string text;
    for (const MapWriter::OpenLRPoint& point : points)
    {
        char item[128];
        std::snprintf(item, sizeof(item), "%.5f %.5f %.3f %.1f %d %d %d", point.longitude / 1e5, point.latitude / 1e5,
                      point.bearing, point.distanceToNext, point.frc, point.fow, point.lowestFrcToNext);
        text += (text.empty() ? "" : ";") + std::string(item);
    }
    return text;
}

class OpenLRMonacoPeerTest : public MorvaTest::TrafficMapFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::TrafficMapFixture::SetUp();
        Load(Monaco().build, "mco");
    }

    // The level-0 ids of the decoded lines, or of the path's roads.
    std::vector<uint32_t> DecodedRoads(const std::vector<unsigned char>& bytes)
    {
        const auto location = DecodeLocation(std::make_shared<Traffic::COpenLRTMCEvent>(
            bytes, kMonaco, Traffic::TileId(1, kMonaco), Traffic::ProviderMorva, 101, 0));
        std::vector<uint32_t> ids;
        if (!location || location->GetReturnCode())
            return ids;
        for (const OpenLR::CAbstractOpenLRLine::Ptr& line : location->GetLocationLines())
            ids.push_back(line->GetRoadData() ? line->GetRoadData()->GetOldId() : 0);
        return ids;
    }
    static std::vector<uint32_t> PathRoads(const MorvaTest::NetworkPath& path)
    {
        std::vector<uint32_t> ids;
        for (const uint32_t road : path.roads)
            ids.push_back(Monaco().build.roadOffsets.at(road));
        return ids;
    }
};

TEST_F(OpenLRMonacoPeerTest, ReferencesEncodedByOpenlrJsDecodeToTheRoadsOfTheirPaths)
{
    // Shortest paths between junctions near these places, so that their first and last points describe them; one
    // with a further point half way.
    const struct
    {
        const char* what;
        MapBuilder::GeoPoint from;
        MapBuilder::GeoPoint to;
        bool halfWayPoint;
    } cases[] = {
        {"Fontvieille to the casino", {741550, 4372800}, {742830, 4373960}, false},
        {"Larvotto to the harbour", {743500, 4374600}, {742270, 4373520}, false},
        {"the casino to Fontvieille, with a point half way", {742830, 4373960}, {741550, 4372800}, true},
        {"Moneghetti to Larvotto", {741900, 4373700}, {743500, 4374600}, false},
    };
    const MonacoMap& monaco = Monaco();
    std::vector<MorvaTest::NetworkPath> paths;
    std::vector<std::string> arguments;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        MorvaTest::NetworkPath path =
            MorvaTest::ShortestPath(monaco.network, MorvaTest::NearestJunction(monaco.network, c.from),
                                    MorvaTest::NearestJunction(monaco.network, c.to));
        ASSERT_GE(path.roads.size(), 3u);
        const std::vector<size_t> splits =
            c.halfWayPoint ? std::vector<size_t>{path.roads.size() / 2} : std::vector<size_t>{};
        arguments.push_back(PeerPoints(MorvaTest::ReferencePoints(monaco.network, path, splits)));
        paths.push_back(std::move(path));
    }
    const std::vector<std::string> encoded = MorvaTest::RunOpenLRPeer("encode.js", arguments);
    ASSERT_EQ(encoded.size(), paths.size()) << "openlr-js did not answer (install it with scripts/install-deps.sh): "
                                            << (encoded.empty() ? std::string() : encoded.front());
    for (size_t i = 0; i < paths.size(); ++i)
    {
        SCOPED_TRACE(cases[i].what);
        SCOPED_TRACE(encoded[i]);
        const std::vector<unsigned char> bytes = MorvaTest::FromHex(encoded[i]);
        ASSERT_EQ(MorvaTest::ToHex(bytes), encoded[i]);  // bytes, not the encoder's error
        EXPECT_EQ(DecodedRoads(bytes), PathRoads(paths[i]));
    }
}
}  // namespace
