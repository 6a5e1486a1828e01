#pragma once

// The framework's sound output for an application: its own files and texts queued with the instructions and
// warnings, the queue skipped, stopped or emptied, the route, the audio session and the music, the queue's status
// through the delegate, and the spoken texts or the decoded sound handed to the application instead of played. On the
// main thread, where the delegate and the redirect blocks are called too.
//
//   MVAudioManager* audio = [MVAudioManager sharedAudioManager];   // nil while the framework does not run
//   [audio setDelegate:self];
//   [audio redirectTTSOutput:[](NSString* text) { [label setText:text]; }];

#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#import "ObjC/Audio/MVAudioOutput.h"
#import "ObjC/Audio/MVAudioPCMData.h"
#import "ObjCRuntime/WeakReference.h"

#include "Core/Private/PermanentSignals.h"

#include <functional>
#include <unordered_set>

typedef NS_ENUM(NSInteger, MVAudioRoute) {
    MVAudioRouteDefault = 0,
    MVAudioRouteSpeaker = 1,
    MVAudioRouteBluetoothHFP = 2,
};

typedef NS_ENUM(NSInteger, MVAudioPlaybackMode) {
    // The music player pauses while the framework plays and resumes afterwards.
    MVAudioPlaybackModePauseMusic = 0,
    MVAudioPlaybackModeMixWithMusic = 1,
};

typedef NS_ENUM(NSInteger, MVAudioPlayStatus) {
    // The queue began an output (played or handed to a redirect) while it was idle.
    MVAudioPlayStatusStarted = 0,
    // An output has been played (or handed to a redirect) and no other waits.
    MVAudioPlayStatusFinished = 1,
    MVAudioPlayStatusFailed = 2,
};

// Each text that would have been spoken; nil for one that is not UTF-8.
using MVAudioTTSRedirect = std::function<void(NSString* text)>;
// The buffers (MVAudioPCMData) of each sound that would have been played, in order: the application plays them, and
// the queue counts the sound as heard for its length, so that what waits behind it waits as long.
using MVAudioPCMRedirect = std::function<void(NSArray* buffers)>;

@class MVAudioManager;

@protocol MVAudioManagerDelegate <NSObject>
@optional
- (void)audioManager:(MVAudioManager*)manager didChangeStatus:(MVAudioPlayStatus)status;
@end

@interface MVAudioManager : NSObject
{
    std::unordered_set<Morva::PermanentSignals::Slot*> _slots;
    ObjCRuntime::WeakReference _delegate;
    BOOL _managesAudioSession;
    MVAudioRoute _audioRoute;
    MVAudioPlaybackMode _playbackMode;
}

// The shared manager, made on first use while the framework runs; nil while it does not.
+ (MVAudioManager*)sharedAudioManager;
// Releases it; the next sharedAudioManager makes a new one, which sets the default route, a managed session and
// music mixed in again.
+ (void)destroySharedInstance;
- (instancetype)initSingleton;

// Not retained; a delegate that goes reads as nil.
- (id<MVAudioManagerDelegate>)delegate;
- (void)setDelegate:(id<MVAudioManagerDelegate>)delegate;
// The values as last set; an unknown route reaches the framework as the default one, an unknown mode as music mixed
// in.
- (BOOL)managesAudioSession;
- (void)setManagesAudioSession:(BOOL)manages;
- (MVAudioRoute)audioRoute;
- (void)setAudioRoute:(MVAudioRoute)route;
- (MVAudioPlaybackMode)playbackMode;
- (void)setPlaybackMode:(MVAudioPlaybackMode)mode;

// An MVAudioFileOutput or MVAudioTTSOutput (not of a subclass); anything else, nil too, raises
// NSInvalidArgumentException.
- (void)playOutput:(MVAudioOutput*)output;
- (void)skipCurrentOutput;
- (void)stopOutputAndClearQueue;
// What waits is dropped; what plays goes on.
- (void)clearQueue;
// An empty redirect plays again. A redirect stays in force after the manager goes.
- (void)redirectTTSOutput:(const MVAudioTTSRedirect&)redirect;
- (void)redirectPCMOutput:(const MVAudioPCMRedirect&)redirect;
@end
