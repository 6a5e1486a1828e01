#import "ObjC/Position/Sources/MVSimulatorPositionSource.h"

#import "ObjC/Private/EngineCall.h"

#import <Foundation/NSString.h>

#include "Core/Position/SinglePrecision.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
constexpr double kSlowest = 0.5;

using Simulator = Morva::Position::PositionDataSourceSimulator;

// The control on the Morva:: source, when there is one.
template <class Control> void Apply(const std::shared_ptr<Simulator>& source, const char* what, Control&& control)
{
    if (source)
        ObjCPrivate::CallEngine(what, [&] { control(*source); });
}
}  // namespace

@implementation MVSimulatorPositionSource

- (instancetype)init
{
    if (!(self = [super init]))
        return nil;
    _speedMultiplier = 1.0;
    _isPaused = YES;
    return self;
}

- (std::shared_ptr<Morva::Position::PositionDataSource>)sdkDataSource
{
    return _sdkPositionSource;
}

- (std::shared_ptr<Simulator>)sdkPositionSource
{
    return _sdkPositionSource;
}

- (void)setSdkPositionSource:(const std::shared_ptr<Simulator>&)source
{
    _sdkPositionSource = source;
}

- (BOOL)repeat
{
    return _repeat;
}

- (void)setRepeat:(BOOL)repeat
{
    _repeat = repeat;
    Apply(_sdkPositionSource, "setRepeat:", [=](Simulator& source) { source.Repeat(repeat); });
}

- (double)speedMultiplier
{
    return _speedMultiplier;
}

- (void)setSpeedMultiplier:(double)multiplier
{
    if (std::isnan(multiplier))
        return;
    const double kept = std::max(multiplier, kSlowest);
    _speedMultiplier = kept;
    Apply(_sdkPositionSource, "setSpeedMultiplier:",
          [=](Simulator& source) { source.SetSpeedMultiplier(Morva::SinglePrecision(kept)); });
}

- (BOOL)isPaused
{
    return _isPaused;
}

- (void)start
{
    Apply(_sdkPositionSource, "start", [](Simulator& source) { source.Start(); });
    _isPaused = NO;
}

- (void)stop
{
    Apply(_sdkPositionSource, "stop", [](Simulator& source) { source.Stop(); });
    _isPaused = NO;
}

- (void)pause
{
    if (_isPaused)
        return;
    Apply(_sdkPositionSource, "pause", [](Simulator& source) { source.Pause(); });
    _isPaused = YES;
}

- (void)seekTo:(NSUInteger)percent
{
    // The source bounds it to 100; only an int reaches it.
    const int bounded = static_cast<int>(std::min<NSUInteger>(percent, INT_MAX));
    Apply(_sdkPositionSource, "seekTo:", [=](Simulator& source) { source.SeekTo(bounded); });
}

- (NSString*)debugDescription
{
    return [NSString
        stringWithFormat:@"\nRepeat: %d\nSpeedMultiplier: %0.2f\nIsPaused: %d\n", _repeat, _speedMultiplier, _isPaused];
}

@end
