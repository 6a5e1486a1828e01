#import "ObjC/Navigation/Guidance/MVRouteNumberFormat.h"

#import "ObjC/Private/ValueClasses.h"

namespace
{
constexpr NSInteger kLastShape = static_cast<NSInteger>(Morva::Navigation::ENumberShape::USAShield);
constexpr NSInteger kLastColor = static_cast<NSInteger>(Morva::Navigation::ESignColor::Brown);
}  // namespace

@implementation MVRouteNumberFormat

- (instancetype)initWithRouteNumberFormat:(const Morva::Navigation::NaviSignInfo::RouteNumberFormat&)format
{
    if (!(self = [super init]))
        return nil;
    _shape = ObjCPrivate::KnownValue(format.shape, kLastShape);
    _insideNumber = [[NSString alloc] initWithUTF8String:format.insideNumber.c_str()];
    _numberColor = ObjCPrivate::KnownValue(format.numberColor, kLastColor);
    return self;
}

- (void)dealloc
{
    [_insideNumber release];
    [super dealloc];
}

- (NSInteger)shape
{
    return _shape;
}

- (NSString*)insideNumber
{
    return _insideNumber;
}

- (NSInteger)numberColor
{
    return _numberColor;
}

@end
