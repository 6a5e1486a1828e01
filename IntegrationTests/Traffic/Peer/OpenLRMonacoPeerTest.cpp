// References written by openlr-js's binary encoder, an outside implementation, from location reference points taken
// along real paths of the Monaco map: each decodes through the engine to the roads of its path. The peer is
// installed by scripts/install-deps.sh; without node or the package the test fails.
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Traffic/MonacoReferences.h"
#include "Support/Traffic/NodePeer.h"
#include "Traffic/Source/OpenLR/Data/Location.h"
#include "Traffic/Source/Struct/OpenLRData.h"
#include "Traffic/Support/TrafficMapFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using MorvaTest::kMonaco;

class OpenLRMonacoPeerTest : public MorvaTest::TrafficMapFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::TrafficMapFixture::SetUp();
        Load(MorvaTest::Monaco().build, "mco");
    }

    // The level-0 ids of the decoded lines; none when the reference does not decode.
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
            ids.push_back(MorvaTest::Monaco().build.roadOffsets.at(road));
        return ids;
    }
};

TEST_F(OpenLRMonacoPeerTest, ReferencesEncodedByOpenlrJsDecodeToTheRoadsOfTheirPaths)
{
    const std::vector<MorvaTest::ReferencePath> paths = MorvaTest::MonacoReferencePaths();
    std::vector<std::string> arguments;
    for (const MorvaTest::ReferencePath& reference : paths)
    {
        SCOPED_TRACE(reference.what);
        ASSERT_GE(reference.path.roads.size(), 3u);
        arguments.push_back(MorvaTest::PeerPoints(reference.points));
    }
    const std::vector<std::string> encoded = MorvaTest::RunOpenLRPeer("encode.js", arguments);
    ASSERT_EQ(encoded.size(), paths.size()) << "openlr-js did not answer (install it with scripts/install-deps.sh): "
                                            << (encoded.empty() ? std::string() : encoded.front());
    for (size_t i = 0; i < paths.size(); ++i)
    {
        SCOPED_TRACE(paths[i].what);
        SCOPED_TRACE(encoded[i]);
        const std::vector<unsigned char> bytes = MorvaTest::FromHex(encoded[i]);
        ASSERT_EQ(MorvaTest::ToHex(bytes), encoded[i]);  // bytes, not the encoder's error
        EXPECT_EQ(DecodedRoads(bytes), PathRoads(paths[i].path));
    }
}
}  // namespace
