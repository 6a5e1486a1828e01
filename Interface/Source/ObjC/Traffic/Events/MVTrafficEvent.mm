#import "ObjC/Traffic/Events/MVTrafficEvent.h"

#import "ObjC/Private/ValueClasses.h"

#import <Foundation/NSString.h>

namespace
{
NSString* const kSeverityNames[] = {@"MVTrafficSeverityUndefined", @"MVTrafficSeverityNormal", @"MVTrafficSeverityHigh",
                                    @"MVTrafficSeverityVeryHigh", @"MVTrafficSeverityBlocking"};
}  // namespace

@implementation MVTrafficEvent

- (instancetype)initWithTrafficNotificationInfo:(const Morva::Traffic::TrafficNotificationInfo&)info
{
    if (!(self = [super init]))
        return nil;
    [self setSdkTrafficNotificationInfo:info];
    _uniqueId = [[NSString stringWithUTF8String:info.uniqueId.c_str()] retain];
    if (info.affectedArea.IsValid())
        _affectedArea = [[MVGeoBoundingBox alloc] initWithSdkBoundingBox:info.affectedArea];
    return self;
}

- (void)dealloc
{
    [_uniqueId release];
    [_affectedArea release];
    [super dealloc];
}

+ (NSString*)severityTypeToString:(MVTrafficSeverity)severity
{
    return ObjCPrivate::ValueName(kSeverityNames, static_cast<NSInteger>(severity), "MVTrafficSeverity");
}

- (Morva::Traffic::TrafficNotificationInfo)sdkTrafficNotificationInfo
{
    return _sdkTrafficNotificationInfo;
}

- (void)setSdkTrafficNotificationInfo:(const Morva::Traffic::TrafficNotificationInfo&)info
{
    _sdkTrafficNotificationInfo = info;
}

- (double)delay
{
    return _sdkTrafficNotificationInfo.delay;
}

- (NSUInteger)distance
{
    return ObjCPrivate::WholeUnsigned(_sdkTrafficNotificationInfo.distance);
}

- (NSUInteger)affectedLength
{
    return ObjCPrivate::WholeUnsigned(_sdkTrafficNotificationInfo.affectedLength);
}

- (NSString*)uniqueId
{
    return _uniqueId;
}

- (MVTrafficSeverity)severity
{
    const int32_t severity = _sdkTrafficNotificationInfo.severity;
    return static_cast<MVTrafficSeverity>(severity >= 1 && severity <= 4 ? severity : 0);
}

- (MVGeoBoundingBox*)affectedArea
{
    return _affectedArea;
}

- (NSString*)debugDescription
{
    return [NSString
        stringWithFormat:@"UniqueId: %@\nDelay: %0.3lfs\nArea {%@}\nLength %lum\nDistance %lum\nSeverity %@\n",
                         _uniqueId, [self delay], [_affectedArea debugDescription],
                         static_cast<unsigned long>([self affectedLength]), static_cast<unsigned long>([self distance]),
                         [MVTrafficEvent severityTypeToString:[self severity]]];
}

@end
