#pragma once

// The tasks that public requests return: MVTask holds a request's final status and its text, MVAsyncTask a request
// that runs as an engine task under an operation id, by which it is cancelled, MVBlockTask one answered by a
// completion block, which a cancel made before the answer keeps from being called.
//
//   MVAsyncTask* task = [loader installMapPackage:package];
//   [task cancel];                                             // on the engine thread, through the operation id
//   NSLog(@"%@", [MVTask taskStatusToString:[task status]]);   // "MVTaskStatusNotCompleted" until it ends

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#include "Core/Operations/OperationsManager.h"

#include <cstdint>
#include <mutex>

typedef NS_ENUM(NSInteger, MVTaskStatus) {
    MVTaskStatusUnknown = 0,
    MVTaskStatusNotCompleted = 1,
    MVTaskStatusSuccess = 2,
    MVTaskStatusCancelled = 3,
    MVTaskStatusError = 4,
    MVTaskStatusErrorNoInternetConnection = 5,
    MVTaskStatusErrorHttpConnection = 6,
    MVTaskStatusErrorHttpResponse = 7,
    MVTaskStatusErrorHttpRequest = 8,
    MVTaskStatusTimeout = 9,
};

@interface MVTask : NSObject <NSCopying>
{
    MVTaskStatus _status;
    NSString* _statusInfo;
    std::mutex _statusInfoLock;
}

- (MVTaskStatus)status;
- (void)setStatus:(MVTaskStatus)status;
// Read and set atomically.
- (NSString*)statusInfo;
// The engine's status kind 0 to 8 as the public status (any other kind leaves it as it is), and its message.
- (void)setTaskStatus:(const Morva::Operations::OperationStatus&)status;
// A plain task has nothing to cancel.
- (void)cancel;
// A new task of the receiver's class with the same status; the text is not copied.
- (id)copyWithZone:(NSZone*)zone;
- (NSString*)debugDescription;
// The constant's name ("MVTaskStatusTimeout"); any other value raises NSInternalInconsistencyException.
+ (NSString*)taskStatusToString:(MVTaskStatus)status;
@end

@interface MVAsyncTask : MVTask
{
    std::uint32_t _operationId;
}

// Not completed.
- (instancetype)initWithOperationId:(std::uint32_t)operationId;
- (std::uint32_t)operationId;
- (void)setOperationId:(std::uint32_t)operationId;
// Cancels the operation through the operations registry.
- (void)cancel;
// A new task of the same operation, not completed.
- (id)copyWithZone:(NSZone*)zone;
// Equal to the same object, or to an MVAsyncTask of the same operation id, which is its hash.
- (BOOL)isEqual:(id)object;
- (NSUInteger)hash;
- (NSString*)debugDescription;
@end

// Not completed until its request is answered; then Success, or Error for a request refused. On the main thread.
@interface MVBlockTask : MVTask
- (instancetype)init;
// Cancelled while not completed: the request's completion is not called. Nothing once answered.
- (void)cancel;
@end
