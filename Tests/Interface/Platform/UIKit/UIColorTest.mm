#import "UIKit/UIColor.h"
#import "UIKit/UIImage.h"

#include "Support/ObjC/ObjCTest.h"

namespace
{
class UIColorTest : public MorvaTest::ObjCTest
{
};

TEST_F(UIColorTest, GivesItsComponentsAsMadeAndNoneOfAPattern)
{
    UIColor* color = [UIColor colorWithRed:0.25 green:1.5 blue:-0.5 alpha:1];
    CGFloat red = 0, green = 0, blue = 0, alpha = 0;
    ASSERT_TRUE([color getRed:&red green:&green blue:&blue alpha:&alpha]);
    EXPECT_EQ(0.25, red);
    EXPECT_EQ(1.5, green);
    EXPECT_EQ(-0.5, blue);
    EXPECT_EQ(1.0, alpha);
    CGFloat onlyAlpha = 0;
    EXPECT_TRUE([color getRed:nullptr green:nullptr blue:nullptr alpha:&onlyAlpha]);
    EXPECT_EQ(1.0, onlyAlpha);

    UIColor* pattern = [UIColor colorWithPatternImage:[[[UIImage alloc] init] autorelease]];
    red = 7;
    EXPECT_FALSE([pattern getRed:&red green:&green blue:&blue alpha:&alpha]);
    EXPECT_EQ(7.0, red);
    EXPECT_EQ(nil, [UIColor colorWithPatternImage:nil]);
}

TEST_F(UIColorTest, EqualsAColourOfTheSameComponents)
{
    UIColor* color = [UIColor colorWithRed:0.1 green:0.2 blue:0.3 alpha:0.4];
    EXPECT_TRUE([color isEqual:[UIColor colorWithRed:0.1 green:0.2 blue:0.3 alpha:0.4]]);
    EXPECT_EQ([color hash], [[UIColor colorWithRed:0.1 green:0.2 blue:0.3 alpha:0.4] hash]);
    EXPECT_FALSE([color isEqual:[UIColor colorWithRed:0.1 green:0.2 blue:0.3 alpha:0.5]]);
    EXPECT_FALSE([color isEqual:nil]);
    EXPECT_FALSE([color isEqual:@"red"]);
}
}  // namespace
