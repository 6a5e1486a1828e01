// The annotations' quad tree: where points go as nodes fill and divide, the depth limit, removal by identity with
// the cut of empty children, the errors it raises, and its queries against a scan of every point on seeded points
// and boxes (half of them about Monaco).
#import "ObjC/MapView/QuadTree/MVQuadTree.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSString.h>

#include "Support/ObjC/ObjCTest.h"

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <vector>

namespace
{
using Morva::Position::GeoBoundingBox;
using Morva::Position::GeoCoordinates;

const GeoBoundingBox kWorld({90.0, -180.0}, {-90.0, 180.0});

class MVQuadTreeTest : public MorvaTest::ObjCTest
{
protected:
    MVQuadTree* WorldTree(NSUInteger capacity)
    {
        return [[[MVQuadTree alloc] initWithSdkRegion:kWorld maxNodePoints:capacity] autorelease];
    }

    static MVQuadTreePoint* Point(const GeoCoordinates& at, id data)
    {
        MVGeoCoordinate* const coordinate = [[[MVGeoCoordinate alloc] initWithSdkCoordinate:at] autorelease];
        return [[[MVQuadTreePoint alloc] initAtCoordinate:coordinate withData:data] autorelease];
    }

    static id Payload() { return [[NSObject new] autorelease]; }

