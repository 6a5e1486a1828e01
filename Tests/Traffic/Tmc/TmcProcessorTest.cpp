/*
 * Decodes TMC messages on a small square map and checks the traffic entries that come out, from
 * their roads and line to their delay and event. A test makes a message for a location, alters its
 * fields and decodes it; an entry put into the shared m_entries is what a later decode of the same
 * location finds, so the order of these steps matters. The path expansion, the road connection and
 * the point interpolation are also called directly. The fixture's tests run once for each file
 * handling, the interpolation test just once.
 */
#include "Traffic/Source/Tmc/TmcProcessor.h"

#include "Library/Source/Geo/Geometry.h"
#include "Support/Library/GeoPrinters.h"
#include "Traffic/Source/Struct/TmcMessageParser.h"
#include "Traffic/Support/TmcSquareMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Library::LONGPOSITION;
using MapReader::OrientationClear;
using MapReader::OrientationSet;
using MorvaTest::TmcSquare::kAfterChain;
using MorvaTest::TmcSquare::kChain;
using MorvaTest::TmcSquare::kCorners;
using MorvaTest::TmcSquare::kNowhere;
using MorvaTest::TmcSquare::kRing;
using MorvaTest::TmcSquare::kTile;

using TmcProcessorTest = MorvaTest::TmcSquareFixture;

// Positions are whole units of 1e-5 degree, about 1.1 m of latitude, so the comparisons made with
// this distance allow a metre for rounding.
double Metres(const LONGPOSITION& a, const LONGPOSITION& b)
{
    return Library::Geometry::HaversineDistance(a, b);
}

TEST_P(TmcProcessorTest, AMessageBecomesTheChainOfItsLocationRunFromItsEnd)
{
    const TmcProcessor::EntryPtr entry = Decode(Message(kChain));
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->IsValid());
    EXPECT_EQ(entry->m_nId, kChain);
    EXPECT_EQ(entry->m_nExtent, 1);
    // The roads are A-B, B-C and C-D; with their shared junctions taken once, three roads give
    // four points.
    ASSERT_EQ(entry->m_lstRoads.size(), 3u);
    EXPECT_EQ(entry->m_lstOrientations.size(), 3u);
    // Each junction point once, from D back to A.
    EXPECT_EQ(entry->m_vecPolyline, (MorvaTest::TmcSquare::Points{kCorners[3], kCorners[2], kCorners[1], kCorners[0]}));
    // Left, top, right, bottom: the larger latitude comes second.
    EXPECT_EQ(entry->m_rcBoundary, Library::LONGRECT(100000, 4100100, 100100, 4100000));
    // Stationary traffic (info type 5): ten km/h through the stretch.
    EXPECT_GT(entry->m_dDelay, 0);
    EXPECT_EQ(entry->m_vecInfoTypes, std::vector<int>{5});
    EXPECT_EQ(entry->GetStyle().m_eJamFactor, Traffic::JamHard);
}

TEST_P(TmcProcessorTest, OffsetsCutWholeRoadsAndThenInsideASegment)
{
    // The entry starts with C-D, the chain's last road.
    double total = 0;
    double frontLength = 0;
    // The road whose from-point offset is 102 is C-D. Its length is needed apart from the total
    // because the start offset below has to use it up completely.
    for (const auto& [road, orientation] : Roads(kChain).m_vecRoads)
    {
        total += TmcProcessor::GetRoadLength(road);
        if (road->GetFromPointOffset() == 102)
            frontLength = TmcProcessor::GetRoadLength(road);
    }
    // Also proves that C-D was found: with a front length of 0 the start offset would be just 20
    // m, and no whole road would be cut.
    ASSERT_GT(frontLength, 50);

    TmcProcessor::MessagePtr message = Message(kChain);
    // The start offset swallows C-D and goes some 20 m into B-C, which leaves two roads and three
    // points: the cut in B-C, junction B and the cut 10 m before A. The cast drops the fraction,
    // so a front of 90.7 m would give 110 and a cut 19.3 m past C; the check below therefore
    // subtracts the real length instead of expecting 20.
    message->m_nStartOffset = static_cast<int32_t>(frontLength) + 20;
    message->m_nEndOffset = 10;
    const TmcProcessor::EntryPtr entry = Decode(message);
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->m_lstRoads.size(), 2u);
    ASSERT_EQ(entry->m_vecPolyline.size(), 3u);
    EXPECT_NEAR(Metres(kCorners[2], entry->m_vecPolyline.front()), message->m_nStartOffset - frontLength, 1.0);
    EXPECT_EQ(entry->m_vecPolyline[1], kCorners[1]);
    EXPECT_NEAR(Metres(kCorners[0], entry->m_vecPolyline.back()), 10, 1.0);
    EXPECT_NEAR(entry->GetLength(), total - message->m_nStartOffset - 10, 2.0);
    // The rectangle is the remaining roads'.
    EXPECT_EQ(entry->m_rcBoundary, Library::LONGRECT(100000, 4100100, 100100, 4100000));
}

