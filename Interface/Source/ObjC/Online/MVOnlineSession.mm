#import "ObjC/Online/MVOnlineSession.h"

#import "Dispatch/Dispatch.h"

#include "Core/Context/Context.h"
#include "Core/Online/OnlineManagerServiceLocator.h"
#include "Core/Private/SignalToLambda.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace
{
MVOnlineSession* g_sharedSession = nil;
dispatch_once_t g_sharedSessionOnce = 0;

std::shared_ptr<Morva::Online::OnlineManager> Manager()
{
    return Morva::Online::OnlineManagerServiceLocator::Shared();
}

std::string Text(NSString* text)
{
    return text != nil ? std::string([text UTF8String]) : std::string();
}

std::string Address(NSURL* url)
{
    return Text([url absoluteString]);
}

// Seconds as whole milliseconds toward zero, held within 32 bits (NaN: none).
int Milliseconds(double seconds)
{
    const double milliseconds = seconds * 1000.0;
    if (std::isnan(milliseconds))
        return 0;
    return static_cast<int>(std::clamp(milliseconds, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}
}  // namespace

@implementation MVOnlineSession

+ (MVOnlineSession*)sharedSession
{
    if (!Morva::Context::IsInitialized() || !Manager())
        return nil;
    dispatch_once(&g_sharedSessionOnce, [] { g_sharedSession = [[MVOnlineSession alloc] initSingleton]; });
    return g_sharedSession;
}

+ (void)destroySharedInstance
{
    [g_sharedSession release];
    g_sharedSession = nil;
    g_sharedSessionOnce = 0;
}

- (instancetype)initSingleton
{
    if (!(self = [super init]))
        return nil;
    const std::shared_ptr<Morva::Online::OnlineManager> manager = Manager();
    if (!manager)
        return self;
    const Morva::Online::EStatus status = manager->Status();
    _status = [self statusFromSdkStatus:&status];
    const ObjCRuntime::WeakReference weakSelf(self);
    _slots.insert(Morva::SignalToLambda<Morva::Online::EStatus>::Create(
        [weakSelf](Morva::Online::EStatus changed)
        {
            MVOnlineSession* const session = weakSelf.Get();
            if (session == nil)
                return;
            [session setStatus:[session statusFromSdkStatus:&changed]];
            [[session delegate] onlineSession:session didChangeStatus:[session status]];
        },
        manager->StatusChanged));
    return self;
}

- (void)dealloc
{
    Morva::PermanentSignals::RemoveAndDestroySlots(_slots);
    [super dealloc];
}

- (void)authenticateWithMorvaAccount:(NSString*)userName password:(NSString*)password
{
    if (const auto manager = Manager())
        manager->AuthenticateWithMorvaAccount(Text(userName), Text(password));
}

- (void)authenticateWithFacebookToken:(NSString*)token
{
    if (const auto manager = Manager())
        manager->AuthenticateWithFacebookToken(Text(token));
}

- (void)authenticateWithGoogleToken:(NSString*)token
{
    if (const auto manager = Manager())
        manager->AuthenticateWithGoogleToken(Text(token));
}

- (void)authenticateWithoutAccount
{
    if (const auto manager = Manager())
        manager->AuthenticateWithoutAccount();
}

- (void)resetAuthentication
{
    if (const auto manager = Manager())
        manager->ResetAuthentication();
}

- (void)overrideSSOServerUrl:(NSURL*)ssoServerUrl productServerUrl:(NSURL*)productServerUrl
{
    if (const auto manager = Manager())
        manager->OverrideServerUrls(Address(ssoServerUrl), Address(productServerUrl));
}

- (void)setOnlineServicesTimeout:(double)seconds
{
    if (const auto manager = Manager())
        manager->SetOnlineServicesTimeout(Milliseconds(seconds), 0);
}

- (NSString*)accessToken
{
    const auto manager = Manager();
    return [NSString stringWithUTF8String:manager ? manager->AccessToken().c_str() : ""];
}

- (NSNumber*)isAuthenticatedWithAccount
{
    const auto manager = Manager();
    return [NSNumber numberWithBool:manager && manager->IsAuthenticatedWithAccount()];
}

// The engine's own state: a session made while streaming is on tells so.
- (BOOL)onlineMapsEnabled
{
    const auto manager = Manager();
    return manager && manager->IsEnabledOnlineMapStreaming();
}

- (void)setOnlineMapsEnabled:(BOOL)enabled
{
    if (const auto manager = Manager())
        manager->EnableOnlineMapStreaming(enabled);
}

- (NSInteger)statusFromSdkStatus:(const Morva::Online::EStatus*)status
{
    const auto value = static_cast<NSInteger>(*status);
    return value >= MVOnlineStatusDisconnected && value <= MVOnlineStatusConnected ? value
                                                                                : NSInteger{MVOnlineStatusUnknown};
}

- (NSInteger)status
{
    return _status;
}

- (void)setStatus:(NSInteger)status
{
    _status = status;
}

- (id<MVOnlineSessionDelegate>)delegate
{
    return _delegate.Get();
}

- (void)setDelegate:(id<MVOnlineSessionDelegate>)delegate
{
    _delegate.Reset(delegate);
}

@end
