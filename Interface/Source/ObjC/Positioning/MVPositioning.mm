#import "ObjC/Positioning/MVPositioning.h"

#import "Dispatch/Dispatch.h"
#import "ObjC/Context/MVContext.h"
#import "ObjC/Position/Sources/MVDevicePositionSource.h"
#import "ObjC/Private/EngineCall.h"

#import <Foundation/NSDate.h>
#import <Foundation/NSLocale.h>
#import <Foundation/NSString.h>

#include "Core/Debug/Debug.h"
#include "Core/Position/Manager/PositioningManager.h"
#include "Core/Private/SignalToLambda.h"

#include <memory>
#include <optional>
#include <string>

namespace
{
using Morva::Position::GeoPosition;
using Morva::Position::PositioningManager;

MVPositioning* g_sharedPositioning = nil;
dispatch_once_t g_sharedPositioningOnce = 0;

PositioningManager& Manager()
{
    return PositioningManager::SharedPositioningManager();
}

// Named after the moment it begins; ":" has no place in a file name on every file system.
std::string NmeaLogName()
{
    NSString* const date = [[NSDate date] descriptionWithLocale:[NSLocale systemLocale]];
    NSString* const name = [[date stringByReplacingOccurrencesOfString:@":"
                                                            withString:@"-"] stringByAppendingString:@".nmea"];
    return [name UTF8String];
}
}  // namespace

@interface MVPositioning ()
- (void)connectSignals;
@end

@implementation MVPositioning

+ (MVPositioning*)sharedPositioning
{
    if (![MVContext isInitialized])
        return nil;
    dispatch_once(&g_sharedPositioningOnce, [] { g_sharedPositioning = [[MVPositioning alloc] initSingleton]; });
    return g_sharedPositioning;
}

+ (void)destroySharedInstance
{
    [g_sharedPositioning release];
    g_sharedPositioning = nil;
    g_sharedPositioningOnce = 0;
}

- (instancetype)initSingleton
{
    if (!(self = [super init]))
        return nil;
    [self connectSignals];
    return self;
}

- (void)dealloc
{
    Morva::PermanentSignals::RemoveAndDestroySlots(_slots);
    [_dataSource release];
    [super dealloc];
}

- (void)connectSignals
{
    const ObjCRuntime::WeakReference weakSelf(self);
    _slots.insert(Morva::SignalToLambda<const GeoPosition&>::Create(
        [weakSelf](const GeoPosition& position)
        {
            MVPositioning* const positioning = weakSelf.Get();
            const id<MVPositioningDelegate> delegate = [positioning delegate];
            if (![delegate respondsToSelector:@selector(positioning:didUpdatePosition:)])
                return;
            [delegate positioning:positioning
                didUpdatePosition:[[[MVPosition alloc] initWithSdkPosition:position] autorelease]];
        },
        Manager().OnPositionUpdated));
}

- (id<MVPositioningDelegate>)delegate
{
    return _delegate.Get();
}

- (void)setDelegate:(id<MVPositioningDelegate>)delegate
{
    _delegate.Reset(delegate);
}

- (void)startUpdatingPosition
{
    if (_dataSource == nil)
        [self setDataSource:[[[MVDevicePositionSource alloc] init] autorelease]];
    ObjCPrivate::CallEngine("startUpdatingPosition", [] { Manager().StartPositioning(); });
    [_dataSource start];
}

- (void)stopUpdatingPosition
{
    ObjCPrivate::CallEngine("stopUpdatingPosition", [] { Manager().StopPositioning(); });
    [_dataSource stop];
}

- (MVPosition*)lastKnownLocation
{
    std::optional<GeoPosition> latest;
    ObjCPrivate::CallEngine("lastKnownLocation", [&] { latest = Manager().LastValidLocation(); });
    if (!latest || !latest->IsValid())
        return nil;
    return [[[MVPosition alloc] initWithSdkPosition:*latest] autorelease];
}

- (MVPositionDataSource*)dataSource
{
    return _dataSource;
}

- (void)setDataSource:(MVPositionDataSource*)dataSource
{
    // Kept while the old one stops: stopping may release the last other reference to the new one.
    [dataSource retain];
    [_dataSource stop];
    [_dataSource release];
    _dataSource = dataSource;
    const std::shared_ptr<Morva::Position::PositionDataSource> source =
        dataSource != nil ? [dataSource sdkDataSource] : nullptr;
    ObjCPrivate::CallEngine("setDataSource:", [&] { Manager().SetPositionDataSource(source); });
}

- (MVLogType)logType
{
    return _logType;
}

- (void)setLogType:(MVLogType)logType
{
    _logType = logType;
    if (logType == MVLogTypeNone)
        ObjCPrivate::CallEngine("setLogType:", [] { Manager().StopPositionLogging(); });
    // The application's documents folder is the engine's writable folder, which a relative path names.
    else if (logType == MVLogTypeNmea)
        ObjCPrivate::CallEngine("setLogType:", [] { Manager().StartPositionLogging(NmeaLogName()); });
}

- (void)enableRemotePositioningService:(NSNumber*)enable
{
    Morva::Debug::Debug::SharedDebug().RemoteControlEnableService([enable boolValue]);
}

@end
