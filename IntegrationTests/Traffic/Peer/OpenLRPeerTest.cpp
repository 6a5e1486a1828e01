// The engine's OpenLR binary decoder against openlr-js, an outside implementation, on the same bytes: every field
// of every point and the offsets agree. The peer is installed by scripts/install-deps.sh; without it the test fails.
#include "Traffic/Source/OpenLR/Binary/BinaryDecoder.h"

#include "MapWriter/Traffic/OpenLRReference.h"
#include "Support/Traffic/NodePeer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using MapWriter::Bytes;

// The engine's fields in the peer's format: degrees rounded to the 1e-5 grid, offsets in whole metres.
struct Point
{
    double lon, lat, bearing, distance;
    int frc, fow, lfrcnp;
};

// Reads one answer of the peer: points separated by semicolons, each with seven numbers separated
// by spaces, then a bar and the two offsets. An example is "7.4243 43.7351 80 420 3 2 3;...|40
// 200". The order of the numbers is that of the fields in Point.
std::vector<Point> ParsePoints(const std::string& text, double& positive, double& negative)
{
    std::vector<Point> points;
    const size_t bar = text.find('|');
    std::istringstream pointText(text.substr(0, bar));
    for (std::string item; std::getline(pointText, item, ';');)
    {
        // Zeroed first, so a point with too few numbers holds zeros in the remaining fields and
        // not leftover memory.
        Point point{};
        std::istringstream(item) >> point.lon >> point.lat >> point.bearing >> point.distance >> point.frc >>
            point.fow >> point.lfrcnp;
        points.push_back(point);
    }
    std::istringstream(text.substr(bar + 1)) >> positive >> negative;
    return points;
}

// Compares one reference. Its ASSERTs leave only this function, so the caller's loop still goes on
// to the remaining references.
void ExpectSameAsPeer(const Bytes& reference, const std::string& peer)
{
    const auto raw = OpenLR::OpenLRBinaryDecoder::DecodeData(1, reference.data(), static_cast<int>(reference.size()));
    ASSERT_TRUE(raw);
    // A null return code means that the engine decoded the reference. Both sides must accept it or
    // both must reject it; after a common rejection there is nothing more to compare.
    ASSERT_EQ(raw->GetReturnCode() == nullptr, peer != "invalid") << peer;
    if (peer == "invalid")
        return;
    double positive = 0;
    double negative = 0;
    const std::vector<Point> expected = ParsePoints(peer, positive, negative);
    const auto& points = raw->GetLocationReferencePoints();
    // The loop indexes both lists, so their lengths must agree first.
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < points.size(); ++i)
    {
        SCOPED_TRACE(i);
        const OpenLR::CAbstractLocationReferencePoint& point = *points[i];
        // The peer gives degrees and the engine units of 1e-5 degree, so 7.42430 becomes 742430.
        // One unit of difference is allowed for rounding.
        EXPECT_NEAR(point.GetPosition().lX, expected[i].lon * 1e5, 1.0);
        EXPECT_NEAR(point.GetPosition().lY, expected[i].lat * 1e5, 1.0);
        EXPECT_DOUBLE_EQ(point.GetBearing(), expected[i].bearing);
        EXPECT_NEAR(point.GetDistanceToNextPoint(), expected[i].distance, 1.0);
        EXPECT_EQ(point.GetFRC().GetID(), expected[i].frc);
        EXPECT_EQ(point.GetFOW().GetID(), expected[i].fow);
        EXPECT_EQ(point.GetLowestFRCToNextPoint().GetID(), expected[i].lfrcnp);
    }
    const std::shared_ptr<OpenLR::CAbstractOffsets> offsets = raw->GetOffsets();
    // A reference without offsets may give a null object, which counts as zero and must match the
    // zeros of the peer.
    EXPECT_EQ(offsets ? std::round(offsets->GetPositiveOffset(1000)) : 0, positive);
    EXPECT_EQ(offsets ? std::round(offsets->GetNegativeOffset(1000)) : 0, negative);
}

TEST(OpenLRPeerTest, ReferencesParseAsOpenlrJsParsesThem)
{
    // Along the harbour road of Monaco and back up the hill.
    const std::vector<MapWriter::OpenLRPoint> harbour = {
        {742430, 4373510, 80, 3, 2, 3, 420}, {742930, 4373610, 20, 3, 3, 4, 310}, {743050, 4373880, 190, 4, 3, 7, 0}};
    // Two points, the fewest a line can have. Positions are in 1e-5 degree: the second lies 80
    // units north of the first, about 89 m, which fits the distance of 90.
    const std::vector<MapWriter::OpenLRPoint> shortLine = {{741900, 4373300, 350, 5, 3, 5, 90},
                                                           {741880, 4373380, 170, 5, 3, 7, 0}};
    // The list covers no offsets, both offsets and each one alone, and ends with two bytes that
    // are too short to hold a line.
    const std::vector<Bytes> references = {
        // The white paper's binary example.
        {0x0B, 0x04, 0x5B, 0x5B, 0x23, 0x46, 0xF4, 0x1A, 0x6C, 0x09, 0x00, 0x9B,
         0xFE, 0x3B, 0x1B, 0xB4, 0x04, 0xFF, 0xEB, 0xFF, 0xA3, 0x2B, 0x59, 0x44},
        MapWriter::EncodeLineLocation(harbour),
        MapWriter::EncodeLineLocation(harbour, {40, 200, true, true}),
        MapWriter::EncodeLineLocation(shortLine, {12, 0, true, false}, 2),
        MapWriter::EncodeLineLocation(shortLine, {0, 3, false, true}),
        {0x00, 0x00},
    };
    std::vector<std::string> hex;
    for (const Bytes& reference : references)
        hex.push_back(MorvaTest::ToHex(reference));
    // All references go to the peer in one run, and answer i belongs to reference i.
    const std::vector<std::string> peer = MorvaTest::RunOpenLRPeer("parse.js", hex);
    // A failed run can return a single line with the error, so the count is checked before the
    // answers are indexed, and the first line is shown.
    ASSERT_EQ(peer.size(), references.size()) << "openlr-js did not answer (install it with scripts/install-deps.sh): "
                                              << (peer.empty() ? std::string() : peer.front());
    for (size_t i = 0; i < references.size(); ++i)
    {
        SCOPED_TRACE(hex[i]);
        ExpectSameAsPeer(references[i], peer[i]);
    }
}
}  // namespace
