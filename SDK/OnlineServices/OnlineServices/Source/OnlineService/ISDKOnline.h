#pragma once

// The engine's online session as every online client sees it: whether online services can be used now (the
// online status), the application's key and secret, the current access token, the switch of network use and the
// authentication calls. Reached through Online::OnlineServiceLocator; the status and the access token may be read
// from any thread, everything else runs on the engine thread, where both signals are emitted.
//
//   Online::ISDKOnline& online = Online::OnlineServiceLocator::Service();
//   online.m_OnlineStatusChanged.connect(this, &CTrafficClient::OnOnlineStatus);
//   if (online.Status() == Online::ISDKOnline::Connected)
//       request->SetHttpRequestHeaderVariable("Authorization", "Bearer " + online.AccessToken());

#include "Library/Source/Async/CFuture.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Online
{
class ISDKOnlineMapLoader;
class ISDKOnlineVoiceLoader;

class ISDKOnline
{
public:
    enum EOnlineStatus : int32_t
    {
        Offline = 0,           // no usable network, network use switched off, or the session was reset
        NotAuthenticated = 1,  // the last authentication failed; the access token is gone
        Connecting = 2,        // a connection attempt is under way
        NoSession = 3,         // a network is present but there is no token
        Connected = 4,         // an access token is held
    };

    virtual ~ISDKOnline() = default;

    // Made on first use; owned by the session until Deinitialize.
    virtual ISDKOnlineMapLoader* MapLoader() = 0;
    virtual ISDKOnlineVoiceLoader* VoiceLoader() = 0;
    // Starts the session with the application's credentials; the future tells whether the start succeeded.
    virtual Library::CFuture<bool> Initialize(const Root::CString& appKey, const Root::CString& appSecret) = 0;
    virtual void Deinitialize() = 0;
    virtual void EnableNetworkAccess(bool enable) = 0;
    virtual void EnableOnlineMapStreaming(bool enable) = 0;
    virtual bool IsEnabledOnlineMapStreaming() = 0;
    virtual bool IsNetworkAccessEnabled() const = 0;
    // Replaces the single-sign-on server and the content server, and starts the authentication again.
    virtual void OverrideServerUrls(const Root::CString& ssoUrl, const Root::CString& productServerUrl) = 0;
    // Whether an account, not the device, is logged in.
    virtual bool IsAuthenticatedWithAccount() = 0;
    // The authentication calls report their outcome through the status signal only.
    virtual void AuthenticateWithMorvaAccount(const Root::CString& userName, const Root::CString& password) = 0;
    virtual void AuthenticateWithFacebookToken(const Root::CString& token) = 0;
    virtual void AuthenticateWithGoogleToken(const Root::CString& token) = 0;
    virtual void AuthenticateWithoutAccount() = 0;
    virtual void ResetAuthentication() = 0;
    virtual EOnlineStatus Status() const = 0;
    // Empty when none is held.
    virtual Root::CString AccessToken() const = 0;
    virtual Root::CString ApplicationKey() const = 0;
    virtual Root::CString ApplicationSecret() const = 0;
    // In milliseconds, for every online client; 0 leaves the platform's default.
    virtual void SetOnlineServicesTimeout(int requestTimeout, int totalTimeout) = 0;

    // Emitted with every status set, also when it repeats.
    sigslot::signal<const EOnlineStatus> m_OnlineStatusChanged;
    // The request and the total time-out in milliseconds.
    sigslot::signal<int, int> m_OnlineServicesTimeoutChanged;
};
}  // namespace Online