// Each offset alone exceeds the chain, which is a few hundred metres long. The entry must still
// come out with a line of two points, not with an empty or reversed one.
TEST_P(TmcProcessorTest, OffsetsLongerThanTheEntryLeaveAtLeastAMetre)
{
    TmcProcessor::MessagePtr message = Message(kChain);
    message->m_nStartOffset = 100000;
    message->m_nEndOffset = 100000;
    const TmcProcessor::EntryPtr entry = Decode(message);
    ASSERT_TRUE(entry);
    ASSERT_GE(entry->m_vecPolyline.size(), 2u);
    EXPECT_GE(entry->GetLength(true), 1.0);
}

TEST_P(TmcProcessorTest, ANewerMessageRefreshesOrSupersedesTheEntryOfItsLocation)
{
    const TmcProcessor::EntryPtr first = Decode(Message(kChain));
    ASSERT_TRUE(first);
    // Decoding does not store its result here; without this step the next decode would find no
    // earlier entry to refresh.
    m_entries.Put(kTile, first);

    TmcProcessor::MessagePtr closed = Message(kChain, 401);
    const TmcProcessor::EntryPtr refreshed = Decode(closed);
    ASSERT_TRUE(refreshed);
    EXPECT_FALSE(first->IsValid());
    EXPECT_TRUE(refreshed->IsValid());
    // Avoidance follows the new message's event 401, although the event code checked below stays
    // 101.
    EXPECT_TRUE(refreshed->IsAutoAvoid());
    EXPECT_EQ(refreshed->m_vecPolyline, first->m_vecPolyline);
    EXPECT_EQ(refreshed->m_nEventCode, 101);  // the location's entry keeps its event; its values are new

    m_entries.Put(kTile, refreshed);
    // A different offset describes another stretch, so the stored line no longer fits. The decode
    // then gives no entry but still invalidates the stored one.
    closed->m_nEndOffset = 30;
    EXPECT_FALSE(Decode(closed));
    EXPECT_FALSE(refreshed->IsValid());
}

// An unknown event code and a foreign location table number are each enough for a null entry.
TEST_P(TmcProcessorTest, MessagesTheTableDoesNotKnowGiveNoEntry)
{
    EXPECT_FALSE(Decode(Message(kChain, 999)));
    TmcProcessor::MessagePtr otherTable = Message(kChain);
    otherTable->m_nTableNumber = 2;
    EXPECT_FALSE(Decode(otherTable));
}

TEST_P(TmcProcessorTest, ALocationWithoutRoadsStillGivesItsEntry)
{
    const TmcProcessor::EntryPtr entry = Decode(Message(kNowhere));
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->m_lstRoads.empty());
    // A delay of -1 stands where no travel time exists, so it must not be read as a duration.
    EXPECT_EQ(entry->m_dDelay, -1.0);
}

