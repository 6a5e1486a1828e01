/*
 * Checks the conversion of the engine's guidance data, that is directions, highway exits and
 * signposts with their junction pictures, into public records. The tests build engine objects,
 * call MakeDirectionInfo, MakeHighwayExitInfo or MakeNaviSignInfo and compare the result field by
 * field. Between them they fix the rules for numbers (fractions cut off, values out of range
 * clamped), for colours and coordinates, and for enum values that have no public counterpart. The
 * last of these are also checked through the captured log.
 */
#include "Core/Navigation/GuidanceConversions.h"

#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Morva::Navigation;

// Builds a sign element with just the fields the tests vary; the pictogram and number format keep
// their defaults unless a test sets them afterwards.
Navigation::CSignInfoElement Element(Navigation::CSignInfoElement::ESignElementType type, const char* name,
                                     int32_t priority = 0)
{
    Navigation::CSignInfoElement element;
    element.m_eType = type;
    element.m_strName = name;
    element.m_nPriority = priority;
    return element;
}

TEST(GuidanceConversionsTest, DistancesAreWholeMetresTowardZero)
{
    struct Case
    {
        double engine;
        int32_t metres;
    };
    // The fraction is dropped, not rounded or floored: 812.9 gives 812, -12.7 gives -12 and -0.5
    // gives 0. 3e10 does not fit into 32 bits and has to end at INT32_MAX; a bare cast of such a
    // double to int32_t is undefined behaviour in C++.
    const Case cases[] = {{812.9, 812}, {-0.5, 0}, {-12.7, -12}, {0.0, 0}, {3e10, INT32_MAX}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.engine);
        Navigation::CDirectionInfo engine;
        // The same value goes into every distance of the direction, and below into the exit's, so
        // that one table covers all four conversions.
        engine.m_dPrimaryDistance = c.engine;
        engine.m_dSecondaryDistance = c.engine;
        engine.m_dTunnelRemaining = c.engine;
        const DirectionInfo direction = MakeDirectionInfo(engine);
        EXPECT_EQ(direction.distance, c.metres);
        EXPECT_EQ(direction.secondaryDistance, c.metres);
        EXPECT_EQ(direction.remainingTunnelDistance, c.metres);
        Navigation::CHighwayExitInfo exit;
        exit.m_dDistance = c.engine;
        EXPECT_EQ(MakeHighwayExitInfo(exit).distance, c.metres);
    }
}

// A manoeuvre without a second one after it: the secondary maneuver stays empty, its distance is still given.
TEST(GuidanceConversionsTest, ADirectionWithoutASecondJunctionHasAnEmptySecondaryManeuver)
{
    // Only the primary junction gets an object; the secondary one keeps its default, which is what
    // makes the secondary maneuver invalid with type None.
    Navigation::CDirectionInfo engine;
    engine.m_primaryJunction.m_pJunction = std::make_shared<Routing::CJunctionEntry>();
    engine.m_primaryJunction.m_pJunction->type = Routing::CJunctionBaseData::JTLeft;
    engine.m_primaryJunction.m_pJunction->nextRoad = "Quai Antoine 1er";
    engine.m_dPrimaryDistance = 140.4;
    // Belongs to a junction that is not there, yet is converted all the same: 60.8 becomes 60.
    engine.m_dSecondaryDistance = 60.8;
    engine.m_bInTunnel = true;
    const DirectionInfo direction = MakeDirectionInfo(engine);
    EXPECT_TRUE(direction.primaryManeuver.valid);
    EXPECT_EQ(direction.primaryManeuver.type, Morva::Router::EManeuverType::Left);
    EXPECT_EQ(direction.primaryManeuver.nextRoadName, "Quai Antoine 1er");
    EXPECT_FALSE(direction.secondaryManeuver.valid);
    EXPECT_EQ(direction.secondaryManeuver.type, Morva::Router::EManeuverType::None);
    EXPECT_EQ(direction.distance, 140);
    EXPECT_EQ(direction.secondaryDistance, 60);
    EXPECT_TRUE(direction.isInTunnel);
}

