#pragma once

// The engine's online session (Online::ISDKOnline): the online status, the application's credentials, the access
// token of the last connection and the switch of network use. It owns the single-sign-on session and the content
// server client, starts every authentication and follows the platform's network state. Engine start-up creates it,
// provides it to Online::OnlineServiceLocator and calls Initialize on the engine thread; every command runs there,
// the status signal is emitted there.
//
//   Online::OnlineServiceLocator::Provide(Online::CreateOnlineService(engine.Dispatcher()));
//   Library::CFuture<bool> started = Online::OnlineServiceLocator::Service().Initialize(appKey, appSecret);
//   // true at once when key and secret are those of the stored tokens, else true once Connected, false on the first
//   // other status than Connecting

#include "OnlineServices/OnlineServices/Source/OnlineService/ISDKOnline.h"
#include "OnlineServices/OnlineServices/Source/SSOSession/CSSOSession.h"
#include "Library/Source/Async/CPromise.h"
#include "PAL/Network/CLowNet.h"
#include "PAL/System/Sigslot.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace Library
{
class CDispatcher;
class CTimer;
}  // namespace Library

namespace Online
{
class CProductServer;
class CSDKOnlineMapLoader;
class CSDKOnlineVoiceLoader;

class CSDKOnline : public ISDKOnline, public sigslot::has_slots<>
{
public:
    // Starts a token request of the single-sign-on session with the completion; false when none was started.
    using ConnectFunction = std::function<bool(AccessTokenCompletion&&)>;

    // Offline, network use on; follows the platform's network state from now on. Its commands and its loaders' work
    // run on engine, the engine thread's dispatcher, and its token refreshes on the engine's timer; both outlive the
    // session.
    CSDKOnline(Library::CDispatcher& engine, Library::CTimer& timer);
    ~CSDKOnline() override;

    // Bound to the content server client of the time they are made.
    ISDKOnlineMapLoader* MapLoader() override;
    ISDKOnlineVoiceLoader* VoiceLoader() override;
    Library::CFuture<bool> Initialize(const Root::CString& appKey, const Root::CString& appSecret) override;
    void Deinitialize() override;
    void EnableNetworkAccess(bool enable) override;
    void EnableOnlineMapStreaming(bool enable) override;
    bool IsEnabledOnlineMapStreaming() override;
    bool IsNetworkAccessEnabled() const override { return m_bNetworkAccessEnabled; }
    void OverrideServerUrls(const Root::CString& ssoUrl, const Root::CString& productServerUrl) override;
    bool IsAuthenticatedWithAccount() override;
    void AuthenticateWithMorvaAccount(const Root::CString& userName, const Root::CString& password) override;
    void AuthenticateWithFacebookToken(const Root::CString& token) override;
    void AuthenticateWithGoogleToken(const Root::CString& token) override;
    void AuthenticateWithoutAccount() override;
    void ResetAuthentication() override;
    EOnlineStatus Status() const override { return m_eStatus; }
    Root::CString AccessToken() const override;
    Root::CString ApplicationKey() const override { return m_strAppKey; }
    Root::CString ApplicationSecret() const override { return m_strAppSecret; }
    void SetOnlineServicesTimeout(int requestTimeout, int totalTimeout) override;

    // The content server client through which the loaders and package tasks send; null before Initialize and after
    // Deinitialize.
    CProductServer* ProductServer() const { return m_pProductServer.get(); }

    // The one way a connection is tried: Offline without network use or network, else Connecting until the token
    // request ends.
    void TryConnect(ConnectFunction connect);
    // Stores and broadcasts the status, every time; the first status other than Connecting settles Initialize.
    void SetStatus(EOnlineStatus status);
    // From any thread: handled on the engine thread.
    void LowNetConnectionStatusChanged(CLowNet::EConnectionState state);
    // Slot of the single-sign-on session's timer refreshes.
    void TokenRefreshed(const Root::CString& token, bool success);
    // The stored session is gone: an account must log in again, the device logs in anew.
    void SessionInvalidated();
    void SetAppCredentials(const Root::CString& appKey, const Root::CString& appSecret);
    void ClearSession();

private:
    void ConnectCompleted(const Root::CString& token, bool success);
    // Forgets the tokens and starts over on the servers now set.
    void RestartAuthentication(bool bConnectDevice);
    void ConnectToStoredSession();
    bool IsNetworkPresent() const;

    Library::CDispatcher& m_engine;
    Library::CTimer& m_timer;
    std::atomic<EOnlineStatus> m_eStatus{Offline};
    std::unique_ptr<CSSOSession> m_pSSOSession;
    Root::CString m_strAccessToken;  // guarded by m_mutex
    Root::CString m_strAppKey;
    Root::CString m_strAppSecret;
    std::atomic<bool> m_bNetworkAccessEnabled{true};
    mutable std::mutex m_mutex;
    std::unique_ptr<CProductServer> m_pProductServer;
    // Declared after the content server client, which they send through: destroyed before it.
    std::unique_ptr<CSDKOnlineMapLoader> m_pMapLoader;
    std::unique_ptr<CSDKOnlineVoiceLoader> m_pVoiceLoader;
    std::unique_ptr<Library::CPromise<bool>> m_pInitPromise;
    // Work posted to the engine thread runs only while the session lives.
    const std::shared_ptr<char> m_pAlive = std::make_shared<char>();
};

std::unique_ptr<ISDKOnline> CreateOnlineService(Library::CDispatcher& engine, Library::CTimer& timer);
}  // namespace Online
