#pragma once

// The online session as an application sees it: one shared object while the framework runs, whose commands sign the
// framework on to the online services (with an account, a Facebook or a Google token, or without an account), reset
// it and point it at other servers; the outcome arrives only as a status change, which its delegate hears on the main
// thread.
//
//   MVOnlineSession* session = [MVOnlineSession sharedSession];   // nil while the framework does not run
//   [session setDelegate:self];
//   [session authenticateWithoutAccount];
//   - (void)onlineSession:(MVOnlineSession*)session didChangeStatus:(NSInteger)status { ... }

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>
#import <Foundation/NSURL.h>
#import <Foundation/NSValue.h>

#import "ObjCRuntime/WeakReference.h"

#include "Core/Online/OnlineManager.h"
#include "Core/Private/PermanentSignals.h"

#include <unordered_set>

typedef NS_ENUM(NSInteger, MVOnlineStatus) {
    MVOnlineStatusUnknown = 0,
    MVOnlineStatusDisconnected = 1,
    MVOnlineStatusNotAuthenticated = 2,
    MVOnlineStatusConnecting = 3,
    MVOnlineStatusConnectedWithoutSession = 4,
    MVOnlineStatusConnected = 5,
};

@class MVOnlineSession;

@protocol MVOnlineSessionDelegate <NSObject>
// On the main thread, once per status change; sent whether or not the delegate says it responds.
- (void)onlineSession:(MVOnlineSession*)session didChangeStatus:(NSInteger)status;
@end

@interface MVOnlineSession : NSObject
{
    std::unordered_set<Morva::PermanentSignals::Slot*> _slots;
    ObjCRuntime::WeakReference _delegate;
    NSInteger _status;
}

// The shared session, made on first use while the framework runs; nil while it does not.
+ (MVOnlineSession*)sharedSession;
// Releases the shared session; the next sharedSession makes a new one.
+ (void)destroySharedInstance;
// The session with the status the engine's session has now, following its changes from now on.
- (instancetype)initSingleton;

// A nil text counts as an empty one. Once the framework has stopped, the commands do nothing and the queries answer
// empty.
- (void)authenticateWithMorvaAccount:(NSString*)userName password:(NSString*)password;
- (void)authenticateWithFacebookToken:(NSString*)token;
- (void)authenticateWithGoogleToken:(NSString*)token;
- (void)authenticateWithoutAccount;
- (void)resetAuthentication;
- (void)overrideSSOServerUrl:(NSURL*)ssoServerUrl productServerUrl:(NSURL*)productServerUrl;
// The timeout of each request, in seconds (truncated to whole milliseconds); the total time of a request unlimited.
- (void)setOnlineServicesTimeout:(double)seconds;
// Empty when no token is held.
- (NSString*)accessToken;
// An NSNumber holding a BOOL: NO while no token is held, or when signed on without an account.
- (NSNumber*)isAuthenticatedWithAccount;
// Whether the engine streams online maps now, whoever switched it; NO while the framework does not run.
- (BOOL)onlineMapsEnabled;
- (void)setOnlineMapsEnabled:(BOOL)enabled;

// The MVOnlineStatus of a public status: 1 to 5 as they are, anything else 0.
- (NSInteger)statusFromSdkStatus:(const Morva::Online::EStatus*)status;
- (NSInteger)status;
- (void)setStatus:(NSInteger)status;
// Not retained: nil once it has gone.
- (id<MVOnlineSessionDelegate>)delegate;
- (void)setDelegate:(id<MVOnlineSessionDelegate>)delegate;
@end
