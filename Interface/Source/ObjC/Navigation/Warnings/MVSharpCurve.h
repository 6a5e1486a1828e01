#pragma once

// The next dangerous curve ahead, or the one the vehicle is in: the speed advised, the side it bends to, its angle.
// Immutable; any thread. Equal at equal positions bending the same way.

#import "ObjC/Navigation/Warnings/MVWarning.h"

#include "Core/Navigation/WarningResults.h"

typedef NS_ENUM(NSInteger, MVSharpCurveDirection) {
    MVSharpCurveDirectionLeft = 0,
    MVSharpCurveDirectionRight = 1,
};

@interface MVSharpCurve : MVWarning
{
    double _speed;
    MVSharpCurveDirection _direction;
    double _angle;
}

// A direction beyond the enumeration is left.
- (instancetype)initWithTurnInfo:(const Morva::Navigation::TurnInfo&)turn;
// The constant's name; "Unknown MVSharpCurveDirection <value>" beyond them.
+ (NSString*)curveDirectionToString:(NSInteger)direction;
// km/h.
- (double)speed;
- (MVSharpCurveDirection)direction;
// Degrees.
- (double)angle;
@end
