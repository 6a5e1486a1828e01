/*
 * Runs a real online session on a dispatcher thread and puts the public online manager on top of
 * it. Changes to the session are handed to the dispatcher, and timeouts it signals are recorded
 * under a mutex for the test to read. Setup goes from dispatcher to settings to session, and
 * teardown goes the other way.
 */
#include "Interface/ObjC/Online/EngineSession.h"

#include "Core/Online/COnlineImpl.h"
#include "Core/Online/OnlineManagerServiceLocator.h"

#include "Library/Source/App/CSettings.h"
#include "OnlineServices/OnlineServices/Source/OnlineImpl.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"

#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <mutex>

namespace InterfaceTest
{
struct CEngineSession::State : sigslot::has_slots<>
{
    State()
    {
        EXPECT_NE(nullptr, Library::CDispatcher::CreateThread());
        Root::CSingleton<Library::CSettings>::ref().Initialize(Root::CFilePath("sdk"));
        session = std::make_unique<Online::CSDKOnline>(Dispatcher(), DispatcherTimer());
        Online::OnlineServiceLocator::Provide(*session);
        session->m_OnlineServicesTimeoutChanged.connect(this, &State::TimeoutChanged);
        OnDispatcher([this] { session->SetStatus(Online::ISDKOnline::Offline); });
    }
    ~State() override
    {
        // Disconnecting comes first, so no signal reaches this object while it is being taken
        // apart.
        disconnect_all();
        Online::OnlineServiceLocator::Reset();
        // The session is destroyed on the dispatcher, so this must come before StopDispatcher.
        OnDispatcher([this] { session.reset(); });
        Root::CSingleton<Library::CSettings>::ref().Deinitialize();
        StopDispatcher();
    }

    void TimeoutChanged(int request, int total)
    {
        std::lock_guard lock(mutex);
        timeouts.emplace_back(request, total);
    }

    // As the first member, the roots exist before the settings are initialized and outlast the
    // session.
    const MorvaTest::ScopedMorvaRoots roots;
    std::unique_ptr<Online::CSDKOnline> session;
    mutable std::mutex mutex;
    std::vector<std::pair<int, int>> timeouts;
};

CEngineSession::CEngineSession() : m_state(std::make_unique<State>())
{
    Morva::Online::OnlineManagerServiceLocator::Provide(
        std::make_shared<Morva::Online::COnlineImpl>(*m_state->session, Dispatcher()));
}

CEngineSession::~CEngineSession()
{
    // The manager was built on a reference to the session, so it is withdrawn before m_state is
    // destroyed.
    Morva::Online::OnlineManagerServiceLocator::Provide(nullptr);
}

void CEngineSession::SetStatuses(const std::vector<int>& statuses)
{
    OnDispatcher(
        [this, statuses]
        {
            for (const int status : statuses)
                m_state->session->SetStatus(static_cast<Online::ISDKOnline::EOnlineStatus>(status));
        });
}

void CEngineSession::Connect(const std::string& token)
{
    OnDispatcher(
        [this, token]
        {
            // The token is set first, so that code reacting to Connected finds it in place.
            m_state->session->TokenRefreshed(token.c_str(), true);
            m_state->session->SetStatus(Online::ISDKOnline::Connected);
        });
}

void CEngineSession::Settle()
{
    OnDispatcher([] {});
}

std::vector<std::pair<int, int>> CEngineSession::Timeouts() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->timeouts;
}
}  // namespace InterfaceTest
