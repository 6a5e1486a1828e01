#pragma once

#include "Core/Online/OnlineManager.h"
#include "Core/Private/HasUIThreadDispatch.h"

#include "OnlineServices/OnlineServices/Source/OnlineService/ISDKOnline.h"
#include "PAL/System/Sigslot.h"

namespace Library
{
class CDispatcher;
}  // namespace Library

namespace Morva::Online
{
// The online manager over the engine's session, which it is handed with the engine thread it runs on: the commands
// are queued there, the two waited queries run there while the caller waits (at once on the engine thread), the
// status, the token and the network switch are read on the caller's thread. Each status change of the engine session,
// on whatever thread it happens, is queued for the main thread, where StatusChanged reports it mapped (engine 0 to 4
// give 1 to 5); what is still queued when the manager goes is dropped. Made on the main thread once the engine has
// started; the session and the engine thread outlive it.
//
//   auto online = std::make_shared<Morva::Online::COnlineImpl>(session, engine.Dispatcher());
//   Morva::Online::OnlineManagerServiceLocator::Provide(online);
class COnlineImpl final : public OnlineManager,
                          public sigslot::has_slots<sigslot::multi_threaded_local>,
                          public HasUIThreadDispatch
{
public:
    COnlineImpl(::Online::ISDKOnline& session, Library::CDispatcher& engine);
    ~COnlineImpl() override;

    void EnableNetworkAccess(bool enable) override;
    void AuthenticateWithMorvaAccount(const std::string& userName, const std::string& password) override;
    void AuthenticateWithFacebookToken(const std::string& token) override;
    void AuthenticateWithGoogleToken(const std::string& token) override;
    void AuthenticateWithoutAccount() override;
    void ResetAuthentication() override;
    void OverrideServerUrls(const std::string& ssoServerUrl, const std::string& productServerUrl) override;
    EStatus Status() const override;
    std::string AccessToken() const override;
    bool IsNetworkAccessEnabled() const override;
    bool IsAuthenticatedWithAccount() const override;
    void EnableOnlineMapStreaming(bool enable) const override;
    bool IsEnabledOnlineMapStreaming() const override;
    void SetOnlineServicesTimeout(int requestTimeout, int totalTimeout) override;

    // The engine session's status signal.
    void SdkStatusChanged(const ::Online::ISDKOnline::EOnlineStatus status);
    static EStatus SdkStatusToStatus(::Online::ISDKOnline::EOnlineStatus status);

private:
    // On the engine thread: queued, or waited for.
    void Queue(std::function<void(::Online::ISDKOnline&)>&& command) const;
    bool Ask(bool (::Online::ISDKOnline::*query)()) const;

    ::Online::ISDKOnline& m_session;
    Library::CDispatcher& m_engine;
};
}  // namespace Morva::Online
