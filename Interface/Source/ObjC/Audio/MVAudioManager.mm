#import "ObjC/Audio/MVAudioManager.h"

#import "Dispatch/Dispatch.h"
#import "ObjC/Context/MVContext.h"

#import <Foundation/NSException.h>

#include "Core/Audio/AudioManager.h"
#include "Core/Private/SignalToLambda.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Morva::Audio::AudioManager;

MVAudioManager* g_sharedManager = nil;
dispatch_once_t g_sharedManagerOnce = 0;

NSString* const kFilePrefix = @"file://";

std::string Text(NSString* text)
{
    return text != nil ? std::string([text UTF8String]) : std::string();
}

MVAudioPlayStatus PublicStatus(AudioManager::EPlayStatus status)
{
    switch (status)
    {
    case AudioManager::EPlayStatus::Started:
        return MVAudioPlayStatusStarted;
    case AudioManager::EPlayStatus::Failed:
        return MVAudioPlayStatusFailed;
    default:
        return MVAudioPlayStatusFinished;
    }
}
}  // namespace

@interface MVAudioManager ()
- (void)connectSignals;
@end

@implementation MVAudioManager

+ (MVAudioManager*)sharedAudioManager
{
    if (![MVContext isInitialized] || AudioManager::SharedAudioManager() == nullptr)
        return nil;
    dispatch_once(&g_sharedManagerOnce, [] { g_sharedManager = [[MVAudioManager alloc] initSingleton]; });
    return g_sharedManager;
}

+ (void)destroySharedInstance
{
    [g_sharedManager release];
    g_sharedManager = nil;
    g_sharedManagerOnce = 0;
}

- (instancetype)initSingleton
{
    if (!(self = [super init]))
        return nil;
    [self setAudioRoute:MVAudioRouteDefault];
    [self setManagesAudioSession:YES];
    [self setPlaybackMode:MVAudioPlaybackModeMixWithMusic];
    [self connectSignals];
    return self;
}

- (void)dealloc
{
    Morva::PermanentSignals::RemoveAndDestroySlots(_slots);
    [super dealloc];
}

- (void)connectSignals
{
    AudioManager* const manager = AudioManager::SharedAudioManager();
    if (manager == nullptr)
        return;
    const ObjCRuntime::WeakReference weakSelf(self);
    _slots.insert(Morva::SignalToLambda<const AudioManager::EPlayStatus>::Create(
        [weakSelf](const AudioManager::EPlayStatus status)
        {
            MVAudioManager* const audio = weakSelf.Get();
            const id<MVAudioManagerDelegate> delegate = [audio delegate];
            if ([delegate respondsToSelector:@selector(audioManager:didChangeStatus:)])
                [delegate audioManager:audio didChangeStatus:PublicStatus(status)];
        },
        manager->PlayStatusChanged));
}

- (id<MVAudioManagerDelegate>)delegate
{
    return _delegate.Get();
}

- (void)setDelegate:(id<MVAudioManagerDelegate>)delegate
{
    _delegate.Reset(delegate);
}

- (BOOL)managesAudioSession
{
    return _managesAudioSession;
}

- (void)setManagesAudioSession:(BOOL)manages
{
    _managesAudioSession = manages;
    if (AudioManager* const manager = AudioManager::SharedAudioManager())
        manager->SetManageAudioSession(manages);
}

- (MVAudioRoute)audioRoute
{
    return _audioRoute;
}

- (void)setAudioRoute:(MVAudioRoute)route
{
    _audioRoute = route;
    const AudioManager::EAudioRoute known = route == MVAudioRouteSpeaker ? AudioManager::EAudioRoute::Speaker
                                            : route == MVAudioRouteBluetoothHFP
                                                ? AudioManager::EAudioRoute::BluetoothHFP
                                                : AudioManager::EAudioRoute::Default;
    if (AudioManager* const manager = AudioManager::SharedAudioManager())
        manager->SetAudioRoute(known);
}

- (MVAudioPlaybackMode)playbackMode
{
    return _playbackMode;
}

- (void)setPlaybackMode:(MVAudioPlaybackMode)mode
{
    _playbackMode = mode;
    if (AudioManager* const manager = AudioManager::SharedAudioManager())
        manager->SetPlaybackMode(mode == MVAudioPlaybackModePauseMusic
                                     ? AudioManager::EAudioPlaybackMode::PauseMusic
                                     : AudioManager::EAudioPlaybackMode::MixWithMusic);
}

- (void)playOutput:(MVAudioOutput*)output
{
    AudioManager* const manager = AudioManager::SharedAudioManager();
    if (output != nil && [output class] == [MVAudioFileOutput class])
    {
        NSArray* const paths = [static_cast<MVAudioFileOutput*>(output) filePaths];
        std::list<std::string> files;
        for (NSUInteger i = 0; i < [paths count]; ++i)
        {
            NSString* const path = [paths objectAtIndex:i];
            files.push_back(Text([path hasPrefix:kFilePrefix] ? path : [kFilePrefix stringByAppendingString:path]));
        }
        Morva::Audio::AudioFileOutput sdk(files);
        if (manager != nullptr)
            manager->PlayOutput(&sdk);
        return;
    }
    if (output != nil && [output class] == [MVAudioTTSOutput class])
    {
        // A nil text says nothing, as an empty one.
        Morva::Audio::AudioTTSOutput sdk(Text([static_cast<MVAudioTTSOutput*>(output) text]));
        if (manager != nullptr)
            manager->PlayOutput(&sdk);
        return;
    }
    [NSException raise:NSInvalidArgumentException format:@"Unknown audio output class"];
}

- (void)skipCurrentOutput
{
    if (AudioManager* const manager = AudioManager::SharedAudioManager())
        manager->SkipCurrentOutput();
}

- (void)stopOutputAndClearQueue
{
    if (AudioManager* const manager = AudioManager::SharedAudioManager())
        manager->StopOutputAndClearQueue();
}

- (void)clearQueue
{
    if (AudioManager* const manager = AudioManager::SharedAudioManager())
        manager->ClearQueue();
}

- (void)redirectTTSOutput:(const MVAudioTTSRedirect&)redirect
{
    AudioManager* const manager = AudioManager::SharedAudioManager();
    if (manager == nullptr)
        return;
    if (!redirect)
        return manager->RedirectTextOutput({});
    manager->RedirectTextOutput([redirect](const std::string& text)
                                { redirect([NSString stringWithUTF8String:text.c_str()]); });
}

- (void)redirectPCMOutput:(const MVAudioPCMRedirect&)redirect
{
    AudioManager* const manager = AudioManager::SharedAudioManager();
    if (manager == nullptr)
        return;
    if (!redirect)
        return manager->RedirectPCMOutput({});
    manager->RedirectPCMOutput(
        [redirect](const std::vector<std::shared_ptr<Morva::Audio::PCMData>>& buffers)
        {
            NSMutableArray* const converted = [NSMutableArray arrayWithCapacity:buffers.size()];
            for (const std::shared_ptr<Morva::Audio::PCMData>& buffer : buffers)
                [converted addObject:[[[MVAudioPCMData alloc] initWithSdkPcmData:buffer] autorelease]];
            redirect([NSArray arrayWithArray:converted]);
        });
}

@end
