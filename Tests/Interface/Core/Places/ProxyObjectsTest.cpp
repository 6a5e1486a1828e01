// The picked map items as the map view hands them out, as view objects of the proxy kind.
#include "Core/Places/PickedObjects/ProxyObjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using namespace Morva::Places;
using Morva::ObjectId;
using Morva::Map::ViewObject;
using Morva::Position::GeoCoordinates;

TEST(ProxyObjectsTest, EveryKindIsAProxyViewObjectOfItsType)
{
    const GeoCoordinates casino(43.73945, 7.42783);
    const std::vector<std::shared_ptr<ViewObject>> picked = {
        std::make_shared<PoiObject>(casino, ObjectId()),
        std::make_shared<CityObject>(casino, ObjectId({18, 1})),
        std::make_shared<SpeedCamObject>(casino, -7, Morva::Navigation::ERadarType::RadarStaticRedLight),
    };
    const EProxyObjectType types[] = {EProxyObjectType::Poi, EProxyObjectType::City, EProxyObjectType::Radar};
    for (size_t index = 0; index < picked.size(); ++index)
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(picked[index]->baseKind, ViewObject::kProxyObject);
        EXPECT_EQ(picked[index]->coordinates.latitude, casino.latitude);
        EXPECT_EQ(static_cast<const ProxyObject&>(*picked[index]).proxyType, types[index]);
    }
    EXPECT_TRUE(static_cast<const PoiObject&>(*picked[0]).poiId.bytes.empty());
}

// A city the places manager never named holds no name and type 0, not an indeterminate byte.
TEST(ProxyObjectsTest, ACityIsNamedOnlyWhenCompleted)
{
    const CityObject picked({43.7384, 7.4246}, ObjectId({18, 2, 3}));
    EXPECT_TRUE(picked.name.empty());
    EXPECT_EQ(picked.cityType, 0);
    EXPECT_EQ(CityObject({43.7384, 7.4246}, picked.cityId, "Monaco").name, "Monaco");
}
}  // namespace
