#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"

#include "Routing/Support/PictureRouting.h"

#include "Routing/Source/Routing/Common/MapAccess/RoadGraphElement.h"

#include "Library/Source/Async/CFuture.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
using RouteCompute::Track::CWPPartElementCommon;

//   A-------B-------C      AB "Main Street" (class 2), BC "Side Street"
class CWPPartElementCommonTest : public RoutingTest::PictureRouting
{
protected:
    void SetUp() override
    {
        PictureRouting::SetUp();
        LoadPicture({.picture = "A-------B-------C",
                     .names = {{"AB", "Main Street"}, {"BC", "Side Street"}},
                     .classes = {{"AB", 2}},
                     .bans = {}});
    }

    CGraphElement ElementOf(const std::string& road) const { return RouteCompute::GraphElementOfRoad(*Road(road)); }

    static std::string NameAsync(CWPPartElementCommon& element)
    {
        Library::CFuture<Root::CString> name = element.GetStreetNameAsync();
        if (!ResolvesInTime(name))
            return "no answer";
        return name.GetValue().GetBuffer();
    }
};

TEST_F(CWPPartElementCommonTest, TheStreetNameIsReadOnceAndKept)
{
    CWPPartElementCommon element(ElementOf("AB"), Facade());
    EXPECT_EQ(element.GetRoadClass(), 2);
    EXPECT_EQ(NameAsync(element), "Main Street");

    // Cached: the element now names another road, and the name stays.
    element.GetElementInfo().m_nRoadOffset = ElementOf("BC").m_nRoadOffset;
    EXPECT_EQ(std::string(element.GetStreetName().GetBuffer()), "Main Street");
    Library::CFuture<Root::CString> cached = element.GetStreetNameAsync();
    EXPECT_TRUE(cached.IsReady());
}

// The synchronous read never waits for the road: it answers empty until the map reader has it at hand.
TEST_F(CWPPartElementCommonTest, TheSynchronousReadNamesTheRoadOnceItIsAtHand)
{
    CWPPartElementCommon element(ElementOf("BC"), Facade());
    EXPECT_TRUE(WaitUntil([&] { return !element.GetStreetName().IsEmpty(); }, std::chrono::seconds(20)));
    EXPECT_EQ(std::string(element.GetStreetName().GetBuffer()), "Side Street");
}

// An element of a higher graph level spans several roads: it is named after the last one.
TEST_F(CWPPartElementCommonTest, AnElementOverSeveralRoadsIsNamedAfterTheLast)
{
    CGraphElement spanning = ElementOf("AB");
    spanning.SetGraphLevel(1);
    spanning.m_nEndRoadOffset = ElementOf("BC").m_nRoadOffset;
    CWPPartElementCommon element(spanning, Facade());
    EXPECT_EQ(NameAsync(element), "Side Street");
}

// The cache outlives the element: a name read still running when the route is dropped has somewhere to go.
TEST_F(CWPPartElementCommonTest, ANameReadMayOutliveItsElement)
{
    auto element = std::make_unique<CWPPartElementCommon>(ElementOf("AB"), Facade());
    Library::CFuture<Root::CString> name = element->GetStreetNameAsync();
    element.reset();
    ASSERT_TRUE(ResolvesInTime(name));
    EXPECT_EQ(std::string(name.GetValue().GetBuffer()), "Main Street");
}
}  // namespace
