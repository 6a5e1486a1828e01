#import "ObjC/Position/Sources/MVDevicePositionSource.h"

@implementation MVDevicePositionSource

- (instancetype)init
{
    if (!(self = [super init]))
        return nil;
    _sdkPositionSource = Morva::Position::DevicePositionSource::CreateDevicePositionSource();
    return self;
}

- (std::shared_ptr<Morva::Position::PositionDataSource>)sdkDataSource
{
    return _sdkPositionSource;
}

- (std::shared_ptr<Morva::Position::DevicePositionSource>)sdkPositionSource
{
    return _sdkPositionSource;
}

- (void)setSdkPositionSource:(const std::shared_ptr<Morva::Position::DevicePositionSource>&)source
{
    _sdkPositionSource = source;
}

@end
