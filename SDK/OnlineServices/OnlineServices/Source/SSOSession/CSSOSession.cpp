#include "OnlineServices/OnlineServices/Source/SSOSession/CSSOSession.h"

#include "Library/Source/App/CSettings.h"
#include "Library/Source/Crypto/CMD5.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"
#include "OnlineServices/OnlineServices/Source/SSOSession/CTokenAnswer.h"
#include "PAL/Device/CLowDevice.h"
#include "PAL/System/CLowSystem.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"

#include <algorithm>
#include <limits>

namespace Online
{
namespace
{
const char* const kDefaultServerUrl = "https://sso.morvamaps.com";
const char* const kTokenPath = "/oauth2/token";
// Part of the credential fingerprint: it must stay the same from one release to the next.
const char* const kCredentialsSalt = "5E0C2A1F9B7D4E36A8C1F0B2D9E47A35";
const char* const kLoginTypeDevice = "1";
const char* const kLoginTypeAccount = "0";
// A token answer is a few hundred bytes.
constexpr uint64_t kMaxAnswerBytes = 64 * 1024;

// Seconds before its expiration from which a stored token is refreshed rather than used, and from which the timer
// refreshes it.
constexpr uint32_t kContinueMargin = 14400000;
constexpr uint32_t kTimerMargin = 2160000;
// Periods of the refresh timer: its rhythm, and its retries after a failure before and after the expiration.
constexpr int32_t kRefreshPeriod = 1800000;
constexpr int32_t kRetryPeriod = 450000;
constexpr int32_t kExpiredRetryPeriod = 5000;
// Timer refreshes that fail in a row before the failure is reported.
constexpr uint32_t kReportedFailures = 4;

Library::CSettings& Settings()
{
    return Root::CSingleton<Library::CSettings>::ref();
}

// The current time plus a number of seconds, held within the clock's range.
uint32_t SecondsFromNow(uint32_t seconds)
{
    return uint32_t(std::min<uint64_t>(uint64_t(CLowTime::TimeGetCurrentTime()) + seconds,
                                       std::numeric_limits<uint32_t>::max()));
}

Root::CString CredentialsHash()
{
    const ISDKOnline& session = OnlineServiceLocator::Service();
    return Library::CMD5::ConvertToMd5(session.ApplicationKey() + session.ApplicationSecret() + kCredentialsSalt);
}

void Fail(const AccessTokenCompletion& completion, const char* message)
{
    MORVA_LOG(Warn) << message;
    if (completion)
        completion(Root::CString(), false);
}
}  // namespace

CSSOSession::CSSOSession(Library::CDispatcher& engine, Library::CTimer& timer)
    : COnlineService(/*bNeedsSession=*/false), m_engine(engine), m_timer(timer), m_strServerUrl(kDefaultServerUrl)
{
    if (!Settings().Load({Root::CString("Online"), Root::CString("SSOSession")}, *this))
        MORVA_LOG(Error) << "Unable to read SSOSession settings! Using default values";
    m_strAccessToken = Settings()[Library::OnlineAccessToken];
    m_strRefreshToken = Settings()[Library::OnlineRefreshToken];
    const Root::CString expiration = Settings()[Library::OnlineTokenExpiration];
    if (!expiration.IsEmpty())
        m_nTokenExpiration = Root::CStringConversion::ToUInt(expiration);
    PrepareRefreshTokenTimer(kRefreshPeriod);
}

CSSOSession::~CSSOSession()
{
    if (m_nRefreshTimerId != 0)
        m_timer.Cancel(m_nRefreshTimerId);
}

bool CSSOSession::ContinueSession(AccessTokenCompletion&& completion)
{
    if (AppCredentialsChanged())
        ResetAuthentication(/*keepLoginType=*/false);
    if (m_strAccessToken.IsEmpty())
        return IsAuthenticatedWithoutAccount() && AuthenticateWithoutAccount(std::move(completion));
    if (m_nTokenExpiration <= SecondsFromNow(kContinueMargin))
    {
        if (!m_strRefreshToken.IsEmpty() && RefreshAccessToken(std::move(completion)))
            return true;
        m_SessionEnded.emit();
        return false;
    }
    m_engine.RunAsync(Library::CDispatchedHandler::Create(
        "ContinueSession",
        [this, alive = std::weak_ptr<char>(m_pAlive), completion = std::move(completion)]
        {
            if (!alive.expired() && !m_strAccessToken.IsEmpty())
                completion(m_strAccessToken, true);
        }));
    return true;
}

bool CSSOSession::AuthenticateWithoutAccount(AccessTokenCompletion&& completion)
{
    Root::JSONObject grant;
    grant["grant_type"] = "client_credentials";
    return StartLogin(kLoginTypeDevice, std::move(grant), std::move(completion));
}

bool CSSOSession::AuthenticateMorvaAccount(AccessTokenCompletion&& completion, const Root::CString& userName,
                                           const Root::CString& password)
{
    if (userName.IsEmpty() || password.IsEmpty())
        return false;
    Root::JSONObject grant;
    grant["grant_type"] = "password";
    grant["username"] = userName.GetBuffer();
    grant["password"] = password.GetBuffer();
    return StartLogin(kLoginTypeAccount, std::move(grant), std::move(completion));
}

bool CSSOSession::AuthenticateWithFacebookToken(AccessTokenCompletion&& completion, const Root::CString& token)
{
    return AuthenticateWithOutsideToken("facebook", token, std::move(completion));
}

bool CSSOSession::AuthenticateWithGoogleToken(AccessTokenCompletion&& completion, const Root::CString& token)
{
    return AuthenticateWithOutsideToken("google", token, std::move(completion));
}

bool CSSOSession::RefreshAccessToken(AccessTokenCompletion&& completion)
{
    if (m_strRefreshToken.IsEmpty())
        return false;
    Root::JSONObject grant;
    grant["grant_type"] = "refresh_token";
    grant["refresh_token"] = m_strRefreshToken.GetBuffer();
    return Authenticate(std::move(grant), std::move(completion));
}

void CSSOSession::ResetAuthentication(bool keepLoginType)
{
    m_strAccessToken.Clear();
    m_strRefreshToken.Clear();
    m_nTokenExpiration = 0;
    for (const Library::ESetting setting : {Library::OnlineAccessToken, Library::OnlineRefreshToken,
                                            Library::OnlineTokenExpiration, Library::OnlineCredentialsHash})
        Settings()[setting] = Root::CString();
    if (!keepLoginType)
        Settings()[Library::OnlineIsLoginTypeDevice] = Root::CString();
}

bool CSSOSession::IsAuthenticatedWithoutAccount() const
{
    const Root::CString loginType = Settings()[Library::OnlineIsLoginTypeDevice];
    return loginType.IsEmpty() || loginType == kLoginTypeDevice;
}

bool CSSOSession::AppCredentialsChanged() const
{
    return Root::CString(Settings()[Library::OnlineCredentialsHash]) != CredentialsHash();
}

void CSSOSession::OnlineStatusChanged(ISDKOnline::EOnlineStatus status)
{
    switch (status)
    {
    case ISDKOnline::Offline:
        EnableProcessing(false);
        CancelAllRequests();
        break;
    case ISDKOnline::NotAuthenticated:
    case ISDKOnline::Connecting:
    case ISDKOnline::NoSession:
    case ISDKOnline::Connected:
        EnableProcessing(true);
        break;
    }
}

bool CSSOSession::AuthenticateWithOutsideToken(const char* grantType, const Root::CString& token,
                                               AccessTokenCompletion&& completion)
{
    if (token.IsEmpty())
        return false;
    Root::JSONObject grant;
    grant["grant_type"] = grantType;
    grant["access_token"] = token.GetBuffer();
    return StartLogin(kLoginTypeAccount, std::move(grant), std::move(completion));
}

bool CSSOSession::StartLogin(const char* loginType, Root::JSONObject grant, AccessTokenCompletion&& completion)
{
    Settings()[Library::OnlineIsLoginTypeDevice] = Root::CString(loginType);
    return Authenticate(std::move(grant), std::move(completion));
}

bool CSSOSession::Authenticate(Root::JSONObject grant, AccessTokenCompletion&& completion)
{
    const ISDKOnline& session = OnlineServiceLocator::Service();
    grant["client_id"] = session.ApplicationKey().GetBuffer();
    grant["client_secret"] = session.ApplicationSecret().GetBuffer();
    const char* const deviceId = CLowDevice::DeviceGetId(CLowDevice::IdDevice);
    grant["device_code"] = deviceId ? deviceId : "";
    const char* const platform = CLowSystem::SysGetPlatformName();
    grant["device_platform"] = platform ? platform : "";
    const std::string applicationId = CLowSystem::SysGetApplicationId();
    if (applicationId.empty())
        MORVA_LOG(Error) << "Access token authentication: Application id is not set!";
    else
        grant["app_id"] = applicationId.c_str();

    auto request = Library::CHttpRequest::Create(
        m_strServerUrl + kTokenPath, Library::CHttpRequest::POST,
        [this, completion = std::move(completion)](Library::IHttpResponsePtr response)
        { ProcessAuthenticationResponse(response, completion); });
    request->SetHttpContent(Library::CHttpContent(grant.ToCString()), Library::CHttpContentType::Json);
    request->SetMaxResponseSize(kMaxAnswerBytes);
    return AddRequest(request, Normal) != RefusedRequest;
}

void CSSOSession::ProcessAuthenticationResponse(const Library::IHttpResponsePtr& response,
                                                const AccessTokenCompletion& completion)
{
    if (!response || !response->IsSuccess())
        return Fail(completion, "Unable to connect to sso server! Aborting session initialization");
    const CTokenAnswer answer(response->GetContent());
    if (answer.GetState() == CTokenAnswer::NotJson)
        return Fail(completion, "Unable to get sso refresh token response data! Aborting session initialization");
    // Nothing of an answer is taken before it is known to be usable: an error answer keeps the refresh token.
    if (answer.GetState() != CTokenAnswer::Usable)
        return Fail(completion, "Invalid sso refresh token response data! Aborting session initialization");

    m_strAccessToken = answer.AccessToken();
    m_strRefreshToken = answer.RefreshToken();
    if (answer.ExpiresIn())
        m_nTokenExpiration = SecondsFromNow(*answer.ExpiresIn());
    else
        MORVA_LOG(Error) << "Failed to get sso token expiration";
    Settings()[Library::OnlineAccessToken] = m_strAccessToken;
    Settings()[Library::OnlineRefreshToken] = m_strRefreshToken;
    Settings()[Library::OnlineTokenExpiration] = Root::CStringConversion::ToString(m_nTokenExpiration);
    Settings()[Library::OnlineCredentialsHash] = CredentialsHash();
    if (completion)
        completion(m_strAccessToken, true);
}

void CSSOSession::PrepareRefreshTokenTimer(int32_t milliseconds)
{
    if (m_nRefreshTimerId != 0)
        m_timer.Cancel(m_nRefreshTimerId);
    m_nRefreshTimerId = m_timer.Schedule(
        nullptr, milliseconds, [this] { OnRefreshTokenTimer(); }, /*repeat=*/true);
}

void CSSOSession::OnRefreshTokenTimer()
{
    if (OnlineServiceLocator::Service().Status() == ISDKOnline::Connected &&
        m_nTokenExpiration <= SecondsFromNow(kTimerMargin))
        RefreshAccessToken([this](const Root::CString& token, bool success) { RefreshCompleted(token, success); });
}

void CSSOSession::RefreshCompleted(const Root::CString& token, bool success)
{
    if (!success && ++m_nRefreshFailures < kReportedFailures)
    {
        PrepareRefreshTokenTimer(m_nTokenExpiration < CLowTime::TimeGetCurrentTime() ? kExpiredRetryPeriod
                                                                                    : kRetryPeriod);
        return;
    }
    m_nRefreshFailures = 0;
    m_TokenRefreshed.emit(token, success);
    PrepareRefreshTokenTimer(kRefreshPeriod);
}
}  // namespace Online

BEGIN_REGISTER_CLASS(Online::CSSOSession, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_strServerUrl, "server_url", Root::MfSer)
END_REGISTER_CLASS()
