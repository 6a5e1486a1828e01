#import "ObjC/Position/Sources/MVCustomPositionSource.h"

#import "ObjC/Private/EngineCall.h"

@implementation MVCustomPositionSource

- (instancetype)init
{
    if (!(self = [super init]))
        return nil;
    _sdkPositionSource = Morva::Position::CustomPositionDataSource::CreateCustomPositionDataSource();
    return self;
}

- (std::shared_ptr<Morva::Position::PositionDataSource>)sdkDataSource
{
    return _sdkPositionSource;
}

- (std::shared_ptr<Morva::Position::CustomPositionDataSource>)sdkPositionSource
{
    return _sdkPositionSource;
}

- (void)setSdkPositionSource:(const std::shared_ptr<Morva::Position::CustomPositionDataSource>&)source
{
    _sdkPositionSource = source;
}

- (void)updateCurrentPosition:(MVPosition*)position
{
    // No position is a fix without a place, not one at latitude 0, longitude 0.
    const Morva::Position::GeoPosition fix =
        position != nil ? [position sdkCoordinate]
                        : Morva::Position::GeoPosition(Morva::Position::GeoCoordinates(), 0.0, 0.0);
    if (const std::shared_ptr<Morva::Position::CustomPositionDataSource> source = _sdkPositionSource)
        ObjCPrivate::CallEngine("updateCurrentPosition:", [&] { source->UpdatePosition(fix); });
}

@end
