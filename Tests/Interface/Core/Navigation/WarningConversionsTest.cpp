/*
 * Checks the conversion of engine warnings and street data into public records: speed limits,
 * sharp turns, speed cameras, the current street and faster routes. Engine speeds in metres per
 * second become km/h, distances lose their fraction and positions become degrees. Values without a
 * public counterpart fall back to a default while the rest of the record is kept, and the tests
 * read the captured log to see that this was reported.
 */
#include "Core/Navigation/WarningConversions.h"

#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace Morva::Navigation;
using MapRadarType = MapReader::CSpeedCamera::ERadarType;
using namespace units::literals;

TEST(WarningConversionsTest, SpeedsBecomeKilometresPerHour)
{
    // The sign style is American and the native unit is mph, yet the speeds in the record have to
    // be km/h: the unit is passed on as information and does not change the numbers.
    Navigation::CSpeedLimitInfo engine(25.0_mps, 13.9_mps, /*inCity=*/true, Navigation::CSpeedLimitInfo::America,
                                       Navigation::CSpeedLimitInfo::Mph, 13.9_mps, 180.9,
                                       Library::LONGPOSITION(742322, 4373553));
    engine.m_conditionalSpeeds.push_back({MapReader::ConditionSpeed::TimeDomain, 13.9_mps});
    // 61 km/h and 55 mph (88.5 km/h), each as metres per second.
    engine.m_conditionalSpeeds.push_back(
        {MapReader::ConditionSpeed::TimeDomain, units::velocity::meters_per_second_t(61 / 3.6)});
    engine.m_conditionalSpeeds.push_back({MapReader::ConditionSpeed::TimeDomain, 24.5872_mps});
    const SpeedLimitInfo limit = MakeSpeedLimit(engine);
    // 25.0 m/s * 3.6 = 90 km/h. These speeds stay floats, so 13.9 m/s is 50.04 and not 50.
    EXPECT_FLOAT_EQ(limit.speedLimit, 90.0f);
    EXPECT_FLOAT_EQ(limit.currentSpeed, 50.04f) << "a float, not rounded";
    EXPECT_FLOAT_EQ(limit.nextSpeedLimit, 50.04f);
    EXPECT_EQ(limit.nextSpeedLimitDistance, 180);
    EXPECT_TRUE(limit.isInMunicipality);
    EXPECT_EQ(limit.country, SpeedLimitInfo::ECountrySignage::America);
    EXPECT_EQ(limit.nativeUnits, SpeedLimitInfo::ESpeedUnits::Mph);
    ASSERT_EQ(limit.conditionSpeeds.size(), 3u);
    EXPECT_EQ(limit.conditionSpeeds[0].condition, 1);
    // Conditional speeds are whole numbers and are rounded: 50.04 gives 50, and 24.5872 m/s is
    // 88.51 km/h and gives 89.
    EXPECT_EQ(limit.conditionSpeeds[0].speed, 50);
    // 61 / 3.6 has no exact binary value, so multiplying it back by 3.6 may end just below 61.
    // Cutting off the fraction would then lose a whole km/h.
    EXPECT_EQ(limit.conditionSpeeds[1].speed, 61) << "rounded, not truncated to 60";
    EXPECT_EQ(limit.conditionSpeeds[2].speed, 89);

    Navigation::CTurnInfo turn;
    turn.m_speed = 10.0_mps;
    turn.m_angle = 95.5f;
    turn.m_distance = 99.9;
    turn.m_eDirection = Navigation::CTurnInfo::Right;
    const TurnInfo converted = MakeTurn(turn);
    EXPECT_DOUBLE_EQ(converted.speed, 36.0);
    // 95.5 is exact as a float, so comparing it as a double is sound.
    EXPECT_DOUBLE_EQ(converted.angle, 95.5);
    EXPECT_EQ(converted.distance, 99);
    EXPECT_EQ(converted.direction, TurnInfo::EDirection::Right);
    // The turn's position was never set, and the record has to show it as invalid instead of as a
    // point on the map.
    EXPECT_FALSE(converted.position.IsValidGeo()) << "no position known";
}

