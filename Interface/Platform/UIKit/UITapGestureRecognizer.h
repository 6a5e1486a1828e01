#pragma once

#import "UIKit/UIGestureRecognizer.h"

// A tap (UIKit/UIGestureRecognizer.h says how it is driven): recognized by setting the ended state, without began.
@interface UITapGestureRecognizer : UIGestureRecognizer
{
    NSUInteger _numberOfTapsRequired;
    NSUInteger _numberOfTouchesRequired;
}

// 1 and 1 until set.
- (NSUInteger)numberOfTapsRequired;
- (void)setNumberOfTapsRequired:(NSUInteger)count;
- (NSUInteger)numberOfTouchesRequired;
- (void)setNumberOfTouchesRequired:(NSUInteger)count;
@end
