/*
 * Checks how a closed road becomes a list of avoids, one for each graph level that both of its
 * ends reach. Most cases draw a small road network as text, let CreateAvoid read its junctions
 * through the map facade and compare the result as a short text of levels and junction letters.
 * The cases without a picture pass their own junction reader instead, which counts the reads or
 * makes one of them fail. CreateAvoid hands back a future; with the readers used here it is
 * already complete when the call returns, so the tests take its value at once.
 */
#include "Routing/Source/Routing/Track/Avoids/AvoidCreation.h"

#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/FacadeJunctionReads.h"
#include "Routing/Support/PictureRouting.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
using Routing::AvoidCause;
using Routing::CreateAvoid;
using Elements = std::vector<MapReader::IGraphElement::Ptr>;

// A level-0 road of "deu".
MapReader::CObjectId SomeRoad()
{
    CGraphElement element;
    element.m_nRoadOffset = 40;
    element.SetIso(Library::CIso("deu"));
    return element.GetRoadId();
}

// Needs LoadPicture before either helper is used, because the road names and junction letters are
// looked up in the loaded picture.
class AvoidCreationTest : public RoutingTest::PictureRouting
{
protected:
    // "level: from>to" per avoid, the ends named by their junctions' letters.
    std::string Describe(const std::list<CRoadAvoid>& avoids) const
    {
        std::string text;
        for (const CRoadAvoid& avoid : avoids)
        {
            // The same junction has a different offset on each level, so the lookup takes the
            // avoid's own level along with the offset. An offset that belongs to no lettered
            // junction shows as '?', which makes a wrong end visible in the compared text instead
            // of ending the test.
            const auto from = m_map->JunctionAt(avoid.GetGraphLevel(), avoid.GetFromPointOffset());
            const auto to = m_map->JunctionAt(avoid.GetGraphLevel(), avoid.GetToPointOffset());
            text += (text.empty() ? "" : " ") + std::to_string(avoid.GetGraphLevel()) + ":" + (from ? *from : '?') +
                    ">" + (to ? *to : '?');
        }
        return text;
    }

    // Runs CreateAvoid with an empty cause. The check that the future is ready comes before
    // GetValue, so a creation that does not finish within the call is reported as such.
    std::string AvoidsOf(const std::string& road, bool forward) const
    {
        Library::CFuture<std::list<CRoadAvoid>> avoids =
            CreateAvoid(Road(road), Library::CIso("deu"), forward, AvoidCause(),
                        RoutingTest::FacadeJunctionReads(m_manager->Facade()));
        EXPECT_TRUE(avoids.IsReady());
        return Describe(avoids.GetValue());
    }
};

//   A-------B-------C-------D      AB class 0 (graph levels 0 to 4), BC class 2 (levels 0 to 2), CD class 4 (level 0)
TEST_F(AvoidCreationTest, EachLevelThatBothEndsReachGetsAnAvoid)
{
    // The highest level of a road here is 4 less its class: class 0 gives levels 0 to 4, class 2
    // gives 0 to 2. CD is not in the list and gets class 4, thus level 0 alone.
    LoadPicture(RoutingTest::ClassedPicture("A-------B-------C-------D", {{"AB", 0}, {"BC", 2}}));
    EXPECT_EQ(AvoidsOf("AB", /*forward=*/true), "0:A>B 1:A>B 2:A>B 3:A>B 4:A>B");
    EXPECT_EQ(AvoidsOf("BC", /*forward=*/true), "0:B>C 1:B>C 2:B>C");
    // Backward swaps the ends on each level but leaves the set of levels the same.
    EXPECT_EQ(AvoidsOf("BC", /*forward=*/false), "0:C>B 1:C>B 2:C>B");
    EXPECT_EQ(AvoidsOf("CD", /*forward=*/true), "0:C>D");

    // The values are arbitrary but differ from the defaults, so a field that is not passed on to
    // the avoids of the higher levels shows up below.
    AvoidCause cause;
    cause.penalty = 120.5f;
    cause.restriction = static_cast<ERoadDimensionalRestrictions>(1872);
    cause.testMessage = true;
    cause.valueSeconds = 90.0;
    const auto avoids = CreateAvoid(Road("AB"), Library::CIso("deu"), true, cause,
                                    RoutingTest::FacadeJunctionReads(m_manager->Facade()))
                            .GetValue();
    // Fatal on purpose: over an empty list the loop below would check nothing and still pass. Five
    // is one avoid for each of AB's levels 0 to 4.
    ASSERT_EQ(avoids.size(), 5u);
    for (const CRoadAvoid& avoid : avoids)
    {
        EXPECT_EQ(avoid.GetPenalty(), 120.5f);
        EXPECT_EQ(avoid.GetMapIso(), Library::CIso("deu"));
        EXPECT_EQ(avoid.HasRoadDimensionsChanged(), 1872);
        EXPECT_TRUE(avoid.IsTestMessage());
        EXPECT_EQ(avoid.GetAvoidValue(), 90.0);
    }
}