// Values without a public name are logged and become 0; the rest of the record is converted.
TEST(WarningConversionsTest, UnnamedEngineValuesAreLoggedAndBecomeZero)
{
    CLogCapture log;
    Navigation::CSpeedLimitInfo engine;
    engine.m_currentLimit = 25.0_mps;
    // The casts make values outside the named ones; the fallbacks RestOfWorld, Kmh and, for the
    // turn, Left are the zero values of their enums.
    engine.m_eCountrySignage = static_cast<Navigation::CSpeedLimitInfo::ECountrySignage>(2);
    engine.m_eSpeedUnits = static_cast<Navigation::CSpeedLimitInfo::ESpeedUnits>(3);
    const SpeedLimitInfo limit = MakeSpeedLimit(engine);
    EXPECT_EQ(limit.country, SpeedLimitInfo::ECountrySignage::RestOfWorld);
    EXPECT_EQ(limit.nativeUnits, SpeedLimitInfo::ESpeedUnits::Kmh);
    EXPECT_FLOAT_EQ(limit.speedLimit, 90.0f);
    Navigation::CTurnInfo turn;
    turn.m_eDirection = static_cast<Navigation::CTurnInfo::EDirection>(2);
    EXPECT_EQ(MakeTurn(turn).direction, TurnInfo::EDirection::Left);
    EXPECT_EQ(log.Count("E Not implemented ::Navigation::CSpeedLimitInfo::ECountrySignage enum type: 2"), 1u);
    EXPECT_EQ(log.Count("E Not implemented ::Navigation::CSpeedLimitInfo::ESpeedUnits enum type: 3"), 1u);
    // The turn's message names no type. The signage message above ends in the same words, but has
    // the type's name after "implemented", so the two are counted apart.
    EXPECT_EQ(log.Count("E Not implemented enum type: 2"), 1u);
}

TEST(WarningConversionsTest, CameraTypesBothWays)
{
    const Morva::TypeLinkerTempl<MapRadarType, ERadarType> toPublic;
    const Morva::TypeLinkerTempl<ERadarType, MapRadarType> toMap;
    // The map's numbers are written out because applications and map data depend on the pairing;
    // -1 is the map's counterpart of None.
    const struct
    {
        int map;
        ERadarType type;
    } pairs[] = {{-1, ERadarType::None},       {1, ERadarType::RadarStaticSpeed},
                 {9, ERadarType::Police},      {17, ERadarType::RadarStaticAverageSpeedMiddle},
                 {26, ERadarType::PolicePatrol}, {28, ERadarType::DangerousPlaceObjectOnRoad},
                 {50, ERadarType::Unspecified}};
    for (const auto& pair : pairs)
    {
        SCOPED_TRACE(pair.map);
        EXPECT_EQ(toPublic(static_cast<MapRadarType>(pair.map)), pair.type);
        EXPECT_EQ(static_cast<int>(toMap(pair.type)), pair.map);
    }
    // Going to the public type and back has to return the same number for 1 to 50. This also shows
    // that no two map types share a public one, since one of them would then come back changed.
    for (int map = 1; map <= 50; ++map)
        EXPECT_EQ(static_cast<int>(toMap(toPublic(static_cast<MapRadarType>(map)))), map);

    // Started after the valid conversions, so that the count below covers only the values that
    // follow: three from the map's side and two from the public side make 5.
    CLogCapture log;
    for (const int map : {0, 51, -2})
        EXPECT_EQ(toPublic(static_cast<MapRadarType>(map)), ERadarType::None) << map;
    for (const int type : {51, -1})
        EXPECT_EQ(static_cast<int>(toMap(static_cast<ERadarType>(type))), -1) << type;
    EXPECT_EQ(log.Count("E Undefined speed camera type"), 5u);

    Navigation::CRadarInfo camera;
    camera.m_eRadarType = static_cast<MapRadarType>(9);
    camera.m_distance = 99.9;
    // Unlike the speeds of the other warnings, the camera's are plain numbers taken over without
    // the factor 3.6: 50.0 stays 50. Their fraction is cut off, so 47.6 gives 47, where a
    // conditional speed would have been rounded.
    camera.m_cameraSpeedLimit = 50.0;
    camera.m_recommendedSpeed = 47.6;
    camera.m_cameraId = 7;
    camera.m_position = Library::LONGPOSITION(742322, 4373553);
    const RadarInfo radar = MakeRadar(camera);
    EXPECT_EQ(radar.type, ERadarType::Police);
    EXPECT_EQ(radar.distance, 99);
    EXPECT_EQ(radar.speedLimit, 50);
    EXPECT_EQ(radar.recommendedSpeed, 47);
    EXPECT_EQ(radar.id, 7);
    EXPECT_EQ(radar.position, Morva::Position::GeoCoordinates(43.73553, 7.42322));
}

