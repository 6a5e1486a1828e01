/*
 * Every login path here ends in TryConnect, which checks the network, announces Connecting and
 * posts the token request to the engine dispatcher. The answer arrives in ConnectCompleted, which
 * stores the token under m_mutex, and SetStatus then records and broadcasts the outcome.
 * Initialize must come first, as it builds the single-sign-on session and the server client that
 * most commands use. Offline doubles as the condition for reconnecting: both the network switch
 * and a returning network start a connection only from that status.
 */
#include "OnlineServices/OnlineServices/Source/OnlineImpl.h"

#include "Library/Source/App/CSettings.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/File/Online/COnlineMapManager.h"
#include "Library/Source/Http/HttpDownloader/CHttpDownloader.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/CSDKOnlineMapLoader.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/MapManagerLocator.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServer.h"
#include "OnlineServices/OnlineServices/Source/VoiceLoader/CSDKOnlineVoiceLoader.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Debug/CDebug.h"

#include <utility>

namespace Online
{
// The session's own settings: section "Online", subsection "General".
class COnlineGeneralSettings : public Root::CBaseObject
{
    DECLARE_CLASS(Online::COnlineGeneralSettings)

public:
    bool m_bNetworkAccessEnabled = true;
};

namespace
{
Library::COnlineMapManager& OnlineMaps()
{
    return Root::CDeletableBaseObjectSingleton<Library::COnlineMapManager>::ref();
}
}  // namespace

CSDKOnline::CSDKOnline(Library::CDispatcher& engine, Library::CTimer& timer) : m_engine(engine), m_timer(timer)
{
    // Network events can arrive from here on, even before Initialize. The slot only posts them to
    // the engine dispatcher.
    CLowNet::ms_ConnectionStateChanged.connect(this, &CSDKOnline::LowNetConnectionStatusChanged);
}

// Defined here because deleting the loaders and the server client through their unique_ptr members
// needs the complete types, which the header only declares.
CSDKOnline::~CSDKOnline() = default;

ISDKOnlineMapLoader* CSDKOnline::MapLoader()
{
    if (!m_pMapLoader)
        m_pMapLoader = std::make_unique<CSDKOnlineMapLoader>(m_pProductServer.get(), m_engine);
    return m_pMapLoader.get();
}

ISDKOnlineVoiceLoader* CSDKOnline::VoiceLoader()
{
    if (!m_pVoiceLoader)
        m_pVoiceLoader = std::make_unique<CSDKOnlineVoiceLoader>(m_pProductServer.get(), m_engine);
    return m_pVoiceLoader.get();
}

Library::CFuture<bool> CSDKOnline::Initialize(const Root::CString& appKey, const Root::CString& appSecret)
{
    m_bNetworkAccessEnabled = true;
    // Assigned directly so that no signal goes out. EnableNetworkAccess below connects only from
    // Offline, so without this a repeated Initialize would keep its old status and not connect.
    m_eStatus = Offline;
    COnlineGeneralSettings settings;
    if (Root::CSingleton<Library::CSettings>::ref().Load({Root::CString("Online"), Root::CString("General")}, settings))
        m_bNetworkAccessEnabled = settings.m_bNetworkAccessEnabled;
    else
        Root::CDebug::OutputPrint("Unable to read general online settings! Using default values");

    // The explicit reset destroys the old session before the new one is built; plain assignment
    // would have both alive for a moment. The same holds for the server client below.
    m_pSSOSession.reset();
    m_pSSOSession = std::make_unique<CSSOSession>(m_engine, m_timer);
    m_pSSOSession->m_TokenRefreshed.connect(this, &CSDKOnline::TokenRefreshed);
    m_pProductServer.reset();
    m_pProductServer = std::make_unique<CProductServer>();
    SetAppCredentials(appKey, appSecret);

    // Without a change of credentials the start does not wait for the network: the stored token serves.
    m_pInitPromise.reset();
    Library::CFuture<bool> started = Library::MakeReadyFuture(true);
    if (m_pSSOSession->AppCredentialsChanged())
    {
        // The promise must exist and its future be taken before EnableNetworkAccess, which can
        // settle it at once. With network access switched off, SetStatus(Offline) sets it to false
        // and destroys it, and the caller receives a future that is already finished.
        m_pInitPromise = std::make_unique<Library::CPromise<bool>>();
        started = m_pInitPromise->GetFuture();
    }
    EnableNetworkAccess(m_bNetworkAccessEnabled);
    Root::CSingleton<Library::CHttpDownloader>::ref().Initialize();
    return started;
}

void CSDKOnline::Deinitialize()
{
    Root::CSingleton<Library::CHttpDownloader>::ref().Deinitialize();
    // The loaders go first: they send through the content server client.
    if (m_pMapLoader)
        m_pMapLoader->Deinitialize();
    m_pMapLoader.reset();
    m_pVoiceLoader.reset();
    m_pProductServer.reset();
    m_pSSOSession.reset();
    m_pInitPromise.reset();
}

void CSDKOnline::EnableNetworkAccess(bool enable)
{
    m_bNetworkAccessEnabled = enable;
    if (!enable)
    {
        CLowNet::NetDeinitialize();
        // Cleared before the status goes out, so a listener that reacts to Offline by reading the
        // token finds it empty.
        ClearSession();
        SetStatus(Offline);
    }
    else if (m_eStatus == Offline)
    {
        // In any status but Offline, switching on changes nothing, so repeated calls do not
        // disturb a running or finished connection.
        ConnectToStoredSession();
    }
}

void CSDKOnline::EnableOnlineMapStreaming(bool enable)
{
    // Captures only the flag and not the session, so the handler needs no check that the session
    // is still alive.
    m_engine.RunAsync(Library::CDispatchedHandler::Create(
        "EnableOnlineMapStreaming",
        [enable]
        {
            // An unchanged setting returns early and spares the reload of all maps below.
            if (OnlineMaps().IsStreamingEnabled() == enable)
                return;
            OnlineMaps().EnableStreaming(enable);
            // Streamed maps fill the gaps between the installed ones (or go, when switched off): load both again.
            if (MapReader::IMapManager* manager = MapManagerLocator::Find())
                manager->LoadMaps(manager->GetAvailableOfflineMaps(Root::CFilePath()));
        }));
}

bool CSDKOnline::IsEnabledOnlineMapStreaming()
{
    bool enabled = false;
    // The local is captured by reference, which relies on RunSync returning only after the handler
    // has run. A posted handler would write to a dead variable.
    m_engine.RunSync(Library::CDispatchedHandler::Create("IsEnabledOnlineMapStreaming",
                                                         [&enabled] { enabled = OnlineMaps().IsStreamingEnabled(); }));
    return enabled;
}

void CSDKOnline::OverrideServerUrls(const Root::CString& ssoUrl, const Root::CString& productServerUrl)
{
    // Requests to the old servers are cancelled before each address changes, and authentication
    // then starts over. Both objects are used unchecked, so Initialize must have run.
    m_pProductServer->CancelAllRequests();
    m_pProductServer->OverrideServerUrl(productServerUrl);
    m_pSSOSession->CancelAllRequests();
    m_pSSOSession->OverrideServerUrl(ssoUrl);
    RestartAuthentication(/*bConnectDevice=*/m_bNetworkAccessEnabled);
}

bool CSDKOnline::IsAuthenticatedWithAccount()
{
    // The token is empty while a login is under way, so this is false until the account is
    // actually connected.
    return m_pSSOSession && !m_pSSOSession->IsAuthenticatedWithoutAccount() && !AccessToken().IsEmpty();
}

void CSDKOnline::AuthenticateWithMorvaAccount(const Root::CString& userName, const Root::CString& password)
{
    // The previous token is dropped first, so it is not handed out during the new login or after a
    // failed one. The credentials are captured by value because the request runs later from the
    // dispatcher. The other logins follow the same pattern.
    ClearSession();
    TryConnect([this, userName, password](AccessTokenCompletion&& completion)
               { return m_pSSOSession->AuthenticateMorvaAccount(std::move(completion), userName, password); });
}

void CSDKOnline::AuthenticateWithFacebookToken(const Root::CString& token)
{
    ClearSession();
    TryConnect([this, token](AccessTokenCompletion&& completion)
               { return m_pSSOSession->AuthenticateWithFacebookToken(std::move(completion), token); });
}

void CSDKOnline::AuthenticateWithGoogleToken(const Root::CString& token)
{
    ClearSession();
    TryConnect([this, token](AccessTokenCompletion&& completion)
               { return m_pSSOSession->AuthenticateWithGoogleToken(std::move(completion), token); });
}

void CSDKOnline::AuthenticateWithoutAccount()
{
    ClearSession();
    TryConnect([this](AccessTokenCompletion&& completion)
               { return m_pSSOSession->AuthenticateWithoutAccount(std::move(completion)); });
}

void CSDKOnline::ResetAuthentication()
{
    m_pSSOSession->ResetAuthentication(/*keepLoginType=*/false);
    ClearSession();
    // Offline also makes ConnectCompleted discard a token still on its way. The next network event
    // or EnableNetworkAccess(true) may connect again from here.
    SetStatus(Offline);
}

Root::CString CSDKOnline::AccessToken() const
{
    // Returns a copy made under the lock, so a refresh on another thread cannot change the string
    // while it is read.
    std::lock_guard lock(m_mutex);
    return m_strAccessToken;
}

void CSDKOnline::SetOnlineServicesTimeout(int requestTimeout, int totalTimeout)
{
    OnlineMaps().SetTimeout(requestTimeout, totalTimeout);
    if (m_pProductServer)
        m_pProductServer->SetTimeout(requestTimeout, totalTimeout);
    // Reaches the request gates, which connect to this signal in their constructor.
    m_OnlineServicesTimeoutChanged.emit(requestTimeout, totalTimeout);
}

void CSDKOnline::TryConnect(ConnectFunction connect)
{
    // The order of the tests matters: NetInitialize is called only when network use is allowed and
    // no network is present yet. If it fails, the attempt ends Offline without a request.
    if (!m_bNetworkAccessEnabled || (!IsNetworkPresent() && !CLowNet::NetInitialize()))
    {
        SetStatus(Offline);
        return;
    }
    SetStatus(Connecting);
    m_engine.RunAsync(Library::CDispatchedHandler::Create(
        "TryConnect",
        [this, alive = std::weak_ptr<char>(m_pAlive), connect = std::move(connect)]
        {
            // The weak pointer is tested first because the members may be gone with the session. A
            // null single-sign-on session means Deinitialize ran before this handler.
            if (alive.expired() || !m_pSSOSession)
                return;
            if (connect([this](const Root::CString& token, bool success) { ConnectCompleted(token, success); }) ||
                !IsNetworkPresent())
                return;
            // Reached only when no request was started although a network is present, so no
            // completion will set the status. A device login ends as NoSession, an account login
            // as NotAuthenticated.
            SetStatus(m_pSSOSession->IsAuthenticatedWithoutAccount() ? NoSession : NotAuthenticated);
        }));
}

void CSDKOnline::ConnectCompleted(const Root::CString& token, bool success)
{
    if (!success)
    {
        // NotAuthenticated clears the token and settles a waiting Initialize with false. With a
        // network present NoSession follows at once, so listeners receive two signals and the
        // second one stands.
        SetStatus(NotAuthenticated);
        if (IsNetworkPresent())
            SetStatus(NoSession);
        return;
    }
    if (token.IsEmpty())
    {
        if (IsNetworkPresent())
            SetStatus(NoSession);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        // Switched off, reset or cut off while connecting: the late token connects nothing.
        if (!m_bNetworkAccessEnabled || m_eStatus == Offline)
            return;
        m_strAccessToken = token;
    }
    // Called after the lock is released: a listener that reads AccessToken would otherwise lock
    // the same non-recursive mutex again and hang.
    SetStatus(Connected);
}

void CSDKOnline::SetStatus(EOnlineStatus status)
{
    if (status == NotAuthenticated)
        ClearSession();
    // Stored before the signal, because listeners ask for it: a gate that cancels its requests on
    // Offline leads to NotSentStatus, which reads Status().
    m_eStatus = status;
    // The promise is taken out of the member before its value is set, so a nested SetStatus finds
    // none and cannot settle it twice.
    if (status != Connecting && m_pInitPromise)
        std::exchange(m_pInitPromise, nullptr)->SetValue(status == Connected);
    m_OnlineStatusChanged.emit(status);
}

void CSDKOnline::LowNetConnectionStatusChanged(CLowNet::EConnectionState state)
{
    m_engine.RunAsync(Library::CDispatchedHandler::Create("LowNetConnectionStatusChanged",
                                                          [this, alive = std::weak_ptr<char>(m_pAlive), state]
                                                          {
                                                              if (alive.expired())
                                                                  return;
                                                              // Any state other than not connected counts as a
                                                              // network. Moving from one kind of network to
                                                              // another while Connected has no effect, since
                                                              // EnableNetworkAccess acts only from Offline.
                                                              if (state != CLowNet::eNotConnected)
                                                              {
                                                                  if (m_bNetworkAccessEnabled)
                                                                      EnableNetworkAccess(true);
                                                              }
                                                              else if (m_eStatus != Offline)
                                                              {
                                                                  CLowNet::NetDeinitialize();
                                                                  ClearSession();
                                                                  SetStatus(Offline);
                                                              }
                                                          }));
}

void CSDKOnline::TokenRefreshed(const Root::CString& token, bool success)
{
    {
        std::lock_guard lock(m_mutex);
        // Stored even on failure, where SetStatus(NotAuthenticated) then clears it. A successful
        // refresh replaces the token silently, with no status signal.
        m_strAccessToken = token;
    }
    if (!success)
        SetStatus(NotAuthenticated);
}

void CSDKOnline::SessionInvalidated()
{
    RestartAuthentication(/*bConnectDevice=*/true);
}

void CSDKOnline::SetAppCredentials(const Root::CString& appKey, const Root::CString& appSecret)
{
    m_strAppKey = appKey;
    m_strAppSecret = appSecret;
}

void CSDKOnline::ClearSession()
{
    // Takes the lock itself, so neither this nor SetStatus(NotAuthenticated) may be called with
    // m_mutex held.
    std::lock_guard lock(m_mutex);
    m_strAccessToken.Clear();
}

void CSDKOnline::RestartAuthentication(bool bConnectDevice)
{
    const bool bDeviceLogin = m_pSSOSession->IsAuthenticatedWithoutAccount();
    m_pSSOSession->ResetAuthentication(/*keepLoginType=*/true);
    // An account needs its user to log in again, so only the status is reported. A device login
    // can be renewed here without anyone's input.
    if (!bDeviceLogin)
        SetStatus(NotAuthenticated);
    else if (bConnectDevice)
        ConnectToStoredSession();
}

void CSDKOnline::ConnectToStoredSession()
{
    TryConnect([this](AccessTokenCompletion&& completion)
               { return m_pSSOSession->ContinueSession(std::move(completion)); });
}

bool CSDKOnline::IsNetworkPresent() const
{
    return CLowNet::NetIsConnected() != CLowNet::eNotConnected;
}

std::unique_ptr<ISDKOnline> CreateOnlineService(Library::CDispatcher& engine, Library::CTimer& timer)
{
    return std::make_unique<CSDKOnline>(engine, timer);
}
}  // namespace Online

// The alias is the name the setting is serialized under, so the member can be renamed without
// affecting stored settings, but the alias cannot.
BEGIN_REGISTER_CLASS(Online::COnlineGeneralSettings, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_bNetworkAccessEnabled, "network_access_enabled", Root::MfSer)
END_REGISTER_CLASS()