//   W-------X-------Y-------Z-------V      WX and ZV class 3 (levels 0 and 1), XY and YZ class 4 (level 0)
//
// Y has no level-1 counterpart, but the road runs on through it: the end climbs at Z.
TEST_F(AvoidCreationTest, AnEndWithoutCounterpartClimbsFurtherAlongItsRoad)
{
    LoadPicture(RoutingTest::ClassedPicture("W-------X-------Y-------Z-------V", {{"WX", 3}, {"ZV", 3}}));
    // On level 1 X exists through WX and Z through ZV, but Y does not. The end at Y therefore
    // moves on to Z, and the level-1 avoid spans X to Z although only XY was asked for.
    EXPECT_EQ(AvoidsOf("XY", /*forward=*/true), "0:X>Y 1:X>Z");
    // The mirror case: driven from Z to Y, the end at Y climbs on in the direction of travel and
    // reaches level 1 at X.
    EXPECT_EQ(AvoidsOf("YZ", /*forward=*/false), "0:Z>Y 1:Z>X");
}

// A read that fails fails the avoids with its error, whichever read it was: an empty list would let the search
// drive through what the user or the traffic closed.
TEST(AvoidCreation, AFailedReadFailsTheAvoids)
{
    const MapReader::CObjectId road = SomeRoad();
    // The creation reads junctions once for each end of the piece, so failing the first and then
    // the second read covers both ends.
    for (const int failingRead : {1, 2})
    {
        SCOPED_TRACE(failingRead);
        int reads = 0;
        const auto adjacency = [&](const MapReader::CAdjacentBufferStart&)
        {
            if (++reads == failingRead)
                return Library::MakeExceptionalFuture<Elements>(
                    std::make_exception_ptr(std::runtime_error("junction read failed")));
            // An empty answer is a successful read that found no roads, which is not an error.
            return Library::MakeReadyFuture(Elements());
        };
        Library::CFuture<std::list<CRoadAvoid>> avoids =
            CreateAvoid(4, road, 10, 20, Library::CIso("deu"), AvoidCause(), adjacency);
        ASSERT_TRUE(avoids.IsReady());
        try
        {
            avoids.GetValue();
            ADD_FAILURE() << "no error";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), "junction read failed");
        }
    }
}

// Without a road, or with offsets that name no junction (0 and -1), the result is an empty list
// and the reader is not called. With real ends the two reads take place, and although they find
// nothing the avoid of the given piece itself is still made, with its offsets 10 and 20 unchanged.
TEST(AvoidCreation, PiecesWithoutJunctionsReadNothing)
{
    int reads = 0;
    const auto adjacency = [&](const MapReader::CAdjacentBufferStart&)
    {
        ++reads;
        return Library::MakeReadyFuture(Elements());
    };
    EXPECT_TRUE(CreateAvoid(nullptr, Library::CIso("deu"), true, AvoidCause(), adjacency).GetValue().empty());
    EXPECT_TRUE(CreateAvoid(4, SomeRoad(), 0, -1, Library::CIso("deu"), AvoidCause(), adjacency).GetValue().empty());
    EXPECT_EQ(reads, 0);
    const auto avoids = CreateAvoid(4, SomeRoad(), 10, 20, Library::CIso("deu"), AvoidCause(), adjacency).GetValue();
    ASSERT_EQ(avoids.size(), 1u);
    EXPECT_EQ(avoids.front().GetFromPointOffset(), 10u);
    EXPECT_EQ(avoids.front().GetToPointOffset(), 20u);
    EXPECT_EQ(reads, 2);
}
}  // namespace
