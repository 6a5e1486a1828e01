/*
 * Checks how RouteImpl::MakeRoadElement turns a road of the engine's track into a public
 * RoadElement. ElementOfRoad writes attribute values into a CGraphElement, wraps it in a
 * CWPPartElementCommon and converts that, and the tests compare the attributes, direction,
 * identity and speed limit that come out.
 */
#include "Core/Routing/Internal/RoadElementImpl.h"
#include "Core/Routing/RouteImpl.h"

#include "MapReader/Source/MapReader/Map/AttributeMask.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{
using namespace Morva::Router;
using Attributes = std::unordered_set<ERoadElementAttribute>;

// A road of the given attribute values (a road attribute and its value each), open both ways unless told.
std::shared_ptr<RoadElement> ElementOfRoad(const std::vector<std::pair<int, int>>& values)
{
    CGraphElement graph;
    graph.m_nRoadOffset = 4711;
    graph.SetIso(Library::CIso("aut"));
    graph.m_attributes.SetMask(&MapReader::CAttributeMask::defNewRoadAttributeMask);
    graph.m_attributes.SetAttribute2(0, 0);
    for (const auto& [attribute, value] : values)
        graph.m_attributes.SetAttributeValue(attribute, value);
    // Both this element and the graph element end with the function, so the RoadElement handed
    // back must not refer to either of them.
    RouteCompute::Track::CWPPartElementCommon element(graph);
    return RouteImpl::MakeRoadElement(&element);
}

TEST(RoadElementTest, AttributesAndDirectionsComeFromTheRoad)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, int>> values;
        // Paved is derived from the absence of Unpaved, so a plain road has it without any value
        // being set, and the unpaved ferry is left with Ferry alone.
        Attributes attributes;
        // With neither direction bit set the road is NoCars; with DirectionTraffic not given at
        // all it is Both.
        ERoadElementDirection direction;
    };
    // DirectionTraffic holds the open directions: bit 0 along the road, bit 1 against it.
    const Case cases[] = {
        {"a plain road", {}, {ERoadElementAttribute::Paved}, ERoadElementDirection::Both},
        {"one way along", {{MapReader::DirectionTraffic, 1}}, {ERoadElementAttribute::Paved},
         ERoadElementDirection::Forward},
        {"one way against", {{MapReader::DirectionTraffic, 2}}, {ERoadElementAttribute::Paved},
         ERoadElementDirection::Backward},
        {"closed to cars", {{MapReader::DirectionTraffic, 0}}, {ERoadElementAttribute::Paved},
         ERoadElementDirection::NoCars},
        {"a toll motorway ramp",
         {{MapReader::Ramp, 1}, {MapReader::ControlledAccess, 1}, {MapReader::Toll, 1}},
         {ERoadElementAttribute::Ramp, ERoadElementAttribute::ControlledAccess, ERoadElementAttribute::TollRoad,
          ERoadElementAttribute::Paved},
         ERoadElementDirection::Both},
        {"an urban roundabout on a bridge",
         {{MapReader::Urban, 1}, {MapReader::RoundAbout, 1}, {MapReader::Brunnel, 1}},
         {ERoadElementAttribute::Urban, ERoadElementAttribute::Roundabout, ERoadElementAttribute::Brunnel,
          ERoadElementAttribute::Paved},
         ERoadElementDirection::Both},
        {"an unpaved ferry", {{MapReader::Ferry, 1}, {MapReader::Unpaved, 1}}, {ERoadElementAttribute::Ferry},
         ERoadElementDirection::Both},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<RoadElement> element = ElementOfRoad(c.values);
        EXPECT_EQ(element->attributes, c.attributes);
        EXPECT_EQ(element->direction, c.direction);
        // The id is the road offset written as decimal text.
        EXPECT_EQ(element->uniqueId, "4711");
        EXPECT_EQ(element->roadName, "");
        // The map's three-letter "aut" comes out as the two-letter code in lower case.
        EXPECT_EQ(element->country, "at");
        EXPECT_FALSE(element->from.IsValidGeo());
        // The cast relies on MakeRoadElement creating a RoadElementImpl, which carries the
        // engine's graph element along with the public fields.
        EXPECT_EQ(static_cast<const RoadElementImpl&>(*element).graphElement.m_nRoadOffset, 4711u);
    }
}

TEST(RoadElementTest, TheSpeedLimitIsInKilometresPerHour)
{
    // A road without a speed restriction reports 0, so 0 must not be read as a limit.
    EXPECT_EQ(ElementOfRoad({})->speedLimit, 0);
    EXPECT_EQ(ElementOfRoad({{MapReader::SpeedRestriction, 50}})->speedLimit, 50);
}
}  // namespace
