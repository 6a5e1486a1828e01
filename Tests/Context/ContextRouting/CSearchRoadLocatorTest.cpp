/*
 * Draws small road maps as text and asks the road locator service which road lies nearest a place.
 * Places are built from junctions and points between them, then shifted by a few metres, so the
 * expected road follows from the picture. One fixture checks road, point and index for a car; the
 * other checks that the vehicle changes the answer.
 */
#include "Context/Source/ContextRouting/CSearchRoadLocator.h"

#include "Routing/Support/PictureRouting.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
using namespace std::chrono_literals;

//   A-------B-------C
//           |
//           D
class CSearchRoadLocatorTest : public RoutingTest::PictureRouting
{
protected:
    void SetUp() override
    {
        PictureRouting::SetUp();
        LoadPicture(R"(
A-------B-------C
        |
        D
)");
    }

    Routing::RoadAtPosition Find(const Library::LONGPOSITION& position)
    {
        Library::CFuture<Routing::RoadAtPosition> found =
            Routing::RoadLocatorService::Service()->FindRoad(position, Routing::CarBasic);
        // A timeout is recorded as a failure but does not stop the helper, so GetValue is still
        // called.
        EXPECT_EQ(found.WaitFor(30s), Library::EFutureStatus::Ready);
        return found.GetValue();
    }
};

TEST_F(CSearchRoadLocatorTest, TheRoadIsTheNearestWithItsNearestPointAndTheIndexOfThePointEndingThatSegment)
{
    const Library::LONGPOSITION onAB = Between('A', 'B', 0.25);
    // 20 m north of AB and a quarter of the way along, away from BD, which leaves B to the south.
    // The returned position must drop the 20 and equal onAB.
    const Routing::RoadAtPosition found = Find({onAB.lX, onAB.lY + 20});
    EXPECT_EQ(Name(found.road), "AB");
    EXPECT_EQ(found.position, onAB);
    // The first segment runs from point 0 to point 1, so its ending point is 1.
    EXPECT_EQ(found.geometryIndex, 1);

    const Library::LONGPOSITION onBD = Between('B', 'D', 0.5);
    EXPECT_EQ(Name(Find({onBD.lX + 5, onBD.lY}).road), "BD");
}

TEST_F(CSearchRoadLocatorTest, APlaceWithoutARoadWithinReachHasNone)
{
    const Library::LONGPOSITION a = Junction('A');
    // 100 km north of A, far from the whole picture; the future still becomes ready, with a null
    // road.
    EXPECT_EQ(Find({a.lX, a.lY + 100000}).road, nullptr);
    EXPECT_EQ(Find(Library::LONGPOSITION::Invalid).road, nullptr);
}
// A footway runs beside AB, nearer the place than AB: a walker is bound to it, a car to AB.
//
//   A-------B
//   E-------F      EF a footway
class CSearchRoadLocatorWalkwayTest : public RoutingTest::PictureRouting
{
protected:
    void SetUp() override
    {
        PictureRouting::SetUp();
        MorvaTest::BuiltMaps::MapPicture picture;
        // Neighbouring rows lie 20 m apart, so a place 4 m above EF is 16 m below AB.
        picture.picture = "A-------B\nE-------F\n";
        picture.walkways = {"EF"};
        LoadPicture(picture);
    }

    std::string Bound(const Library::LONGPOSITION& position, Routing::ERouteVehicle vehicle)
    {
        Library::CFuture<Routing::RoadAtPosition> found =
            Routing::RoadLocatorService::Service()->FindRoad(position, vehicle);
        EXPECT_EQ(found.WaitFor(30s), Library::EFutureStatus::Ready);
        return Name(found.GetValue().road);
    }
};

TEST_F(CSearchRoadLocatorWalkwayTest, ACarIsNeverBoundToAWalkway)
{
    const Library::LONGPOSITION besideEF = Between('E', 'F', 0.5);
    const Library::LONGPOSITION place{besideEF.lX, besideEF.lY + 4};  // 4 m north of EF, 16 m south of AB
    EXPECT_EQ(Bound(place, Routing::Pedestrian), "EF");
    EXPECT_EQ(Bound(place, Routing::CarBasic), "AB");
}
}  // namespace
