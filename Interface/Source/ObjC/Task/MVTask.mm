#import "ObjC/Task/MVTask.h"

#import "ObjC/Private/NSObject+SDK.h"

#import <Foundation/NSException.h>

#include "Core/Operations/OperationsManager.h"

namespace
{
// The public status of each engine kind, 0 to 8.
constexpr MVTaskStatus kStatusOfKind[] = {
    MVTaskStatusUnknown,        MVTaskStatusSuccess,           MVTaskStatusError,
    MVTaskStatusCancelled,      MVTaskStatusErrorNoInternetConnection, MVTaskStatusErrorHttpConnection,
    MVTaskStatusErrorHttpRequest, MVTaskStatusErrorHttpResponse, MVTaskStatusTimeout,
};

NSString* const kStatusNames[] = {
    @"MVTaskStatusUnknown",         @"MVTaskStatusNotCompleted",
    @"MVTaskStatusSuccess",         @"MVTaskStatusCancelled",
    @"MVTaskStatusError",           @"MVTaskStatusErrorNoInternetConnection",
    @"MVTaskStatusErrorHttpConnection", @"MVTaskStatusErrorHttpResponse",
    @"MVTaskStatusErrorHttpRequest", @"MVTaskStatusTimeout",
};
}  // namespace

@implementation MVTask

- (void)dealloc
{
    [_statusInfo release];
    [super dealloc];
}

- (MVTaskStatus)status
{
    return _status;
}

- (void)setStatus:(MVTaskStatus)status
{
    _status = status;
}

- (NSString*)statusInfo
{
    const std::lock_guard<std::mutex> lock(_statusInfoLock);
    return [[_statusInfo retain] autorelease];
}

- (void)setTaskStatus:(const Morva::Operations::OperationStatus&)status
{
    if (status.kind < sizeof(kStatusOfKind) / sizeof(kStatusOfKind[0]))
        _status = kStatusOfKind[status.kind];
    NSString* const info = [[NSString alloc] initWithUTF8String:status.message.c_str()];
    const std::lock_guard<std::mutex> lock(_statusInfoLock);
    [_statusInfo release];
    _statusInfo = info;
}

- (void)cancel
{
}

- (id)copyWithZone:(NSZone*)zone
{
    MVTask* const copy = [[[self class] allocWithZone:zone] init];
    [copy setStatus:_status];
    return copy;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"<%@: %p> Status: %@\nStatusInfo %@\n", [self class], self,
                                      [MVTask taskStatusToString:_status], [self statusInfo]];
}

+ (NSString*)taskStatusToString:(MVTaskStatus)status
{
    if (status < 0 || static_cast<size_t>(status) >= sizeof(kStatusNames) / sizeof(kStatusNames[0]))
        [NSException raise:NSInternalInconsistencyException
                    format:@"One ore more values of MVTaskStatus not handled in switch!"];
    return kStatusNames[status];
}

@end

@implementation MVAsyncTask

- (instancetype)initWithOperationId:(std::uint32_t)operationId
{
    if ((self = [super init]))
    {
        _operationId = operationId;
        _status = MVTaskStatusNotCompleted;
    }
    return self;
}

- (std::uint32_t)operationId
{
    return _operationId;
}

- (void)setOperationId:(std::uint32_t)operationId
{
    _operationId = operationId;
}

- (void)cancel
{
    Morva::Operations::OperationsManager::SharedOperationsManager().CancelOperation(_operationId);
}

- (id)copyWithZone:(NSZone*)zone
{
    return [[[self class] allocWithZone:zone] initWithOperationId:_operationId];
}

- (BOOL)isEqual:(id)object
{
    if (object == self)
        return YES;
    MVAsyncTask* const other = [MVAsyncTask cast:object];
    return other != nil && [other operationId] == _operationId;
}

- (NSUInteger)hash
{
    return _operationId;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"%@ OperationId: %u\n", [super debugDescription], _operationId];
}

@end

@implementation MVBlockTask

- (instancetype)init
{
    if ((self = [super init]))
        _status = MVTaskStatusNotCompleted;
    return self;
}

- (void)cancel
{
    if (_status == MVTaskStatusNotCompleted)
        _status = MVTaskStatusCancelled;
}

@end