// The result holds the further locations and not the message's own. An extent of 3 gives a single
// message here, so the list can be shorter than the extent suggests. The start offset belongs to
// the first location and is reset to 0, while the delay is carried over.
TEST_P(TmcProcessorTest, APathExpandsIntoOneMessagePerFurtherLocation)
{
    TmcProcessor::MessagePtr message = Message(kChain);
    message->m_nExtent = 3;
    message->m_nStartOffset = 40;
    message->m_dDelay = 60;
    const std::vector<TmcProcessor::MessagePtr> further = TakeInTime(TmcProcessor::HandleTmcPath(Services(), message));
    ASSERT_EQ(further.size(), 1u);
    EXPECT_EQ(Traffic::CTmcMessageParser::MakeCompositeId(*further[0]), kAfterChain);
    EXPECT_EQ(further[0]->m_nExtent, 1);
    EXPECT_EQ(further[0]->m_nStartOffset, 0);
    EXPECT_EQ(further[0]->m_dDelay, 60);

    EXPECT_TRUE(TakeInTime(TmcProcessor::HandleTmcPath(Services(), Message(kAfterChain))).empty());
}

// A ring returns true and yet leaves the entry without roads or line, whereas too many roads
// return false. The result alone thus does not tell whether the entry has geometry.
TEST_P(TmcProcessorTest, ConnectRoadsRefusesRingsAndTooManyRoads)
{
    MapReader::CTmcRoads ring = Roads(kRing);
    ASSERT_EQ(ring.m_vecRoads.size(), 4u);
    auto entry = std::make_shared<Traffic::CTrafficEntry>();
    EXPECT_TRUE(TmcProcessor::ConnectRoads(entry, ring.m_vecRoads));
    EXPECT_TRUE(entry->m_lstRoads.empty());
    EXPECT_TRUE(entry->m_vecPolyline.empty());

    MapReader::CTmcRoads::Roads many(65535, {Roads(kAfterChain).m_vecRoads.at(0).first, OrientationClear});
    EXPECT_FALSE(TmcProcessor::ConnectRoads(entry, many));
    EXPECT_TRUE(entry->m_lstRoads.empty());
}

// The wrong orientation must be corrected in the entry's list as well as in the line, so both
// equal those of the untouched chain.
TEST_P(TmcProcessorTest, ConnectRoadsTurnsARoadThatOnlyFitsTheOtherWay)
{
    MapReader::CTmcRoads chain = Roads(kChain);
    for (auto& [road, orientation] : chain.m_vecRoads)
        if (road->GetFromPointOffset() == 102)
            orientation = OrientationSet;  // C-D stated backwards, after B-C took junction C
    auto entry = std::make_shared<Traffic::CTrafficEntry>();
    ASSERT_TRUE(TmcProcessor::ConnectRoads(entry, chain.m_vecRoads));
    EXPECT_EQ(entry->m_vecPolyline, (MorvaTest::TmcSquare::Points{kCorners[3], kCorners[2], kCorners[1], kCorners[0]}));
    EXPECT_EQ(
        std::vector<MapReader::ERoadOrientation>(entry->m_lstOrientations.begin(), entry->m_lstOrientations.end()),
        (std::vector<MapReader::ERoadOrientation>{OrientationClear, OrientationClear, OrientationClear}));
}

// Distances at or below 0 give the start and those past the end give the end. Equal points have no
// length to divide by and give the start too. The segment is 100 units of longitude, about 84 m at
// 41 degrees north, and half of it lands on 100050.
TEST(TmcOffsetsTest, PointAlongLineStaysOnTheSegment)
{
    const LONGPOSITION a(100000, 4100000);
    const LONGPOSITION b(100100, 4100000);
    const double length = Metres(a, b);
    EXPECT_EQ(TmcProcessor::GetPointAlongLine(a, b, 0), a);
    EXPECT_EQ(TmcProcessor::GetPointAlongLine(a, b, -3), a);
    EXPECT_EQ(TmcProcessor::GetPointAlongLine(a, a, 10), a);
    EXPECT_EQ(TmcProcessor::GetPointAlongLine(a, b, length + 1), b);
    EXPECT_EQ(TmcProcessor::GetPointAlongLine(a, b, length / 2), LONGPOSITION(100050, 4100000));
}

// GoogleTest runs the TEST_P bodies above only through an instantiation such as this one.
INSTANTIATE_TEST_SUITE_P(FileHandling, TmcProcessorTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
