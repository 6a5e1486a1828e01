/*
 * Checks how engine POIs become public place records and how places on the route get their
 * identifiers. Conversion through TypeLinkerTempl leaves the identifier at 0; AssignPorUuid then
 * fills it in by comparing the new list with the previous one. The tests therefore convert first,
 * assign next and keep the result as the previous list of the following step.
 */
#include "Core/Navigation/PlaceConversions.h"

#include "Support/Log/CLogCapture.h"

#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace
{
using Morva::Navigation::AssignPorUuid;
using Morva::Navigation::PoiOnRouteInfo;
using Morva::Places::EPoiCategory;
using Morva::Places::EPoiGroup;
using Morva::Places::PoiQuickInfo;

// The offset goes into both the id and the longitude, so POIs with different offsets differ in
// both, and two calls with the same offset describe the same place.
Navigation::CPoiInfo EnginePoi(uint32_t offset, const char* name)
{
    Navigation::CPoiInfo poi;
    poi.m_poiId = MapReader::CPoiIdImpl::Create(3, Library::CIso("mco"), offset, -1, false);
    poi.m_position = Library::LONGPOSITION(742322 + static_cast<int32_t>(offset), 4373553);
    poi.m_strName = name;
    poi.m_strBrandName = "Esso";
    poi.m_dwDistance = 120;
    poi.m_eCategory = MapReader::EPoiType::Petrol_Station;
    poi.m_eGroup = MapReader::EPoiGroup::Petrol_Station;
    return poi;
}

TEST(PlaceConversionsTest, APlaceIsItsEngineRecordInPublicTerms)
{
    CLogCapture log;
    const Morva::TypeLinkerTempl<Navigation::CPoiInfo, PoiOnRouteInfo> onRoute;
    Navigation::CPoiInfo engine = EnginePoi(7, "Station du Port");
    // Offset 7 gives the longitude 742322 + 7 = 742329, that is 7.42329 degrees.
    const PoiQuickInfo poi = Morva::TypeLinkerTempl<Navigation::CPoiInfo, PoiQuickInfo>()(engine);
    EXPECT_EQ(poi.objectId.bytes, engine.m_poiId.Serialize().GetBytes());
    EXPECT_DOUBLE_EQ(poi.position.latitude, 43.73553);
    EXPECT_DOUBLE_EQ(poi.position.longitude, 7.42329);
    EXPECT_EQ(poi.name, "Station du Port");
    EXPECT_EQ(poi.brandName, "Esso");
    EXPECT_EQ(poi.category, EPoiCategory::Petrol_Station);
    EXPECT_EQ(poi.group, EPoiGroup::Petrol_Station);
    EXPECT_EQ(onRoute(engine).distance, 120);

    // What the engine may hold that the public record cannot: each field on its own, the rest kept.
    engine.m_poiId = MapReader::CObjectId();
    // A group the public enum does not offer: it becomes Unknown and is logged as a warning.
    engine.m_eGroup = MapReader::EPoiGroup::Photos;
    // 4294967295 does not fit into the record's signed distance and is clamped to 2147483647;
    // wrapped round it would be -1.
    engine.m_dwDistance = std::numeric_limits<uint32_t>::max();
    const PoiOnRouteInfo odd = onRoute(engine);
    EXPECT_TRUE(odd.objectId.bytes.empty()) << "no id";
    EXPECT_EQ(odd.group, EPoiGroup::Unknown);
    EXPECT_EQ(odd.distance, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(odd.uuid, 0);
    EXPECT_EQ(odd.name, "Station du Port");
    // The capture spans the whole test, so a count of 1 also shows that the ordinary conversions
    // above did not log this line.
    EXPECT_EQ(log.Count("W A POI of the engine's group -9000: Deprecated MapReader::EPoiGroup type!"), 1u);
}

// The lists one after another and the identifiers each entry gets, counted from the first one handed out: a POI
// keeps its identifier while only POIs before it go; after the first difference every POI is new, one seen before
// too; an empty list is a reference like any other.
TEST(PlaceConversionsTest, APlaceKeepsItsIdentifierWhileOnlyPlacesBeforeItGo)
{
    const std::map<char, Navigation::CPoiInfo> pois = {{'A', EnginePoi(1, "A")}, {'B', EnginePoi(2, "B")},
                                                       {'C', EnginePoi(3, "C")}, {'D', EnginePoi(4, "D")},
                                                       {'X', EnginePoi(5, "X")}, {'Y', EnginePoi(6, "Y")}};
    // Each step builds on the one before. After "ABC" (1, 2, 3), "BCD" has only lost A, so B and C
    // keep 2 and 3 and D gets 4. In "CXD" C keeps 3, X stands where D was and gets 5, and D,
    // coming after the difference, gets 6 instead of its old 4. In "YY" the first Y keeps 8 and
    // the second is new.
    const struct
    {
        std::string list;
        std::vector<int32_t> uuids;
    } steps[] = {
        {"ABC", {1, 2, 3}}, {"BCD", {2, 3, 4}}, {"CXD", {3, 5, 6}}, {"Y", {7}},
        {"", {}},           {"Y", {8}},         {"YY", {8, 9}},     {"AY", {10, 11}},
    };
    std::vector<PoiOnRouteInfo> previous;
    // Draws one identifier as the zero point. The counter is shared, so absolute values depend on
    // what ran earlier; the differences do not, as long as nothing else draws identifiers during
    // the loop.
    const int32_t before = Morva::Navigation::GeneratePorUuid();
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.list);
        std::vector<PoiOnRouteInfo> current;
        for (const char name : step.list)
            current.push_back(Morva::TypeLinkerTempl<Navigation::CPoiInfo, PoiOnRouteInfo>()(pois.at(name)));
        AssignPorUuid(previous, current);
        std::vector<int32_t> uuids;
        for (const PoiOnRouteInfo& poi : current)
            uuids.push_back(poi.uuid - before);
        EXPECT_EQ(uuids, step.uuids);
        previous = current;
    }
}

// Names and distances are not what makes a POI the same one.
TEST(PlaceConversionsTest, APlaceRenamedFartherOnIsTheSamePlace)
{
    const Morva::TypeLinkerTempl<Navigation::CPoiInfo, PoiOnRouteInfo> convert;
    std::vector<PoiOnRouteInfo> previous = {convert(EnginePoi(1, "A"))};
    // Gives the first list real identifiers. Without this they would still be 0, as the conversion
    // leaves them, and the equality below would prove little.
    AssignPorUuid({}, previous);
    Navigation::CPoiInfo renamed = EnginePoi(1, "A, renamed");
    renamed.m_dwDistance = 90;
    std::vector<PoiOnRouteInfo> current = {convert(renamed)};
    AssignPorUuid(previous, current);
    EXPECT_EQ(current[0].uuid, previous[0].uuid);
    Navigation::CPoiInfo moved = EnginePoi(1, "A");
    // The smallest possible step, 0.00001 degree of latitude, with the id unchanged: the position
    // has to match exactly for a POI to count as the same.
    moved.m_position.lY += 1;
    current = {convert(moved)};
    AssignPorUuid(previous, current);
    EXPECT_NE(current[0].uuid, previous[0].uuid) << "elsewhere";
}
}  // namespace
