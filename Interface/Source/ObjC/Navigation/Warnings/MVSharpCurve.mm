#import "ObjC/Navigation/Warnings/MVSharpCurve.h"

#import "ObjC/Private/ValueClasses.h"

namespace
{
NSString* const kDirectionNames[] = {@"MVSharpCurveDirectionLeft", @"MVSharpCurveDirectionRight"};
}  // namespace

@implementation MVSharpCurve

- (instancetype)initWithTurnInfo:(const Morva::Navigation::TurnInfo&)turn
{
    if (!(self = [super initWithPosition:turn.position distance:turn.distance]))
        return nil;
    _angle = turn.angle;
    _speed = turn.speed;
    _direction =
        static_cast<MVSharpCurveDirection>(ObjCPrivate::KnownValue(turn.direction, MVSharpCurveDirectionRight));
    return self;
}

+ (NSString*)curveDirectionToString:(NSInteger)direction
{
    return ObjCPrivate::ValueName(kDirectionNames, direction, "MVSharpCurveDirection");
}

- (double)speed
{
    return _speed;
}

- (MVSharpCurveDirection)direction
{
    return _direction;
}

- (double)angle
{
    return _angle;
}

- (BOOL)isEqual:(id)other
{
    return [super isEqual:other] && _direction == [static_cast<MVSharpCurve*>(other) direction];
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"%@Speed: %0.3fkm/h\nDirection: %@\nAngle: %0.3f\n", [super debugDescription],
                                      _speed, [MVSharpCurve curveDirectionToString:_direction], _angle];
}

@end
