// The look of the map view over the engine: the skins it may use and the active ones, the layer categories and the
// view's own warning markers switched in order up to the first that has none, and the markers' pictures read once
// from the framework's bundle for every view of the process, again once the last view has gone.
#import "Interface/ObjC/MapView/MVMapViewFixture.h"

#import "ObjC/MapView/Internal/MVMapViewInternal.h"
#import "ObjC/MapView/MVMapView+Skins.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSString.h>
#import <Foundation/NSValue.h>

#include "Core/Navigation/WarningResults.h"

#include "Support/ObjC/ObjCTest.h"

#include <string>

namespace
{
class MVMapViewSkinsTest : public InterfaceTest::MVMapViewFixture
{
protected:
    void SetUp() override
    {
        MVMapViewFixture::SetUp();
        if (!HasFatalFailure())
        {
            MVGeoCoordinate* const monaco = [[[MVGeoCoordinate alloc] initWithLatitude:43.7384
                                                                              longitude:7.4246] autorelease];
            m_view = MakeView([[MVMapView alloc] initWithFrame:kFrame geoCenter:monaco rotation:0 zoom:16 tilt:0]);
        }
    }

    static NSArray* Categories(std::initializer_list<NSInteger> values)
    {
        NSMutableArray* const numbers = [NSMutableArray array];
        for (const NSInteger value : values)
            [numbers addObject:[NSNumber numberWithInteger:value]];
        return numbers;
    }

    MVMapView* m_view = nil;
};

// What setActiveSkins: set leads what activeSkins answers at once (the skin manager adds the skins it builds on): the
// getter waits for the queued change.
TEST_F(MVMapViewSkinsTest, AnswersTheActiveSkinsItWasGiven)
{
    NSArray* const available = [m_view availableSkins];
    ASSERT_GT([available count], 0U);
    NSArray* const wanted = [NSArray arrayWithObject:[available lastObject]];
    [m_view setActiveSkins:wanted];
    NSArray* const active = [m_view activeSkins];
    ASSERT_GT([active count], 0U);
    EXPECT_EQ(MorvaTest::Text([wanted objectAtIndex:0]), MorvaTest::Text([active objectAtIndex:0]))
        << MorvaTest::Text([active description]);
}

// The categories before one without a layer are applied; that one raises, and those after it are not reached.
TEST_F(MVMapViewSkinsTest, RaisesForACategoryWithoutALayer)
{
    const MorvaTest::Raised raised = MorvaTest::CatchRaised(
        [&] { [m_view setVisibility:NO forMapLayerCategories:Categories({MVMapLayerCategoryRoads, 99, 13})]; });
    EXPECT_EQ("NSInternalInconsistencyException", raised.name);
    EXPECT_EQ("Unhandled MVMapLayerCategory value - 99", raised.reason);
    EXPECT_EQ("", MorvaTest::CatchRaised([&] { [m_view setVisibility:YES forMapLayerCategories:[NSArray array]]; })
                      .name);
    EXPECT_EQ("NSInternalInconsistencyException",
              MorvaTest::CatchRaised([&] { [m_view setVisibility:YES forMapLayerCategories:Categories({-1})]; }).name);
    // The view's own warning markers follow the layers; none after them.
    EXPECT_EQ("", MorvaTest::CatchRaised(
                      [&]
                      {
                          [m_view setVisibility:NO
                              forMapLayerCategories:Categories({MVMapLayerCategorySpeedLimitWarning,
                                                                MVMapLayerCategorySpeedCameraWarning,
                                                                MVMapLayerCategoryTurnWarnings})];
                      })
                      .name);
    EXPECT_EQ("Unhandled MVMapLayerCategory value - 23",
              MorvaTest::CatchRaised([&] { [m_view setVisibility:YES forMapLayerCategories:Categories({23})]; })
                  .reason);
}

// The first view of the process reads the pictures, a second shares them; a missing one is no picture under its
// kind, the others keep theirs; once the last view has gone, the next reads them again.
TEST_F(MVMapViewSkinsTest, ViewsShareTheWarningPicturesOfTheBundle)
{
    UseFrameworkBundle();
    ReleaseView(m_view);
    ASSERT_EQ(nullptr, [MVMapView warningIcons]);

    MVGeoCoordinate* const monaco = [[[MVGeoCoordinate alloc] initWithLatitude:43.7384 longitude:7.4246] autorelease];
    MVMapView* const first = MakeView([[MVMapView alloc] initWithFrame:kFrame geoCenter:monaco rotation:0 zoom:16
                                                                  tilt:0]);
    MVMapView* const second = MakeView([[MVMapView alloc] initWithFrame:kFrame geoCenter:monaco rotation:0 zoom:16
                                                                   tilt:0]);
    const std::shared_ptr<const MVWarningIcons> icons = LoadedWarningIcons();
    ASSERT_NE(nullptr, icons);
    EXPECT_EQ(icons, [MVMapView warningIcons]);
    ASSERT_NE(nullptr, icons->map.turn);
    EXPECT_EQ(2, icons->map.turn->width);
    ASSERT_NE(nullptr, icons->map.speedLimitChange);
    EXPECT_EQ(6, icons->map.speedLimitChange->width);
    using Morva::Navigation::ERadarType;
    EXPECT_EQ(30U, icons->radar.images.size());
    EXPECT_EQ(nullptr, icons->radar.images.at(ERadarType::Police));
    ASSERT_NE(nullptr, icons->radar.images.at(ERadarType::Unspecified));
    EXPECT_EQ(icons->radar.images.at(ERadarType::RadarStaticSpeed), icons->radar.images.at(ERadarType::Unspecified));
    EXPECT_EQ(icons->radar.images.at(ERadarType::WeightCheck), icons->radar.images.at(ERadarType::WeightCheckMobile));
    EXPECT_EQ(0U, icons->radar.images.count(ERadarType::PolicePatrol));
    EXPECT_EQ(0.5f, icons->radar.anchor.x);
    Advance(kFrameStep);

    ReleaseView(first);
    EXPECT_EQ(icons, [MVMapView warningIcons]);
    ReleaseView(second);
    EXPECT_EQ(nullptr, [MVMapView warningIcons]);
    m_view = MakeView([[MVMapView alloc] initWithFrame:kFrame geoCenter:monaco rotation:0 zoom:16 tilt:0]);
    EXPECT_NE(nullptr, [MVMapView warningIcons]);
    EXPECT_NE(icons, [MVMapView warningIcons]);
}

// Hiding the roads changes the picture; showing them again brings it back.
TEST_F(MVMapViewSkinsTest, HidesAndShowsTheLayersOfACategory)
{
    [m_view setRenderEnabled:YES];
    Advance(std::chrono::milliseconds(1000));
    const MorvaTest::CPicture withRoads = PresentedFrame(m_view);
    [m_view setVisibility:NO forMapLayerCategories:Categories({MVMapLayerCategoryRoads})];
    Advance(kFrameStep * 3);
    const MorvaTest::CPicture withoutRoads = PresentedFrame(m_view);
    ASSERT_EQ(withRoads.m_vecPixels.size(), withoutRoads.m_vecPixels.size());
    EXPECT_NE(withRoads.m_vecPixels, withoutRoads.m_vecPixels);
    [m_view setVisibility:YES forMapLayerCategories:Categories({MVMapLayerCategoryRoads})];
    Advance(kFrameStep * 3);
    EXPECT_EQ(withRoads.m_vecPixels, PresentedFrame(m_view).m_vecPixels);
}
}  // namespace
