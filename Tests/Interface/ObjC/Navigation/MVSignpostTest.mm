#import "ObjC/Navigation/Guidance/MVSignpost.h"
#import "ObjC/Navigation/Guidance/MVTunnelData.h"

#import <Foundation/NSString.h>

#include "Support/ObjC/ObjCTest.h"

#include <string>

namespace
{
using Morva::Navigation::EJunctionTurnType;
using Morva::Navigation::ENumberShape;
using Morva::Navigation::EPictogramType;
using Morva::Navigation::ESignColor;
using Morva::Navigation::ESignElementType;
using Morva::Navigation::NaviSignInfo;
using MorvaTest::Text;

class MVSignpostTest : public MorvaTest::ObjCTest
{
};

NaviSignInfo::SignElement Element(ESignElementType type, const std::string& text, int pictogram = 0)
{
    NaviSignInfo::SignElement element;
    element.type = type;
    element.text = text;
    element.pictogram = static_cast<EPictogramType>(pictogram);
    element.priority = 3;
    element.numberFormat = {ENumberShape::BlueRect, "A8", ESignColor::White};
    return element;
}

MVSignpostElement* Made(const NaviSignInfo::SignElement& element)
{
    return [[[MVSignpostElement alloc] initWithSignpostElement:element] autorelease];
}

MVJunctionInfo* Made(const NaviSignInfo::JunctionView& junction)
{
    return [[[MVJunctionInfo alloc] initWithJunction:junction] autorelease];
}

TEST_F(MVSignpostTest, ATunnelsDistanceCountsOnlyInTheTunnel)
{
    MVTunnelData* const outside = [[[MVTunnelData alloc] initWithIsInTunnel:NO remainingDistance:500] autorelease];
    EXPECT_EQ([outside remainingTunnelDistance], 0u);
    MVTunnelData* const inside = [[[MVTunnelData alloc] initWithIsInTunnel:YES remainingDistance:500] autorelease];
    EXPECT_EQ([inside remainingTunnelDistance], 500u);
    EXPECT_EQ(Text([inside debugDescription]), "\nInTunnel 1\nRemainingTunnelDistance: 500m");
}

// Only a route number has a shield; a type or pictogram beyond its enumeration is 0, the rest of the element kept.
TEST_F(MVSignpostTest, ElementsKeepWhatTheirTypeHas)
{
    MVSignpostElement* const number = Made(Element(ESignElementType::RouteNumber, "A8"));
    EXPECT_EQ([number type], MVSignpostElementRouteNumber);
    ASSERT_NE([number numberFormat], nil);
    EXPECT_EQ([[number numberFormat] shape], static_cast<NSInteger>(ENumberShape::BlueRect));
    EXPECT_EQ(Text([[number numberFormat] insideNumber]), "A8");
    EXPECT_EQ([[number numberFormat] numberColor], static_cast<NSInteger>(ESignColor::White));
    EXPECT_EQ([number priority], 3);

    EXPECT_EQ([Made(Element(ESignElementType::StreetName, "Avenue")) numberFormat], nil);
    MVSignpostElement* const airport = Made(Element(ESignElementType::Pictogram, "Nice", 17));
    EXPECT_EQ([airport pictogram], MVSignpostElementPictogramNone);
    EXPECT_EQ([airport type], MVSignpostElementPictogram);
    EXPECT_EQ(Text([airport text]), "Nice");
    MVSignpostElement* const unknown = Made(Element(static_cast<ESignElementType>(8), "?", 1));
    EXPECT_EQ([unknown type], MVSignpostElementLineBreak);
    EXPECT_EQ([unknown numberFormat], nil);
    EXPECT_EQ([unknown pictogram], MVSignpostElementPictogramAirport);
    EXPECT_EQ(Text([airport debugDescription]),
              "\nType: MVSignpostElementPictogram\nPictogram: MVSignpostElementPictogramNone\nText: Nice\n");

    NaviSignInfo::RouteNumberFormat odd{static_cast<ENumberShape>(64), "\xc3", static_cast<ESignColor>(12)};
    MVRouteNumberFormat* format = [[[MVRouteNumberFormat alloc] initWithRouteNumberFormat:odd] autorelease];
    EXPECT_EQ([format shape], 0);
    EXPECT_EQ([format numberColor], 0);
    EXPECT_EQ([format insideNumber], nil);
    odd.shape = ENumberShape::USAShield;
    odd.numberColor = ESignColor::Brown;
    format = [[[MVRouteNumberFormat alloc] initWithRouteNumberFormat:odd] autorelease];
    EXPECT_EQ([format shape], 63);
    EXPECT_EQ([format numberColor], 11);
}

TEST_F(MVSignpostTest, JunctionPicturesAreEqualByTheirValues)
{
    NaviSignInfo::JunctionView view;
    view.background = Morva::Navigation::EJunctionBackground::Forest;
    view.turnType = EJunctionTurnType::RoadBifurcation;
    view.turnDirection = Morva::Navigation::EJunctionTurnDirection::Right;
    view.fromLanesCount = 3;
    view.toLeftLanesCount = 2;
    view.toRightLanesCount = 1;
    MVJunctionInfo* const junction = Made(view);
    EXPECT_TRUE([junction isEqual:Made(view)]);
    EXPECT_EQ([junction hash], [Made(view) hash]);
    EXPECT_FALSE([junction isEqual:@"junction"]);
    view.mirroring = true;
    EXPECT_FALSE([junction isEqual:Made(view)]);
    EXPECT_EQ(Text([junction debugDescription]),
              "Background: MVJunctionBackgroundForest\nTurnType: MVJunctionTurnTypeRoadBifurcation\n"
              "TurnDir: MVJunctionTurnDirectionRight\nFromLaneCount: 3\nToLeftLaneCount: 2\nToRightLaneCount: 1\n"
              "Mirroring: 0\n");
    EXPECT_EQ(Text([MVJunctionInfo junctionTurnTypeToString:4]), "MVJunctionTurnTypeRoadBifurcation");
    EXPECT_EQ(Text([MVJunctionInfo junctionTurnTypeToString:6]), "Unknown MVJunctionTurnType 6");

    view.turnType = static_cast<EJunctionTurnType>(6);
    view.background = static_cast<Morva::Navigation::EJunctionBackground>(-1);
    EXPECT_EQ([Made(view) turnType], MVJunctionTurnTypeNone);
    EXPECT_EQ([Made(view) background], MVJunctionBackgroundNone);
}

TEST_F(MVSignpostTest, ASignpostCarriesItsColoursElementsAndPicture)
{
    NaviSignInfo sign;
    sign.textColor = {255, 255, 255, 255};
    sign.backgroundColor = {0, 51, 153, 255};
    sign.distance = 420;
    sign.position = Morva::Position::GeoCoordinates(43.74, 7.43);
    sign.isOnRoute = true;
    sign.elements = {Element(ESignElementType::RouteNumber, "A8"), Element(ESignElementType::PlaceName, "Nice")};
    sign.junctionInfo.turnType = EJunctionTurnType::MotorwayBifurcation;
    sign.priority = 7;
    sign.countryIso = "FR";
    MVSignpost* const signpost = [[[MVSignpost alloc] initWithSignpostInfo:sign] autorelease];
    EXPECT_TRUE([[signpost backgroundColor] isEqual:[UIColor colorWithRed:0.0 green:0.2 blue:0.6 alpha:1.0]]);
    EXPECT_NE([signpost textColor], nil);
    EXPECT_EQ([signpost borderColor], nil);
    EXPECT_EQ([signpost distance], 420u);
    EXPECT_EQ([[signpost position] longitude], 7.43);
    EXPECT_TRUE([signpost isOnRoute]);
    EXPECT_EQ([signpost priority], 7);
    ASSERT_EQ([[signpost elements] count], 2u);
    EXPECT_EQ(Text([[[signpost elements] objectAtIndex:1] text]), "Nice");
    EXPECT_EQ([signpost junctionInfo], nil);  // a turn, but no lanes from

    sign.junctionInfo.fromLanesCount = 2;
    sign.elements.clear();
    MVSignpost* const pictured = [[[MVSignpost alloc] initWithSignpostInfo:sign] autorelease];
    EXPECT_EQ([[pictured junctionInfo] turnType], MVJunctionTurnTypeMotorwayBifurcation);
    EXPECT_EQ([[pictured elements] count], 0u);
    const std::string description = Text([signpost debugDescription]);
    EXPECT_NE(description.find("\nDistance: 420m\nPosition: {\nLatitude: 43.740000"), std::string::npos) << description;
    EXPECT_NE(description.find("IsOnRoute: 1\nElements {(\n\nType: MVSignpostElementRouteNumber\n"), std::string::npos)
        << description;
    EXPECT_NE(description.find("\nJunctionView {(null)}\n"), std::string::npos) << description;
}
}  // namespace