    // Every node of the tree, depth first.
    static void Walk(MVQuadTree* node, const std::function<void(MVQuadTree*)>& visit)
    {
        if (node == nil)
            return;
        visit(node);
        for (MVQuadTree* child : {[node northEast], [node northWest], [node southEast], [node southWest]})
            Walk(child, visit);
    }
};

// Capacity 1: the first point stays in the root; the next goes to the child of its quarter, and one on the middle
// meridian to the north-east child, the first that contains it.
TEST_F(MVQuadTreeTest, PutsPointsIntoTheFirstChildThatContainsThem)
{
    MVQuadTree* const tree = WorldTree(1);
    id const first = Payload();
    id const southWest = Payload();
    id const onTheMeridian = Payload();
    ASSERT_TRUE([tree insertPoint:Point({10.0, 10.0}, first)]);
    EXPECT_EQ(nil, [tree northWest]);
    ASSERT_TRUE([tree insertPoint:Point({-10.0, -10.0}, southWest)]);
    ASSERT_TRUE([tree insertPoint:Point({10.0, 0.0}, onTheMeridian)]);

    ASSERT_EQ(1U, [[tree points] count]);
    EXPECT_EQ(first, [[[tree points] objectAtIndex:0] data]);
    ASSERT_EQ(1U, [[[tree southWest] points] count]);
    EXPECT_EQ(southWest, [[[[tree southWest] points] objectAtIndex:0] data]);
    ASSERT_EQ(1U, [[[tree northEast] points] count]);
    EXPECT_EQ(onTheMeridian, [[[[tree northEast] points] objectAtIndex:0] data]);
    EXPECT_TRUE([[tree northWest] isEmpty]);
    EXPECT_TRUE([[tree southEast] isEmpty]);

    const GeoBoundingBox northEast = [[tree northEast] sdkRegion];
    EXPECT_EQ(GeoBoundingBox({90.0, 0.0}, {0.0, 180.0}), northEast);
    EXPECT_EQ(1U, [[tree northEast] depth]);
    EXPECT_EQ(1U, [[tree northEast] maxNodePoints]);
    // The own points first, then north-east, north-west, south-east, south-west.
    NSArray* const all = [tree pointsInSdkRegion:kWorld];
    ASSERT_EQ(3U, [all count]);
    EXPECT_EQ(first, [all objectAtIndex:0]);
    EXPECT_EQ(onTheMeridian, [all objectAtIndex:1]);
    EXPECT_EQ(southWest, [all objectAtIndex:2]);
}

// Points at one place fill each node down their path; the node at depth 21 takes the rest.
TEST_F(MVQuadTreeTest, StopsDividingAtDepth21)
{
    MVQuadTree* const tree = WorldTree(20);
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE([tree insertPoint:Point({43.7384, 7.4246}, Payload())]);
    std::vector<NSUInteger> pointsAtDepth(30, 0);
    Walk(tree, [&](MVQuadTree* node) { pointsAtDepth.at([node depth]) += [[node points] count]; });
    for (NSUInteger depth = 0; depth <= 20; ++depth)
        EXPECT_EQ(20U, pointsAtDepth[depth]) << depth;
    EXPECT_EQ(1000U - 21 * 20, pointsAtDepth[21]);
    for (NSUInteger depth = 22; depth < pointsAtDepth.size(); ++depth)
        EXPECT_EQ(0U, pointsAtDepth[depth]) << depth;
    EXPECT_EQ(1000U, [[tree pointsInSdkRegion:GeoBoundingBox({43.74, 7.42}, {43.73, 7.43})] count]);
}

TEST_F(MVQuadTreeTest, RaisesForPointsOutsideTheRootAndNoCapacity)
{
    MVQuadTree* const tree = WorldTree(1);
    const MorvaTest::Raised outside = MorvaTest::CatchRaised([&] { [tree insertPoint:Point({91.0, 0.0}, Payload())]; });
    EXPECT_EQ("NSInternalInconsistencyException", outside.name);
    EXPECT_NE(std::string::npos, outside.reason.find("coordinates are outside of root tree node")) << outside.reason;
    EXPECT_TRUE([tree isEmpty]);
    EXPECT_FALSE([tree insertPoint:nil]);

    // Below the root the same point is only refused.
    ASSERT_TRUE([tree insertPoint:Point({10.0, 10.0}, Payload())]);
    ASSERT_TRUE([tree insertPoint:Point({-10.0, -10.0}, Payload())]);
    EXPECT_FALSE([[tree northEast] insertPoint:Point({-45.0, -45.0}, Payload())]);

    const MorvaTest::Raised empty = MorvaTest::CatchRaised(
        [] { [[[MVQuadTree alloc] initWithSdkRegion:kWorld maxNodePoints:0] release]; });
    EXPECT_EQ("NSInvalidArgumentException", empty.name);
    EXPECT_EQ("maxNodePoints parameter must be at least 1", empty.reason);
}

// Removal finds the very object given, only through the nodes that contain the coordinate it is given (or through
// every node); children left empty go, the node's own points stay.
TEST_F(MVQuadTreeTest, RemovesTheGivenObjectAndCutsEmptyChildren)
{
    MVQuadTree* const tree = WorldTree(1);
    id const root = Payload();
    id const a = [NSMutableString stringWithString:@"equal"];
    id const b = [NSMutableString stringWithString:@"equal"];
    ASSERT_TRUE([a isEqual:b]);
    ASSERT_TRUE([tree insertPoint:Point({10.0, 10.0}, root)]);
    ASSERT_TRUE([tree insertPoint:Point({-10.0, -10.0}, a)]);
    ASSERT_TRUE([tree insertPoint:Point({-10.0, -10.0}, b)]);

    // Elsewhere than it was put: not found there.
    EXPECT_FALSE([tree removeData:b atSdkCoordinate:GeoCoordinates(20.0, 20.0)]);
    EXPECT_FALSE([tree removeData:Payload() atSdkCoordinate:GeoCoordinates(-10.0, -10.0)]);
    EXPECT_FALSE([tree removeData:b atSdkCoordinate:GeoCoordinates()]);
    EXPECT_TRUE([tree removeData:b atSdkCoordinate:GeoCoordinates(-10.0, -10.0)]);
    // Found anywhere, where its object's place is not known.
    id const moved = Payload();
    ASSERT_TRUE([tree insertPoint:Point({-10.0, -10.0}, moved)]);
    EXPECT_TRUE([tree removeDataAnywhere:moved]);
    EXPECT_FALSE([tree removeDataAnywhere:moved]);
    NSArray* const left = [tree pointsInSdkRegion:kWorld];
    ASSERT_EQ(2U, [left count]);
    EXPECT_EQ(a, [left objectAtIndex:1]);
    EXPECT_NE(nil, [tree southWest]);

    MVGeoCoordinate* const at = [[[MVGeoCoordinate alloc] initWithLatitude:-10.0 longitude:-10.0] autorelease];
    EXPECT_TRUE([tree removeData:a atCoordinate:at]);
    EXPECT_EQ(nil, [tree southWest]);
    EXPECT_EQ(nil, [tree northEast]);
    ASSERT_EQ(1U, [[tree points] count]);
    EXPECT_FALSE([tree isEmpty]);
    EXPECT_TRUE([tree removeData:root atSdkCoordinate:GeoCoordinates(10.0, 10.0)]);
    EXPECT_TRUE([tree isEmpty]);
}

// A point without a coordinate (made with nil, or plainly) has no place, not latitude and longitude 0: refused like
// no point, and a nil coordinate finds nothing, not the point at 0, 0.
TEST_F(MVQuadTreeTest, RefusesPointsWithoutACoordinate)
{
    MVQuadTree* const tree = WorldTree(1);
    id const atZero = Payload();
    ASSERT_TRUE([tree insertPoint:Point({0.0, 0.0}, atZero)]);
    for (MVQuadTreePoint* const none : {[[[MVQuadTreePoint alloc] initAtCoordinate:nil withData:Payload()] autorelease],
                                        [[MVQuadTreePoint new] autorelease]})
    {
        EXPECT_EQ(GeoCoordinates(), [none sdkPosition]);
        EXPECT_FALSE([tree insertPoint:none]);
    }
    EXPECT_EQ(1U, [[tree pointsInSdkRegion:kWorld] count]);
    EXPECT_FALSE([tree removeData:atZero atCoordinate:nil]);
    EXPECT_TRUE([tree removeData:atZero atSdkCoordinate:GeoCoordinates(0.0, 0.0)]);
}

TEST_F(MVQuadTreeTest, AnswersNilForRegionsItDoesNotMeet)
{
    MVQuadTree* const tree =
        [[[MVQuadTree alloc] initWithSdkRegion:GeoBoundingBox({44.0, 7.0}, {43.0, 8.0}) maxNodePoints:4]
            autorelease];
    EXPECT_EQ(nil, [tree pointsInSdkRegion:GeoBoundingBox({10.0, 10.0}, {0.0, 20.0})]);
    EXPECT_EQ(nil, [tree pointsInSdkRegion:GeoBoundingBox()]);
    EXPECT_EQ(nil, [tree pointsInRegion:nil]);
    NSArray* const none = [tree pointsInSdkRegion:kWorld];
    ASSERT_NE(nil, none);
    EXPECT_EQ(0U, [none count]);
    // A nil region covers no place, not the box of latitude and longitude 0.
    const MorvaTest::Raised nowhere =
        MorvaTest::CatchRaised([] { [[[MVQuadTree alloc] initWithRegion:nil maxNodePoints:1] release]; });
    EXPECT_EQ("NSInvalidArgumentException", nowhere.name);
    EXPECT_EQ("region parameter must not be nil", nowhere.reason);
}

// 3,000 seeded points, half of them about Monaco, against 200 seeded boxes: each query finds exactly what a scan of
// all points finds, with every point once; again after half the points are removed, and after all are.
TEST_F(MVQuadTreeTest, FindsWhatAScanOfAllPointsFinds)
{
    std::mt19937 random(116);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto between = [&](double low, double high) { return low + (high - low) * unit(random); };

    struct Stored
    {
        GeoCoordinates at;
        id data;
    };
    std::vector<Stored> points;
    for (int i = 0; i < 3000; ++i)
    {
        const GeoCoordinates at = i % 2 == 0 ? GeoCoordinates(between(43.72, 43.76), between(7.40, 7.44))
                                             : GeoCoordinates(between(-90.0, 90.0), between(-180.0, 180.0));
        points.push_back({at, Payload()});
    }
    // Points on the edges of the world's first divisions.
    points.push_back({{0.0, 0.0}, Payload()});
    points.push_back({{90.0, 180.0}, Payload()});
    points.push_back({{-90.0, -180.0}, Payload()});
    points.push_back({{43.7384, 0.0}, Payload()});

    std::vector<GeoBoundingBox> boxes;
    for (int i = 0; i < 200; ++i)
    {
        double north, west, height, width;
        if (i % 2 == 0)
        {
            north = between(43.70, 43.78), west = between(7.38, 7.46);
            height = between(0.0, 0.03), width = between(0.0, 0.04);
        }
        else
        {
            north = between(-80.0, 90.0), west = between(-180.0, 180.0);
            height = between(0.0, 60.0), width = between(0.0, 120.0);
        }
        // East of 180 the box runs over the meridian.
        const double east = west + width > 180.0 ? west + width - 360.0 : west + width;
        boxes.push_back(GeoBoundingBox({north, west}, {std::max(-90.0, north - height), east}));
    }
    boxes.push_back(kWorld);
    boxes.push_back(GeoBoundingBox({0.0, 0.0}, {0.0, 0.0}));

    MVQuadTree* const tree = WorldTree(20);
    for (const Stored& point : points)
        ASSERT_TRUE([tree insertPoint:Point(point.at, point.data)]);

    std::vector<bool> stored(points.size(), true);
    const auto compare = [&](const char* when)
    {
        SCOPED_TRACE(when);
        int nonEmpty = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b)
        {
            std::multiset<id> expected;
            for (std::size_t p = 0; p < points.size(); ++p)
                if (stored[p] && boxes[b].ContainsCoordinate(points[p].at))
                    expected.insert(points[p].data);
            NSArray* const found = [tree pointsInSdkRegion:boxes[b]];
            std::multiset<id> actual;
            for (NSUInteger i = 0; i < [found count]; ++i)
                actual.insert([found objectAtIndex:i]);
            EXPECT_EQ(expected, actual) << "box " << b;
            nonEmpty += expected.empty() ? 0 : 1;
        }
        return nonEmpty;
    };
    EXPECT_GT(compare("all points"), 100) << "the boxes should find points";

    for (std::size_t p = 0; p < points.size(); p += 2)
    {
        ASSERT_TRUE([tree removeData:points[p].data atSdkCoordinate:points[p].at]) << p;
        stored[p] = false;
    }
    compare("half the points removed");

    for (std::size_t p = 1; p < points.size(); p += 2)
    {
        ASSERT_TRUE([tree removeData:points[p].data atSdkCoordinate:points[p].at]) << p;
        stored[p] = false;
    }
    compare("all points removed");
    EXPECT_TRUE([tree isEmpty]);
    EXPECT_EQ(nil, [tree northWest]);
}
}  // namespace
