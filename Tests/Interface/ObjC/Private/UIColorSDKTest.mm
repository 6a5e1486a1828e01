#import "ObjC/Private/UIColor+SDK.h"

#import "UIKit/UIImage.h"

#include "Support/ObjC/ObjCTest.h"

#include <limits>
#include <ostream>

namespace Morva
{
// How gtest prints a colour.
std::ostream& operator<<(std::ostream& out, const Color& color)
{
    return out << '(' << int{color.red} << ", " << int{color.green} << ", " << int{color.blue} << ", "
               << int{color.alpha} << ')';
}
}  // namespace Morva

namespace
{
class UIColorSDKTest : public MorvaTest::ObjCTest
{
};

// Four zero bytes are no colour, nil; any other bytes a colour of those bytes / 255, which comes back as they were.
TEST_F(UIColorSDKTest, BytesBecomeAColourAndComeBackOrNoColourBecomesNil)
{
    struct Case
    {
        const char* what;
        Morva::Color color;
    };
    const Case cases[] = {
        {"alpha alone", {0, 0, 0, 1}},
        {"red alone, transparent", {1, 0, 0, 0}},
        {"the default map object colour", Morva::Map::DefaultMapObjectColor},
        {"opaque white", {255, 255, 255, 255}},
        {"each byte apart", {17, 128, 254, 127}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        UIColor* color = [UIColor colorWithSdkColor:each.color];
        ASSERT_NE(nil, color);
        CGFloat red = 0, green = 0, blue = 0, alpha = 0;
        ASSERT_TRUE([color getRed:&red green:&green blue:&blue alpha:&alpha]);
        EXPECT_EQ(each.color.red / 255.0, red);
        EXPECT_EQ(each.color.alpha / 255.0, alpha);
        EXPECT_EQ(each.color, [color sdkColor]);
    }
    EXPECT_EQ(nil, [UIColor colorWithSdkColor:Morva::Color()]);
}

// Each component × 255 truncated toward zero, so that 0.5 gives 127; outside 0 to 1 held to the nearest end;
// no components (a pattern) give no colour, as nil does on the way in.
TEST_F(UIColorSDKTest, ComponentsBecomeTruncatedBytesHeldTo0To255)
{
    constexpr CGFloat nan = std::numeric_limits<CGFloat>::quiet_NaN();
    struct Case
    {
        const char* what;
        CGFloat red, green, blue, alpha;
        Morva::Color color;
    };
    const Case cases[] = {
        {"halves", 0.5, 0.5, 0.5, 0.5, {127, 127, 127, 127}},
        {"ends", 0, 1, 0, 1, {0, 255, 0, 255}},
        {"just below a step", 0.999, 0.0039, 0.004, 1, {254, 0, 1, 255}},
        {"beyond the ends", -0.5, 1.5, 2.0, 1, {0, 255, 255, 255}},
        {"no number", nan, 0, 0, 1, {0, 0, 0, 255}},
        {"black and clear: no colour", 0, 0, 0, 0, {0, 0, 0, 0}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(each.color, [[UIColor colorWithRed:each.red green:each.green blue:each.blue alpha:each.alpha] sdkColor]);
    }
    UIImage* image = [[[UIImage alloc] init] autorelease];
    EXPECT_EQ((Morva::Color{}), [[UIColor colorWithPatternImage:image] sdkColor]);
}
}  // namespace
