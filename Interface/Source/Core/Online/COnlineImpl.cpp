/*
 * Passes the application's calls on to the engine's session and brings the session's status
 * changes back to it. Commands go through Queue and return before they have run, so a refused
 * sign-on or a changed setting is not visible at the call itself. Ask blocks its caller until the
 * engine thread has answered, while the plain reads go straight to the session and may still show
 * the state from before a command that is waiting in the queue.
 */
#include "Core/Online/COnlineImpl.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Root/Source/String/CString.h"

#include <utility>

namespace Morva::Online
{
COnlineImpl::COnlineImpl(::Online::ISDKOnline& session, Library::CDispatcher& engine)
    : m_session(session), m_engine(engine)
{
    // Connected in the body, when the bases and both references are ready, because a change may
    // arrive on another thread straight away.
    m_session.m_OnlineStatusChanged.connect(this, &COnlineImpl::SdkStatusChanged);
}

// Disconnected from the engine first, so that no change arrives while the bases go; the last base then drops what
// is queued for the main thread and waits for a delivery that runs.
COnlineImpl::~COnlineImpl()
{
    disconnect_all();
}

// The command captures the session and not this object, so one still queued when the manager is
// destroyed runs against the session, which outlives it.
void COnlineImpl::Queue(std::function<void(::Online::ISDKOnline&)>&& command) const
{
    m_engine.RunAsync(Library::CDispatchedHandler::Create(
        nullptr, [&session = m_session, command = std::move(command)] { command(session); }));
}

// The handler writes to a local by reference, which is valid only because RunSync returns after
// the handler has run; with RunAsync it would write to a dead stack frame.
bool COnlineImpl::Ask(bool (::Online::ISDKOnline::*query)()) const
{
    bool answer = false;
    m_engine.RunSync(Library::CDispatchedHandler::Create(nullptr, [&] { answer = (m_session.*query)(); }));
    return answer;
}

void COnlineImpl::EnableNetworkAccess(bool enable)
{
    Queue([enable](::Online::ISDKOnline& session) { session.EnableNetworkAccess(enable); });
}

void COnlineImpl::AuthenticateWithMorvaAccount(const std::string& userName, const std::string& password)
{
    // The strings are captured by value, since the caller's references may be gone by the time the
    // engine thread runs the command.
    Queue([userName, password](::Online::ISDKOnline& session)
          { session.AuthenticateWithMorvaAccount(Root::CString(userName.c_str()), Root::CString(password.c_str())); });
}

void COnlineImpl::AuthenticateWithFacebookToken(const std::string& token)
{
    Queue([token](::Online::ISDKOnline& session) { session.AuthenticateWithFacebookToken(token.c_str()); });
}

void COnlineImpl::AuthenticateWithGoogleToken(const std::string& token)
{
    Queue([token](::Online::ISDKOnline& session) { session.AuthenticateWithGoogleToken(token.c_str()); });
}

void COnlineImpl::AuthenticateWithoutAccount()
{
    Queue([](::Online::ISDKOnline& session) { session.AuthenticateWithoutAccount(); });
}

void COnlineImpl::ResetAuthentication()
{
    Queue([](::Online::ISDKOnline& session) { session.ResetAuthentication(); });
}

void COnlineImpl::OverrideServerUrls(const std::string& ssoServerUrl, const std::string& productServerUrl)
{
    Queue([ssoServerUrl, productServerUrl](::Online::ISDKOnline& session)
          { session.OverrideServerUrls(ssoServerUrl.c_str(), productServerUrl.c_str()); });
}

EStatus COnlineImpl::Status() const
{
    return SdkStatusToStatus(m_session.Status());
}

std::string COnlineImpl::AccessToken() const
{
    return m_session.AccessToken().GetBuffer();
}

bool COnlineImpl::IsNetworkAccessEnabled() const
{
    return m_session.IsNetworkAccessEnabled();
}

bool COnlineImpl::IsAuthenticatedWithAccount() const
{
    return Ask(&::Online::ISDKOnline::IsAuthenticatedWithAccount);
}

// The session queues the switch on the engine thread itself: queued twice, a query made right after it would be
// answered before it.
void COnlineImpl::EnableOnlineMapStreaming(bool enable) const
{
    m_session.EnableOnlineMapStreaming(enable);
}

bool COnlineImpl::IsEnabledOnlineMapStreaming() const
{
    return Ask(&::Online::ISDKOnline::IsEnabledOnlineMapStreaming);
}

void COnlineImpl::SetOnlineServicesTimeout(int requestTimeout, int totalTimeout)
{
    Queue([requestTimeout, totalTimeout](::Online::ISDKOnline& session)
          { session.SetOnlineServicesTimeout(requestTimeout, totalTimeout); });
}

// The status travels by value, so each report carries the status of its own change, while a
// listener that calls Status() may already read a later one.
void COnlineImpl::SdkStatusChanged(const ::Online::ISDKOnline::EOnlineStatus status)
{
    Dispatch([this, status] { StatusChanged.emit(SdkStatusToStatus(status)); });
}

EStatus COnlineImpl::SdkStatusToStatus(::Online::ISDKOnline::EOnlineStatus status)
{
    // Checked before the shift, as the cast would accept any number: 2 becomes 3 (Connecting),
    // while -1 or 5 becomes Unknown. The mapping relies on both enumerations keeping the same
    // order.
    if (status < ::Online::ISDKOnline::Offline || status > ::Online::ISDKOnline::Connected)
        return EStatus::Unknown;
    return static_cast<EStatus>(static_cast<std::int32_t>(status) + 1);
}
}  // namespace Morva::Online
