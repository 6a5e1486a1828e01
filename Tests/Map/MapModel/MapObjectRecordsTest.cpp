// The records of user map objects: their defaults, what the constructors set, identity by id, the route z-key and
// the polyline's colours and dash values.
#include "Map/Source/Map/MapModel/CClusterLayer.h"
#include "Map/Source/Map/MapModel/CMapCircle.h"
#include "Map/Source/Map/MapModel/CMapMarker.h"
#include "Map/Source/Map/MapModel/CMapPolyline.h"
#include "Map/Source/Map/MapModel/CMapRoute.h"
#include "Map/Source/Map/MapModel/MapSmartLabel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace MapTest
{
namespace
{
using Map::EMapObjectType;

const Library::DOUBLEPOSITION kMonaco{742000.0, 4373000.0};

TEST(MapObjectRecords, DefaultRecordIsInvalidChangedAndNotAdded)
{
    const Map::CMapObject object;
    EXPECT_EQ(object.GetPosition().lX, Library::DOUBLEPOSITION::Invalid.lX);
    EXPECT_EQ(object.GetPosition().lY, Library::DOUBLEPOSITION::Invalid.lY);
    EXPECT_EQ(object.GetId(), 0);
    EXPECT_EQ(object.GetType(), EMapObjectType::NoParticularKind);
    EXPECT_TRUE(object.m_visible);
    EXPECT_EQ(object.m_minZoom, 0.0f);
    EXPECT_EQ(object.m_maxZoom, 21.0f);
    EXPECT_TRUE(object.m_changed);
    EXPECT_FALSE(object.m_removed);
}

TEST(MapObjectRecords, EachConstructorGivesItsKind)
{
    // The base has no particular kind, so a kind seen below must come from the derived
    // constructor. Its other values differ from the defaults, so the circle at the end can show
    // that they are carried over.
    const Map::CMapObject base(9, kMonaco, false, 4, EMapObjectType::NoParticularKind);
    const struct
    {
        const char* name;
        // Held by value as the base, which cuts off the derived part of each record. The kind and
        // the change flag belong to the base and survive the cut.
        Map::CMapObject record;
        EMapObjectType kind;
    } cases[] = {
        {"marker", Map::CMapMarker(base, 0xFF00FF00u), EMapObjectType::Marker},
        {"default marker", Map::CMapMarker(), EMapObjectType::Marker},
        {"route", Map::CMapRoute(base, nullptr, Map::ERouteDisplay::Custom), EMapObjectType::Route},
        {"default route", Map::CMapRoute(), EMapObjectType::Route},
        {"circle", Map::CMapCircle(base), EMapObjectType::Circle},
        {"default circle", Map::CMapCircle(), EMapObjectType::NoParticularKind},
        {"polyline", Map::CMapPolyline(base), EMapObjectType::Polyline},
        {"default polyline", Map::CMapPolyline(), EMapObjectType::NoParticularKind},
        {"smart label", Map::MapSmartLabel(base, std::shared_ptr<Routing::IRoute>{}), EMapObjectType::SmartLabel},
        {"default smart label", Map::MapSmartLabel(), EMapObjectType::SmartLabel},
        {"cluster layer", Map::CClusterLayer(), EMapObjectType::NoParticularKind},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.record.GetType(), c.kind);
        EXPECT_TRUE(c.record.m_changed);
    }
    // The id, visibility and z-index come from the base record, the rest from the constructor's
    // own arguments.
    const Map::CMapCircle circle(base, 250.0, 2.0, 0x11223344u, 0x55667788u);
    EXPECT_EQ(circle.GetId(), 9);
    EXPECT_FALSE(circle.m_visible);
    EXPECT_EQ(circle.m_zIndex, 4);
    EXPECT_EQ(circle.m_radius, 250.0);
    EXPECT_EQ(circle.m_lineColor, 0x11223344u);
    EXPECT_EQ(circle.m_fillColor, 0x55667788u);
}

TEST(MapObjectRecords, IdAloneMakesRecordsEqualAndExisting)
{
    // The two records share the id 3 and differ in kind, position, visibility and z-index, so only
    // the id can make them equal.
    Map::CMapMarker marker(Map::CMapObject(3, kMonaco, true, 0, EMapObjectType::Marker), 0xFF0000FFu);
    Map::CMapCircle circle(Map::CMapObject(3, {0.0, 0.0}, false, 7, EMapObjectType::Circle));
    // The cast selects the comparison of the base class, as the two sides are of different derived
    // types.
    EXPECT_TRUE(static_cast<const Map::CMapObject&>(marker) == circle);
    circle.SetId(4);
    EXPECT_FALSE(static_cast<const Map::CMapObject&>(marker) == circle);

    const struct
    {
        int32_t id;
        bool existing;
    } ids[] = {{-1, false}, {0, false}, {1, true}};
    // Only ids above 0 count as existing, which fits the model: it gives ids from 1 on and treats
    // 0 as not yet added.
    for (const auto& c : ids)
    {
        SCOPED_TRACE(c.id);
        marker.SetId(c.id);
        EXPECT_EQ(marker.IsExisting(), c.existing);
    }
}

// The key is a sum: the z-index as an unsigned number times 2^32, a rank for the display times
// 2^24, and the id. Displays 0, 1 and 2 have the ranks 3, 1 and 2, and the value 7 has rank 0. A
// z-index of -1 counts as 2^32 - 1, so its key is above that of z-index 1.
TEST(MapObjectRecords, RouteZKeyOrdersZIndexThenDisplayThenId)
{
    // The shift has to be done in 64 bits, as 1 << 32 does not fit an int.
    constexpr uint64_t k32 = uint64_t{1} << 32;
    constexpr uint64_t k24 = uint64_t{1} << 24;
    const struct
    {
        int32_t zIndex;
        int32_t display;
        int32_t id;
        uint64_t key;
    } cases[] = {
        {1, 0, 5, k32 + 3 * k24 + 5},          {1, 1, 5, k32 + k24 + 5},
        {1, 2, 5, k32 + 2 * k24 + 5},          {1, 7, 5, k32 + 5},
        {-1, 0, 0, (k32 - 1) * k32 + 3 * k24}, {0, 1, -1, k24 + 0xFFFFFFFFu},
    };
    // The last case shows that the parts are added and not merged bit by bit: the id -1 counts as
    // 0xFFFFFFFF, and with 2^24 for the display the sum is 0x100FFFFFF, which carries into bit 32.
    // A bitwise or would give 0xFFFFFFFF.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.zIndex << " " << c.display << " " << c.id);
        const Map::CMapRoute route(Map::CMapObject(c.id, kMonaco, true, c.zIndex, EMapObjectType::Route), nullptr,
                                   static_cast<Map::ERouteDisplay>(c.display));
        EXPECT_EQ(route.GetZKey(), c.key);
    }
}

