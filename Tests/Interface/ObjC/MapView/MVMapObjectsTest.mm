// The application's map object classes apart from a map view: what a new object holds and writes into its wrapped
// Morva:: object, the conversions of its setters (32-bit values, points to pixels, nil), equality and hashes, the
// names of the enumerations, a marker cluster's priority and refusals, and a picked speed camera.
#import "ObjC/MapView/Objects/MVMapCircle.h"
#import "ObjC/MapView/Objects/MVMapMarker.h"
#import "ObjC/MapView/Objects/MVMapMarkersCluster.h"
#import "ObjC/MapView/Objects/MVMapPolyline.h"
#import "ObjC/MapView/Objects/MVMapRoute.h"
#import "ObjC/MapView/Objects/MVMapRouteLabel.h"
#import "ObjC/Places/Values/MVRadarObject.h"
#import "ObjC/Private/UIColor+SDK.h"
#import "ObjC/Private/UIImage+SDK.h"
#import "UIKit/UIScreen.h"

#import <Foundation/NSArray.h>

#include "Support/Interface/Square.h"
#include "Support/ObjC/ObjCTest.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace
{
class MVMapObjectsTest : public MorvaTest::ObjCTest
{
protected:
    void TearDown() override
    {
        [[UIScreen mainScreen] setScale:1];
        ObjCTest::TearDown();
    }
};

MVGeoCoordinate* Coordinate(double latitude, double longitude)
{
    return [[[MVGeoCoordinate alloc] initWithLatitude:latitude longitude:longitude] autorelease];
}

// A picture of one opaque colour, at the scale.
UIImage* Picture(int side, std::uint8_t red, CGFloat scale = 1)
{
    UIImage* const image = [UIImage imageWithSdkImage:InterfaceTest::Square(side, {red, 0, 0, 255})];
    return [UIImage imageWithCGImage:[image CGImage] scale:scale orientation:UIImageOrientationUp];
}

MVMapMarker* Marker(UIImage* image = nil)
{
    return [[[MVMapMarker alloc] initWithCoordinate:Coordinate(43.7384, 7.4246) image:image] autorelease];
}

MVMapRouteLabel* Label(NSString* text)
{
    return [[[MVMapRouteLabel alloc] initWithText:text textStyle:nil placeOnRoute:nil] autorelease];
}

MVMapObjectTextStyle* Style(double fontSize)
{
    return [[[MVMapObjectTextStyle alloc] initWithFontSize:fontSize
                                                 fontStyle:MVMapObjectFontStyleBold
                                                 textColor:[UIColor blackColor]
                                                borderSize:1
                                               borderColor:nil] autorelease];
}

TEST_F(MVMapObjectsTest, NewObjectsHoldTheirDefaultsInTheirWrappedObjects)
{
    MVMapMarker* const marker = Marker();
    EXPECT_EQ(MVMapObjectTypeMarker, [marker mapObjectType]);
    EXPECT_EQ(MVViewObjectTypeMap, [marker baseType]);
    EXPECT_TRUE([marker visibility]);
    EXPECT_EQ(0, [marker zIndex]);
    EXPECT_EQ(0, [marker tag]);
    EXPECT_EQ(0.0, [marker minZoomLevel]);
    EXPECT_EQ(21.0, [marker maxZoomLevel]);
    EXPECT_TRUE(CGPointEqualToPoint(CGPointMake(0.5, 0.5), [marker anchorPosition]));
    const Morva::Map::MapMarker& wrapped = *[marker ptrMapMarker];
    EXPECT_EQ(0, wrapped.identifier);
    EXPECT_EQ(0.5f, wrapped.anchor.x);
    EXPECT_NEAR(43.7384, wrapped.coordinates.latitude, 1e-9);
    EXPECT_EQ(nullptr, wrapped.image);

    // A circle with no ring colour, the default fill.
    MVMapCircle* const circle = [[[MVMapCircle alloc] initWithGeoCenter:Coordinate(43.73, 7.42)
                                                                 radius:250] autorelease];
    EXPECT_EQ(1U, [circle lineWidth]);
    EXPECT_EQ(nil, [circle lineColor]);
    EXPECT_EQ((Morva::Color{200, 10, 21, 255}), [[circle fillColor] sdkColor]);

    // The corner radius reads 1 while the line holds 1.5, until it is set.
    MVMapPolyline* const line = [[[MVMapPolyline alloc]
        initWithCoordinates:[NSArray arrayWithObjects:Coordinate(43.73, 7.42), Coordinate(43.74, 7.43), nil]]
        autorelease];
    EXPECT_EQ(1U, [line cornerRadius]);
    EXPECT_EQ(1.5f, [line ptrMapPolyline]->cornerRadius);
    [line setCornerRadius:1];
    EXPECT_EQ(1.0f, [line ptrMapPolyline]->cornerRadius);
    EXPECT_EQ(3U, [line lineWidth]);
    EXPECT_TRUE([line hasBorders]);
    EXPECT_FALSE([line dashed]);
    EXPECT_EQ(2U, [line ptrMapPolyline]->vertices.size());

    // A route reports what its wrapped route holds.
    MVMapRoute* const route = [[[MVMapRoute alloc] initWithRoute:nil type:MVMapRouteTypeAlternative] autorelease];
    EXPECT_EQ(nullptr, [route mapRoute].route);
    EXPECT_EQ(Morva::Map::ERouteDisplay::Alternative, [route mapRoute].display);
    EXPECT_TRUE([route trafficVisible]);
    EXPECT_EQ((Morva::Color{200, 10, 21, 255}), [[route color] sdkColor]);

    // A label without a style takes the default one.
    MVMapRouteLabel* const label = Label(nil);
    EXPECT_EQ("", [label ptrMapRouteLabel]->text.text);
    EXPECT_EQ(12.0, [[label textStyle] fontSize]);
    EXPECT_EQ((Morva::Color{255, 255, 255, 255}), [label ptrMapRouteLabel]->text.style.borderColor);
}

// Made with a nil coordinate, a marker or a circle stands nowhere (a view refuses it), not at latitude and longitude 0.
TEST_F(MVMapObjectsTest, ANilCoordinateIsNone)
{
    for (MVMapObject* const none :
         {static_cast<MVMapObject*>([[[MVMapMarker alloc] initWithCoordinate:nil image:nil] autorelease]),
          static_cast<MVMapObject*>([[[MVMapCircle alloc] initWithGeoCenter:nil radius:250] autorelease])})
        EXPECT_EQ(Morva::Position::GeoCoordinates(), [none sdkMapObject]->coordinates)
            << [[none description] UTF8String];
}

TEST_F(MVMapObjectsTest, SettersConvertIntoTheWrappedObject)
{
    MVMapMarker* const marker = Marker();
    [marker setZIndex:(static_cast<NSInteger>(1) << 32) + 5];
    EXPECT_EQ(5, [marker ptrMapMarker]->zIndex);
    [marker setZIndex:-1];
    EXPECT_EQ(-1, [marker zIndex]);
    [marker setVisibility:NO];
    EXPECT_FALSE([marker ptrMapMarker]->visible);

    // Insets are points of the image: without one they are no pixels; with one of scale 2, rounded pixels, also
    // when the image comes after them.
    const UIEdgeInsets insets = UIEdgeInsetsMake(1.25, 2, 0.75, -1.25);
    [marker setClickableAreaInsets:insets];
    EXPECT_EQ((Morva::Rectangle<int>{0, 0, 0, 0}), [marker ptrMapMarker]->clickableInsets);
    [marker setImage:Picture(8, 255, 2)];
    EXPECT_EQ((Morva::Rectangle<int>{4, 3, -3, 2}), [marker ptrMapMarker]->clickableInsets);
    [marker setClickableAreaInsets:insets];
    EXPECT_EQ((Morva::Rectangle<int>{4, 3, -3, 2}), [marker ptrMapMarker]->clickableInsets);
    [marker setImage:nil];
    EXPECT_EQ(nullptr, [marker ptrMapMarker]->image);
    EXPECT_EQ((Morva::Rectangle<int>{0, 0, 0, 0}), [marker ptrMapMarker]->clickableInsets);

    MVMapPolyline* const line = [[[MVMapPolyline alloc] initWithCoordinates:nil] autorelease];
    EXPECT_EQ(0U, [line ptrMapPolyline]->vertices.size());
    [line setLineWidth:(static_cast<NSUInteger>(1) << 32) + 7];
    EXPECT_EQ(7.0f, [line ptrMapPolyline]->lineWidth);
    MVMapCircle* const circle = [[[MVMapCircle alloc] initWithGeoCenter:nil radius:10] autorelease];
    [circle setLineWidth:std::numeric_limits<NSUInteger>::max()];
    EXPECT_EQ(std::numeric_limits<std::int32_t>::max(), [circle ptrMapCircle]->lineWidth);
    [circle setLineColor:nil];
    EXPECT_EQ(Morva::Color{}, [circle ptrMapCircle]->lineColor);

    // Sizes are points of the main screen; a nil text is an empty one; a nil style writes sizes and colours of 0.
    [[UIScreen mainScreen] setScale:2];
    MVMapRouteLabel* const label = Label(@"12 min");
    [label setForcedSize:CGSizeMake(40.7, 10.2)];
    [label setMaxTextSize:CGSizeMake(100, 20.9)];
    EXPECT_EQ((Morva::Point2<int>{81, 20}), [label ptrMapRouteLabel]->forcedSize);
    EXPECT_EQ((Morva::Point2<int>{200, 41}), [label ptrMapRouteLabel]->maxTextSize);
    [label setText:nil];
    EXPECT_EQ("", [label ptrMapRouteLabel]->text.text);
    [label setTextStyle:nil];
    const Morva::Map::MapTextStyle& none = [label ptrMapRouteLabel]->text.style;
    EXPECT_EQ(0.0f, none.fontSize);
    EXPECT_EQ(0.0f, none.borderSize);
    EXPECT_EQ(Morva::Color{}, none.textColor);
    EXPECT_EQ(Morva::Color{}, none.borderColor);
    [label setTextStyle:Style(14)];
    EXPECT_EQ(Morva::Map::MapTextStyle::Bold, [label ptrMapRouteLabel]->text.style.fontStyle);
    EXPECT_EQ(14.0f, [label ptrMapRouteLabel]->text.style.fontSize);
}

TEST_F(MVMapObjectsTest, EqualityAndHashes)
{
    MVMapMarker* const red = Marker(Picture(6, 255));
    MVMapMarker* const samePixels = Marker(Picture(6, 255));
    MVMapMarker* const other = Marker(Picture(6, 10));
    MVMapMarker* const without = Marker();
    MVMapMarker* const raised = Marker(Picture(6, 255));
    [raised setZIndex:3];
    MVMapRouteLabel* const unnamed = Label(nil);
    MVMapRouteLabel* const unnamedToo = Label(nil);
    const struct
    {
        const char* what;
        id a;
        id b;
        bool equal;
    } cases[] = {
        {"images of the same pixels", red, samePixels, true},
        {"images of other pixels", red, other, false},
        {"an image and none", red, without, false},
        {"another z-index", red, raised, false},
        {"labels without a text", unnamed, unnamedToo, false},
        {"a marker and a circle", without, [[[MVMapCircle alloc] initWithGeoCenter:nil radius:1] autorelease], false},
        {"styles 1e-8 apart", Style(12), Style(12 + 1e-8), true},
        {"styles 1e-6 apart", Style(12), Style(12 + 1e-6), false},
        {"circles of a NaN radius", [[[MVMapCircle alloc] initWithGeoCenter:nil radius:std::nan("")] autorelease],
         [[[MVMapCircle alloc] initWithGeoCenter:nil radius:std::nan("")] autorelease], false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.equal, static_cast<bool>([c.a isEqual:c.b]));
        if (c.equal)
        {
            EXPECT_EQ([c.a hash], [c.b hash]);
        }
    }

    // The same object on a map is equal, and hashes alike, whatever its other values.
    [red ptrMapMarker]->identifier = 7;
    [raised ptrMapMarker]->identifier = 7;
    EXPECT_TRUE([red isEqual:raised]);
    EXPECT_EQ([red hash], [raised hash]);
    [unnamed ptrMapRouteLabel]->identifier = 4;
    [unnamedToo ptrMapRouteLabel]->identifier = 4;
    EXPECT_TRUE([unnamed isEqual:unnamedToo]);
}

TEST_F(MVMapObjectsTest, EnumerationsHaveTheirNames)
{
    EXPECT_EQ("MVMapObjectTypeMarker", MorvaTest::Text([MVMapObject mapTypeToString:MVMapObjectTypeMarker]));
    EXPECT_EQ("MVMapObjectTypeReserved", MorvaTest::Text([MVMapObject mapTypeToString:MVMapObjectTypeReserved]));
    EXPECT_EQ(nil, [MVMapObject mapTypeToString:static_cast<MVMapObjectType>(11)]);
    EXPECT_EQ("MVMapRouteTypeCustom", MorvaTest::Text([MVMapRoute routeTypeToString:MVMapRouteTypeCustom]));
    EXPECT_EQ(nil, [MVMapRoute routeTypeToString:static_cast<MVMapRouteType>(-1)]);
    EXPECT_EQ(Morva::Map::ERouteDisplay::Primary,
              [MVMapRoute mapRouteTypeToSdkRouteType:static_cast<MVMapRouteType>(9)]);
    EXPECT_EQ("MVMapObjectFontStyleItalic",
              MorvaTest::Text([MVMapObjectTextStyle stringFromFontStyle:MVMapObjectFontStyleItalic]));
    EXPECT_EQ(nil, [MVMapObjectTextStyle stringFromFontStyle:static_cast<MVMapObjectFontStyle>(3)]);
    EXPECT_EQ(Morva::Map::MapTextStyle::Bold,
              [MVMapRouteLabel sdkFontStyleFromStyle:static_cast<MVMapObjectFontStyle>(7)]);
}

// The layer's priority is the low 32 bits of the truncated product with 4294967295; a marker joins only once it is
// on a view; a label read from a Morva:: one needs its route.
TEST_F(MVMapObjectsTest, ClustersAndLabelsRefuseWhatTheyCannotHold)
{
    MVMapMarkersCluster* const cluster = [[[MVMapMarkersCluster alloc] init] autorelease];
    EXPECT_TRUE([cluster detectVehicleCollision]);
    const struct
    {
        double priority;
        std::uint32_t layer;
    } priorities[] = {{0.0, 0u},          {0.5, 2147483647u}, {1.0, 4294967295u},
                      {1.5, 2147483646u}, {std::nan(""), 0u}, {1e300, 0u}};
    for (const auto& p : priorities)
    {
        [cluster setPriority:p.priority];
        EXPECT_EQ(p.layer, [cluster sdkCluster]->priority) << p.priority;
    }

    const MorvaTest::Raised raised = MorvaTest::CatchRaised([&] { [cluster addMapMarker:Marker()]; });
    EXPECT_EQ("NSInternalInconsistencyException", raised.name);
    EXPECT_EQ("MVMapMarker must be added to MVMapView instance before adding to MVMapMarkersCluster!", raised.reason);
    EXPECT_TRUE([cluster sdkCluster]->markerIdentifiers.empty());
    EXPECT_FALSE([cluster removeMapMarker:Marker()]);

    const auto alone = std::make_shared<Morva::Map::MapSmartLabel>(nullptr, Morva::Position::GeoCoordinates{});
    EXPECT_EQ("NSInvalidArgumentException",
              MorvaTest::CatchRaised([&] { [[MVMapRouteLabel alloc] initWithSdkRouteLabel:alone]; }).name);
}

TEST_F(MVMapObjectsTest, APickedSpeedCameraKeepsItsKindAndId)
{
    using Morva::Navigation::ERadarType;
    const Morva::Places::SpeedCamObject camera({43.75815, 7.47251}, 4711, ERadarType::RadarStaticRedLight);
    MVRadarObject* const picked = [[[MVRadarObject alloc] initWithSdkRadarObject:camera] autorelease];
    EXPECT_EQ(MvProxyObjectTypeRadar, [picked type]);
    EXPECT_EQ(MVRadarTypeRadarStaticRedLight, [picked radarType]);
    EXPECT_EQ(4711, [picked radarId]);
    EXPECT_NEAR(43.75815, [[picked coordinate] latitude], 1e-9);
    EXPECT_EQ("\nCoordinate: {" + MorvaTest::Text([[picked coordinate] debugDescription]) +
                  "}\nId: 4711\nRadarType: MVRadarTypeRadarStaticRedLight\n",
              MorvaTest::Text([picked debugDescription]));

    // A camera of no kind is an unspecified one, and without a position it has no coordinate.
    const Morva::Places::SpeedCamObject unknown({}, 1, ERadarType::None);
    MVRadarObject* const none = [[[MVRadarObject alloc] initWithSdkRadarObject:unknown] autorelease];
    EXPECT_EQ(MVRadarTypeUnspecified, [none radarType]);
    EXPECT_EQ(nil, [none coordinate]);
}
}  // namespace
