#import "ObjC/Position/Sources/MVLoggedPositionSource.h"

#import "ObjC/Private/EngineCall.h"

#import <Foundation/NSString.h>

#include "Root/Source/Log/Log.h"

#include <string>

@implementation MVLoggedPositionSource

- (instancetype)initWithLogFile:(NSURL*)logFile
{
    if (!(self = [super init]))
        return nil;
    if (![logFile isFileURL])
    {
        MORVA_LOG(Error) << "initWithLogFile: no file URL: "
                         << (logFile != nil ? [[logFile absoluteString] UTF8String] : "nil");
        return self;
    }
    // The path itself: the engine takes no URL text.
    const std::string path = [[logFile path] UTF8String];
    // An instance variable is not reached from inside a lambda here: the source comes out through a local.
    std::shared_ptr<Morva::Position::GPSLogDataSource> source;
    ObjCPrivate::CallEngine("initWithLogFile:",
                            [&] { source = Morva::Position::GPSLogDataSource::CreateGPSLogDataSource(path); });
    _sdkPositionSource = std::move(source);
    return self;
}

@end
