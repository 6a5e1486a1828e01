#import "ObjC/Position/Sources/MVPositionDataSource.h"

#import "ObjC/Private/EngineCall.h"

#import <Foundation/NSException.h>

@implementation MVPositionDataSource

- (void)start
{
}

- (void)stop
{
}

- (std::shared_ptr<Morva::Position::PositionDataSource>)sdkDataSource
{
    [NSException raise:NSGenericException
                format:@"Use class derived from MVPositionDataSource, not MVPositionDataSource itself!"];
    return nullptr;
}

- (BOOL)backgroundUpdatesEnabled
{
    return _backgroundUpdatesEnabled;
}

- (void)setBackgroundUpdatesEnabled:(BOOL)enabled
{
    _backgroundUpdatesEnabled = enabled;
    if (const std::shared_ptr<Morva::Position::PositionDataSource> source = [self sdkDataSource])
        ObjCPrivate::CallEngine("setBackgroundUpdatesEnabled:", [&] { source->SetBackgroundUpdatesEnabled(enabled); });
}

@end
