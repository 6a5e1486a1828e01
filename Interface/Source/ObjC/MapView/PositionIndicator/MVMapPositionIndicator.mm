#import "ObjC/MapView/PositionIndicator/MVMapPositionIndicator.h"

#import "ObjC/Private/UIColor+SDK.h"

namespace
{
using Morva::Map::EPositionIndicatorRotation;
using Morva::Map::EPositionIndicatorType;
}  // namespace

@interface MVMapPositionIndicator ()
// Null before the view is set up and once it is released, and until the engine's view is ready.
- (Morva::Map::PositionIndicator*)sdkIndicator;
@end

@implementation MVMapPositionIndicator

- (Morva::Map::MapView*)sdkMapView
{
    return _sdkMapView;
}

- (void)setSdkMapView:(Morva::Map::MapView*)mapView
{
    _sdkMapView = mapView;
}

- (Morva::Map::PositionIndicator*)sdkIndicator
{
    return _sdkMapView != nullptr ? _sdkMapView->GetPositionIndicator() : nullptr;
}

- (BOOL)visible
{
    Morva::Map::PositionIndicator* const indicator = [self sdkIndicator];
    return indicator != nullptr && indicator->GetVisible();
}

- (void)setVisible:(BOOL)visible
{
    if (Morva::Map::PositionIndicator* const indicator = [self sdkIndicator])
        indicator->SetVisible(visible);
}

- (BOOL)accuracyIndicatorVisible
{
    Morva::Map::PositionIndicator* const indicator = [self sdkIndicator];
    return indicator != nullptr && indicator->GetAccuracyIndicatorVisible();
}

- (void)setAccuracyIndicatorVisible:(BOOL)visible
{
    if (Morva::Map::PositionIndicator* const indicator = [self sdkIndicator])
        indicator->SetAccuracyIndicatorVisible(visible);
}

- (UIColor*)accuracyIndicatorColor
{
    Morva::Map::PositionIndicator* const indicator = [self sdkIndicator];
    return indicator != nullptr ? [UIColor colorWithSdkColor:indicator->GetAccuracyIndicatorColor()] : nil;
}

- (void)setAccuracyIndicatorColor:(UIColor*)color
{
    // A message to nil returns no zeroed struct here: nil is no colour, four zero bytes.
    if (Morva::Map::PositionIndicator* const indicator = [self sdkIndicator])
        indicator->SetAccuracyIndicatorColor(color != nil ? [color sdkColor] : Morva::Color{});
}

// The public type counts the other way round from the engine's.
- (NSInteger)type
{
    Morva::Map::PositionIndicator* const indicator = [self sdkIndicator];
    if (indicator == nullptr)
        return 0;
    return indicator->GetIndicatorType() == EPositionIndicatorType::RawGPS ? MVPositionIndicatorTypeRaw
                                                                            : MVPositionIndicatorTypeMapMatched;
}

- (void)setType:(NSInteger)type
{
    Morva::Map::PositionIndicator* const indicator = [self sdkIndicator];
    if (indicator == nullptr)
        return;
    if (type == MVPositionIndicatorTypeRaw)
        indicator->SetIndicatorType(EPositionIndicatorType::RawGPS);
    else if (type == MVPositionIndicatorTypeMapMatched)
        indicator->SetIndicatorType(EPositionIndicatorType::MapMatched);
}

- (NSInteger)rotationMode
{
    Morva::Map::PositionIndicator* const indicator = [self sdkIndicator];
    if (indicator == nullptr)
        return 0;
    return indicator->GetIndicatorRotation() != EPositionIndicatorRotation::MapMatched
               ? MVPositionIndicatorRotationModeAttitude
               : MVPositionIndicatorRotationModeMapMatched;
}

- (void)setRotationMode:(NSInteger)rotationMode
{
    Morva::Map::PositionIndicator* const indicator = [self sdkIndicator];
    if (indicator == nullptr)
        return;
    if (rotationMode == MVPositionIndicatorRotationModeMapMatched)
        indicator->SetIndicatorRotation(EPositionIndicatorRotation::MapMatched);
    else if (rotationMode == MVPositionIndicatorRotationModeAttitude)
        indicator->SetIndicatorRotation(EPositionIndicatorRotation::Attitude);
}

@end
