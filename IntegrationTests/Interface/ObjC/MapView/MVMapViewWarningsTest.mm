// The warnings an Objective-C map view draws by itself while navigation runs, over the engine with Monaco and
// navigation: the next speed limit's sign in the view's display units, drawn again when the units change, and when
// its layer category is shown again after being hidden.
#import "Interface/ObjC/MapView/MVMapViewFixture.h"

#import "ObjC/MapView/MVMapView+Skins.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSValue.h>

#include "Support/ObjC/ObjCTest.h"

#include <string>
#include <vector>

namespace
{
using Texts = std::vector<std::string>;

constexpr double kLatitude = 43.7384;
constexpr double kLongitude = 7.4246;

class MVMapViewWarningsTest : public InterfaceTest::MVMapViewFixture
{
protected:
    MVMapViewWarningsTest() : MVMapViewFixture(true) {}

    void SetUp() override
    {
        MVMapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        UseFrameworkBundle();
        MVGeoCoordinate* const monaco =
            [[[MVGeoCoordinate alloc] initWithLatitude:kLatitude longitude:kLongitude] autorelease];
        m_view = MakeView([[MVMapView alloc] initWithFrame:kFrame geoCenter:monaco rotation:0 zoom:16 tilt:0]);
        ASSERT_NE(nullptr, LoadedWarningIcons());
    }

    void ShowSpeedLimits(BOOL visible)
    {
        [m_view setVisibility:visible
            forMapLayerCategories:[NSArray arrayWithObject:[NSNumber
                                                               numberWithInteger:MVMapLayerCategorySpeedLimitWarning]]];
    }
    Texts Signs()
    {
        Advance(kFrameStep);
        return m_engine.MarkerTexts();
    }

    MVMapView* m_view = nil;
};

// A 30 mph limit reads 30 in miles and 48 in kilometres, at once when the units change; a sign hidden and shown
// again shows the last limit.
TEST_F(MVMapViewWarningsTest, TheSpeedLimitSignIsInTheViewsUnits)
{
    [m_view setDisplayUnits:MVMapDisplayUnitsMiles];
    m_engine.PublishSpeedLimit(30 * 0.44704, kLatitude, kLongitude);
    EXPECT_EQ(Signs(), Texts{"30"});
    [m_view setDisplayUnits:MVMapDisplayUnitsKilometers];
    EXPECT_EQ(Signs(), Texts{"48"});
    ShowSpeedLimits(NO);
    EXPECT_EQ(Signs(), Texts{});
    ShowSpeedLimits(YES);
    EXPECT_EQ(Signs(), Texts{"48"});
}
}  // namespace
