#pragma once

// The online session as the public interface offers it: signing the framework on to the online services in its four
// ways, resetting it, pointing it at other servers and watching its status, which StatusChanged reports on the main
// thread. Every command is handed to the engine's session on the engine thread; the outcome of a sign-on arrives only
// as a status change (NotAuthenticated after a refused sign-on, Connected after a successful one).
//
//   Morva::Online::OnlineManager& online = *Morva::Online::OnlineManagerServiceLocator::Shared();
//   online.StatusChanged.connect(&listener, &CListener::OnStatus);
//   online.AuthenticateWithoutAccount();

#include "Core/Private/MorvaSigslot.h"

#include <cstdint>
#include <string>

namespace Morva::Online
{
// The engine session's status plus one; 0 for a value the engine does not produce.
enum class EStatus : std::int32_t
{
    Unknown = 0,
    // No network connection, network access switched off, or the authentication reset.
    Disconnected = 1,
    // A sign-on failed, or the session was invalidated or its servers changed; requests that need it wait.
    NotAuthenticated = 2,
    // A sign-on attempt runs.
    Connecting = 3,
    // The network is there but no access token is held; requests that need the sign-on are refused.
    ConnectedWithoutSession = 4,
    // Signed on; an access token is held.
    Connected = 5,
};

class OnlineManager
{
public:
    virtual ~OnlineManager() = default;

    virtual void EnableNetworkAccess(bool enable) = 0;
    virtual void AuthenticateWithMorvaAccount(const std::string& userName, const std::string& password) = 0;
    virtual void AuthenticateWithFacebookToken(const std::string& token) = 0;
    virtual void AuthenticateWithGoogleToken(const std::string& token) = 0;
    virtual void AuthenticateWithoutAccount() = 0;
    virtual void ResetAuthentication() = 0;
    virtual void OverrideServerUrls(const std::string& ssoServerUrl, const std::string& productServerUrl) = 0;
    virtual EStatus Status() const = 0;
    // Empty when none is held.
    virtual std::string AccessToken() const = 0;
    virtual bool IsNetworkAccessEnabled() const = 0;
    // False while no token is held, or when signed on without an account.
    virtual bool IsAuthenticatedWithAccount() const = 0;
    virtual void EnableOnlineMapStreaming(bool enable) const = 0;
    virtual bool IsEnabledOnlineMapStreaming() const = 0;
    // The timeout of each request in milliseconds (applied only above 0; a map package's file downloads stall no
    // longer either) and the total time allowed for a request (no limit for 0).
    virtual void SetOnlineServicesTimeout(int requestTimeout, int totalTimeout) = 0;

    // On the main thread, once per change of the engine session's status, in their order.
    Sigslot::signal<EStatus> StatusChanged;
};
}  // namespace Morva::Online