TEST(GuidanceConversionsTest, ASignKeepsItsElementsInOrderWithEveryField)
{
    using Type = Navigation::CSignInfoElement;
    Navigation::CSignInfoElement route = Element(Type::RouteNumber, "D 6007", 3);
    // The shape and the colour are given as engine numbers; the expectations below tie 6 to
    // YellowRect and 1 to Black.
    route.m_numberFormat.m_eShape = static_cast<CRoadSignRule::ENumberShape>(6);
    route.m_numberFormat.m_strInsideNumber = "D 6007";
    route.m_numberFormat.m_eNumberColor = static_cast<::ESignColor>(1);
    Navigation::CSignInfoElement pictogram = Element(Type::Pictogram, "", 0);
    pictogram.m_ePictogram = Type::Airport;
    // The first three arguments are the text, background and border colours, each packed into one
    // 32-bit word. The elements include a line break and a pictogram without text, to show that
    // such elements are neither dropped nor merged.
    Navigation::CNaviSignInfo engine(0xff102030u, 0, 0x01000000u, 250.6, Library::LONGPOSITION(742783, 4373945),
                                     true,
                                     {Element(Type::ExitNumber, "58", 50), Element(Type::LineBreak, ""), route,
                                      pictogram, Element(Type::PlaceName, "Monaco", 83)},
                                     {}, Library::CIso("mco"));
    const NaviSignInfo sign = MakeNaviSignInfo(engine);
    // The lowest byte of the word becomes the first component and the highest byte the last:
    // 0xff102030 gives 0x30, 0x20, 0x10, 0xff. The border's 0x01000000 therefore has 1 in its last
    // component only.
    EXPECT_EQ(sign.textColor, (Morva::Color{0x30, 0x20, 0x10, 0xff}));
    EXPECT_EQ(sign.backgroundColor, Morva::Color{});
    EXPECT_EQ(sign.borderColor, (Morva::Color{0, 0, 0, 1}));
    EXPECT_EQ(sign.distance, 250u);
    // The engine position takes longitude first, in steps of 0.00001 degree, while GeoCoordinates
    // takes latitude first: (742783, 4373945) is 43.73945, 7.42783.
    EXPECT_EQ(sign.position, Morva::Position::GeoCoordinates(43.73945, 7.42783));
    EXPECT_TRUE(sign.isOnRoute);
    // The three-letter engine code "mco" comes out as the two-letter one.
    EXPECT_EQ(sign.countryIso, "mc");
    // The elements have the priorities 50, 0, 3, 0 and 83; the sign takes the largest, wherever it
    // stands in the list.
    EXPECT_EQ(sign.priority, 83u) << "its highest element's, without a junction picture";
    // An ASSERT, since the indexing below would read past the end of a shorter list.
    ASSERT_EQ(sign.elements.size(), 5u);
    const std::vector<std::string> texts = {sign.elements[0].text, sign.elements[1].text, sign.elements[2].text,
                                            sign.elements[3].text, sign.elements[4].text};
    EXPECT_EQ(texts, (std::vector<std::string>{"58", "", "D 6007", "", "Monaco"}));
    EXPECT_EQ(sign.elements[0].type, ESignElementType::ExitNumber);
    EXPECT_EQ(sign.elements[0].priority, 50u);
    EXPECT_EQ(sign.elements[1].type, ESignElementType::LineBreak);
    EXPECT_EQ(sign.elements[2].numberFormat.shape, ENumberShape::YellowRect);
    EXPECT_EQ(sign.elements[2].numberFormat.insideNumber, "D 6007");
    // Written in full because a global ESignColor exists as well; with the using directive above,
    // the bare name would be ambiguous.
    EXPECT_EQ(sign.elements[2].numberFormat.numberColor, Morva::Navigation::ESignColor::Black);
    EXPECT_EQ(sign.elements[3].pictogram, EPictogramType::Airport);
    EXPECT_EQ(sign.junctionInfo.turnDirection, EJunctionTurnDirection::None);
}

TEST(GuidanceConversionsTest, ASignWithAJunctionPictureHasPriorityZeroAndItsPicture)
{
    // Each field gets a value different from its neighbours', such as 3, 2 and 1 lanes, so that
    // two swapped fields would be noticed.
    Navigation::CJunctionViewInfo view;
    view.m_eBackground = Navigation::CJunctionViewInfo::Forest;
    view.m_eTurnDirection = Navigation::CJunctionViewInfo::Right;
    view.m_eTurnType = Navigation::CJunctionViewInfo::MotorwayExit;
    view.m_nFromLanes = 3;
    view.m_nToLanesLeft = 2;
    view.m_nToLanesRight = 1;
    view.m_bMirroring = true;
    // The only element has priority 90, yet the sign's priority has to be 0: with a junction
    // picture present the elements' priorities are not used.
    const Navigation::CNaviSignInfo engine(0, 0, 0, -3.0, Library::LONGPOSITION::Invalid, false,
                                           {Element(Navigation::CSignInfoElement::ExitName, "Nice", 90)}, view,
                                           Library::CIso("mco"));
    const NaviSignInfo sign = MakeNaviSignInfo(engine);
    EXPECT_EQ(sign.priority, 0u);
    // The sign's distance is unsigned, so negative values are clamped to 0 first. Converted modulo
    // 2^32, -3 would turn into 4294967293.
    EXPECT_EQ(sign.distance, 0u) << "behind the vehicle, not wrapped round";
    EXPECT_FALSE(sign.position.IsValidGeo());
    // A colour word of 0 stands for no colour, not for black.
    EXPECT_TRUE(Morva::IsNoColor(sign.textColor));
    EXPECT_EQ(sign.junctionInfo.background, EJunctionBackground::Forest);
    EXPECT_EQ(sign.junctionInfo.turnDirection, EJunctionTurnDirection::Right);
    EXPECT_EQ(sign.junctionInfo.turnType, EJunctionTurnType::MotorwayExit);
    EXPECT_EQ(sign.junctionInfo.fromLanesCount, 3);
    EXPECT_EQ(sign.junctionInfo.toLeftLanesCount, 2);
    EXPECT_EQ(sign.junctionInfo.toRightLanesCount, 1);
    EXPECT_TRUE(sign.junctionInfo.mirroring);
}