TEST(MapObjectRecords, PolylineOfOneColourUsesItForBothAndKeepsDashDefaults)
{
    Map::CMapPolyline line(Map::CMapObject(), {{1, 2}, {3, 4}}, 5.0f, 0x80112233u);
    EXPECT_EQ(line.m_points.size(), 2u);
    EXPECT_EQ(line.m_primaryColor, 0x80112233u);
    EXPECT_EQ(line.m_secondaryColor, 0x80112233u);
    // These values hold until the two setters below are called; the constructor takes only points,
    // width and colour.
    EXPECT_EQ(line.m_dashLength, 1.0f);
    EXPECT_TRUE(line.m_scalableWidth);
    EXPECT_FALSE(line.m_dashed);
    EXPECT_TRUE(line.m_borders);
    line.SetDashParams(4.0f, 2.0f, 0.5f);
    // Each argument is the opposite of the default checked above, so a setter that ignored or
    // swapped the dash flag with another would show.
    line.SetProperties(/*dashed=*/true, /*scalableWidth=*/false, /*borders=*/false);
    EXPECT_EQ(line.m_dashLength, 4.0f);
    EXPECT_EQ(line.m_dashGapLength, 2.0f);
    EXPECT_EQ(line.m_dashCornerRadius, 0.5f);
    EXPECT_TRUE(line.m_dashed);
    EXPECT_FALSE(line.m_scalableWidth);
    EXPECT_FALSE(line.m_borders);
    // Without a colour given, the second colour is 0 and not a visible default.
    EXPECT_EQ(Map::CMapPolyline().m_secondaryColor, 0u);
}
}  // namespace
}  // namespace MapTest
