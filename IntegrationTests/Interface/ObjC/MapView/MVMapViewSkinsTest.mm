// The look of the map view over the engine: the skins it may use and the active ones, and the layer categories
// switched in order up to the first that has no layer.
#import "Interface/ObjC/MapView/MVMapViewFixture.h"

#import "ObjC/MapView/MVMapView+Skins.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSValue.h>

#include "Support/ObjC/ObjCTest.h"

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
