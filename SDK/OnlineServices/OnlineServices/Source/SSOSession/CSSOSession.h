#pragma once

// The OAuth2 client of the online session. It obtains an access token from the single-sign-on token server (as the
// device with the application's credentials, or with an account, a Facebook or a Google token), refreshes it before
// it runs out, keeps the tokens across starts in the store for secrets, and notices when the application's key or
// secret changed since they were issued. The online session owns the one instance and drives it on the engine
// thread; other clients take the token from the session, never from here.
//
//   sso.ContinueSession([](const Root::CString& token, bool success) { ... });  // false: nothing was started
//   sso.m_TokenRefreshed.connect(this, &CSDKOnline::TokenRefreshed);
//
// Stored values, under their Library::ESetting names: the access and refresh tokens (secrets), the expiration (seconds
// since 2001-01-01 UTC), the login type ("1" device, "0" account; none counts as device) and the fingerprint of the
// key and secret that obtained the tokens. Settings: section "Online", subsection "SSOSession", key "server_url".

#include "OnlineServices/OnlineServices/Source/OnlineService/COnlineService.h"
#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Library
{
class CDispatcher;
class CTimer;
}  // namespace Library

namespace Online
{
// The access token and whether it was obtained; a failure passes an empty token.
using AccessTokenCompletion = std::function<void(const Root::CString&, bool)>;

class CSSOSession : public Root::CBaseObject, public COnlineService
{
    DECLARE_CLASS(Online::CSSOSession)

public:
    // Loads the settings and the stored tokens and arms the refresh timer (every 30 minutes) on the engine's timer. A
    // stored token is delivered on engine, the engine thread's dispatcher. Both outlive the session.
    CSSOSession(Library::CDispatcher& engine, Library::CTimer& timer);
    ~CSSOSession() override;

    // Each returns whether a token request was sent (or a stored token will be delivered); after false the
    // completion is never called. The completion runs on the engine thread.
    //
    // Resumes the stored session: refreshes the token when it runs out within the margin, logs in as the device
    // when there is no token and the device was logged in.
    bool ContinueSession(AccessTokenCompletion&& completion);
    bool AuthenticateWithoutAccount(AccessTokenCompletion&& completion);
    bool AuthenticateMorvaAccount(AccessTokenCompletion&& completion, const Root::CString& userName,
                                  const Root::CString& password);
    bool AuthenticateWithFacebookToken(AccessTokenCompletion&& completion, const Root::CString& token);
    bool AuthenticateWithGoogleToken(AccessTokenCompletion&& completion, const Root::CString& token);
    bool RefreshAccessToken(AccessTokenCompletion&& completion);

    // Forgets the tokens, in memory and stored, and, unless asked to keep it, the login type.
    void ResetAuthentication(bool keepLoginType);
    bool IsAuthenticatedWithoutAccount() const;
    // Whether the stored fingerprint is not that of the session's current key and secret (also when none is stored).
    bool AppCredentialsChanged() const;
    void OverrideServerUrl(const Root::CString& url) { m_strServerUrl = url; }
    // The session's own token requests go while any network is present.
    void OnlineStatusChanged(ISDKOnline::EOnlineStatus status) override;

    // The repeating timer (Library::CTimer) that refreshes the token before it runs out.
    uint32_t RefreshTimerId() const { return m_nRefreshTimerId; }

    // A stored session could be neither continued nor refreshed.
    sigslot::signal<> m_SessionEnded;
    // The outcome of a refresh by the timer: the new token, or an empty one and false after the fourth failure in a
    // row.
    sigslot::signal<const Root::CString&, bool> m_TokenRefreshed;

private:
    // A login with the token of an outside service, named by the grant type.
    bool AuthenticateWithOutsideToken(const char* grantType, const Root::CString& token,
                                      AccessTokenCompletion&& completion);
    bool StartLogin(const char* loginType, Root::JSONObject grant, AccessTokenCompletion&& completion);
    bool Authenticate(Root::JSONObject grant, AccessTokenCompletion&& completion);
    void ProcessAuthenticationResponse(const Library::IHttpResponsePtr& response,
                                       const AccessTokenCompletion& completion);
    void PrepareRefreshTokenTimer(int32_t milliseconds);
    void OnRefreshTokenTimer();
    void RefreshCompleted(const Root::CString& token, bool success);

    Library::CDispatcher& m_engine;
    Library::CTimer& m_timer;
    Root::CString m_strServerUrl;
    Root::CString m_strAccessToken;
    Root::CString m_strRefreshToken;
    uint32_t m_nTokenExpiration = 0;  // seconds since 2001-01-01 UTC; 0 when none is known
    uint32_t m_nRefreshFailures = 0;  // timer refreshes failed in a row
    uint32_t m_nRefreshTimerId = 0;
    // Work posted to the engine thread runs only while the session lives.
    const std::shared_ptr<char> m_pAlive = std::make_shared<char>();
};
}  // namespace Online