// An engine value without a public name is logged and becomes 0; the other fields convert as ever.
TEST(GuidanceConversionsTest, UnnamedEngineValuesAreLoggedAndBecomeZero)
{
    // Has to exist before the conversion runs, as the lines are logged during it.
    CLogCapture log;
    // The casts make enum values for which the conversion has no public name. The text "Menton"
    // and the priority 40 are ordinary, to show that one unknown value does not spoil the rest of
    // the element.
    Navigation::CSignInfoElement element = Element(static_cast<Navigation::CSignInfoElement::ESignElementType>(9),
                                                   "Menton", 40);
    element.m_ePictogram = static_cast<Navigation::CSignInfoElement::EPictogramType>(17);
    element.m_numberFormat.m_eShape = static_cast<CRoadSignRule::ENumberShape>(64);
    element.m_numberFormat.m_eNumberColor = static_cast<::ESignColor>(12);
    Navigation::CJunctionViewInfo view;
    view.m_eBackground = static_cast<Navigation::CJunctionViewInfo::EBackground>(3);
    view.m_eTurnDirection = static_cast<Navigation::CJunctionViewInfo::ETurnDirection>(3);
    view.m_eTurnType = static_cast<Navigation::CJunctionViewInfo::ETurnType>(6);
    const NaviSignInfo sign = MakeNaviSignInfo(
        Navigation::CNaviSignInfo(0, 0, 0, 10.0, Library::LONGPOSITION(1, 1), true, {element}, view, Library::CIso()));
    ASSERT_EQ(sign.elements.size(), 1u);
    // LineBreak is the type's zero value, so an element of unknown type turns into a line break
    // but keeps its text.
    EXPECT_EQ(sign.elements[0].type, ESignElementType::LineBreak);
    EXPECT_EQ(sign.elements[0].pictogram, EPictogramType::None);
    EXPECT_EQ(sign.elements[0].numberFormat.shape, ENumberShape::None);
    EXPECT_EQ(sign.elements[0].numberFormat.numberColor, Morva::Navigation::ESignColor::None);
    EXPECT_EQ(sign.elements[0].text, "Menton");
    EXPECT_EQ(sign.elements[0].priority, 40u);
    EXPECT_EQ(sign.junctionInfo.background, EJunctionBackground::None);
    EXPECT_EQ(sign.junctionInfo.turnDirection, EJunctionTurnDirection::None);
    EXPECT_EQ(sign.junctionInfo.turnType, EJunctionTurnType::None);
    const std::vector<std::string> logged = log.Lines();
    // One line for each of the seven unknown values. std::find compares whole lines, so level
    // letter, type label and number have to match to the character; the order of the lines and any
    // additional ones do not matter.
    for (const char* line : {"E Not implemented enum type: (ESignElementType)9",
                             "E Not implemented enum type: (EPictogramType)17",
                             "E Not implemented enum type: (ENumberShape)64",
                             "E Not implemented enum type: (ESignColor)12",
                             "E Not implemented enum type: (Navigation::CJunctionViewInfo::EBackground)3",
                             "E Not implemented enum type: (Navigation::ETurnDirection::EBackground)3",
                             "E Not implemented enum type: (Navigation::CJunctionViewInfo::ETurnType)6"})
        EXPECT_NE(std::find(logged.begin(), logged.end(), line), logged.end()) << line;
}

TEST(GuidanceConversionsTest, AnExitKeepsItsNameNumberAndPlace)
{
    Navigation::CHighwayExitInfo engine;
    // Longitude first, in steps of 0.00001 degree: 1154400 is 11.544 and 5003335 is 50.03335.
    engine.m_position = Library::LONGPOSITION(1154400, 5003335);
    // Just below 1205, so rounding instead of cutting off would show.
    engine.m_dDistance = 1204.99;
    engine.m_strExitName = "Bayreuth-Nord";
    engine.m_strExitNumber = "24";
    const HighwayExitInfo exit = MakeHighwayExitInfo(engine);
    EXPECT_EQ(exit.position, Morva::Position::GeoCoordinates(50.03335, 11.544));
    EXPECT_EQ(exit.distance, 1204);
    EXPECT_EQ(exit.exitName, "Bayreuth-Nord");
    EXPECT_EQ(exit.exitNumber, "24");
}
}  // namespace