TEST(WarningConversionsTest, TheStreetKeepsItsTextsWithTheCountrysCode)
{
    using Element = MapReader::TElementType;
    // Classes 0 to 4 map to the classes of the same number, 5 and 6 to ferries and railway.
    // Whatever lies beyond, on either side, becomes None.
    const struct
    {
        int element;
        RoadClass roadClass;
    } classes[] = {{0, RoadClass::Class0}, {4, RoadClass::Class4}, {5, RoadClass::Ferries}, {6, RoadClass::Railway},
                   {7, RoadClass::None},   {8, RoadClass::None},   {9, RoadClass::None},    {-1, RoadClass::None}};
    // The extra parentheses around the conversion are needed: the comma between the template
    // arguments would otherwise split the macro's argument in two.
    for (const auto& c : classes)
        EXPECT_EQ((Morva::TypeLinkerTempl<Element::EType, RoadClass>()(static_cast<Element::EType>(c.element))),
                  c.roadClass)
            << c.element;

    // The arguments are all texts between position and class, so each gets a different value to
    // reveal a swapped pair. The country goes in as the three-letter "svk" and comes out as "sk".
    const Navigation::CStreetInfo engine(Library::LONGPOSITION(1711000, 4814500), "svk", "Bratislava", "E 75",
                                         "Staré Mesto", "Panská", "1-9", "2-10", Element::RoadClass2);
    const StreetInfo street = MakeStreet(engine);
    EXPECT_EQ(street.country, "sk");
    EXPECT_EQ(street.city, "Bratislava");
    EXPECT_EQ(street.roadNumber, "E 75");
    EXPECT_EQ(street.area, "Staré Mesto");
    EXPECT_EQ(street.street, "Panská");
    EXPECT_EQ(street.numberLeft, "1-9");
    EXPECT_EQ(street.numberRight, "2-10");
    EXPECT_EQ(street.roadClass, RoadClass::Class2);
    EXPECT_EQ(street.coordinate, Morva::Position::GeoCoordinates(48.145, 17.11));

    const Navigation::CStreetInfo unknown(Library::LONGPOSITION(1, 1), "", "", "", "", "Panská", "", "",
                                          Element::RoadClass2);
    EXPECT_EQ(MakeStreet(unknown).country, "");
    // Not a country code: the street without its country, not a failure of the whole update (the error quotes the
    // text's first five bytes).
    CLogCapture log;
    const Navigation::CStreetInfo wrong(Library::LONGPOSITION(1, 1), "not a code", "", "", "", "Panská", "", "",
                                        Element::RoadClass2);
    const StreetInfo kept = MakeStreet(wrong);
    EXPECT_EQ(kept.country, "");
    EXPECT_EQ(kept.street, "Panská");
    EXPECT_EQ(log.Count("E Current street without a country: INVALID ISO 'not a'"), 1u);
}

TEST(WarningConversionsTest, AFasterRouteWithoutARouteKeepsItsFigures)
{
    // No route is set on the engine's record, so the public one has none either; times, lengths
    // and positions are still converted.
    Navigation::CScoutInfo engine;
    engine.m_timeDiff = 125.9_s;
    // A negative difference is cut toward zero too: -340.5 gives -340, where rounding down would
    // give -341.
    engine.m_lengthDiff = -340.5_m;
    engine.m_splitDistance = 1200.2_m;
    engine.m_splitPoint = Library::LONGPOSITION(742322, 4373553);
    // The rectangle's order is left, top, right, bottom. Top left is therefore 43.74, 7.42 and
    // bottom right 43.73, 7.43, each with the latitude first.
    engine.m_detourBoundary = Library::LONGRECT(742000, 4374000, 743000, 4373000);
    const AlternativeRouteInfo alternative = MakeAlternativeRouteInfo(engine);
    EXPECT_EQ(alternative.timeDiff, 125);
    EXPECT_EQ(alternative.lengthDiff, -340);
    EXPECT_EQ(alternative.splitDistance, 1200);
    EXPECT_EQ(alternative.splitPoint, Morva::Position::GeoCoordinates(43.73553, 7.42322));
    EXPECT_EQ(alternative.detourAreaboundary.topLeft, Morva::Position::GeoCoordinates(43.74, 7.42));
    EXPECT_EQ(alternative.detourAreaboundary.bottomRight, Morva::Position::GeoCoordinates(43.73, 7.43));
    EXPECT_FALSE(alternative.route);
}
}  // namespace
