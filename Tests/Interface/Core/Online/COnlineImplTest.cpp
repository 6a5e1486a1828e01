#include "Core/Online/COnlineImpl.h"

#include "Support/Interface/MainQueueFixture.h"
#include "Support/Online/OnlineTestSupport.h"

#include "Dispatch/MainQueueLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{
using Morva::Online::COnlineImpl;
using Morva::Online::EStatus;
using Online::ISDKOnline;
using Statuses = std::vector<EStatus>;

// The statuses StatusChanged reported, each with whether it came on the main thread.
class CStatuses : public Morva::Sigslot::has_slots<>
{
public:
    void Changed(EStatus status)
    {
        statuses.push_back(status);
        bOnMain = bOnMain && Dispatch::IsMainThread();
    }

    Statuses statuses;
    bool bOnMain = true;
};

// The engine's session with the running engine thread, and the manager over it made on the main thread.
class COnlineImplTest : public COnlineTest
{
protected:
    void SetUp() override
    {
        COnlineTest::SetUp();
        m_dispatcher.emplace();
        m_online = std::make_unique<COnlineImpl>(m_session, Dispatcher());
        m_online->StatusChanged.connect(&m_heard, &CStatuses::Changed);
    }
    void TearDown() override
    {
        m_online.reset();
        m_dispatcher.reset();
        COnlineTest::TearDown();
    }

    bool Heard(size_t count)
    {
        return Dispatch::RunMainQueueUntil([&] { return m_heard.statuses.size() >= count; }, std::chrono::seconds(20));
    }

    std::optional<InterfaceTest::ProvidedUIThreadDispatcher> m_dispatcher;
    std::unique_ptr<COnlineImpl> m_online;
    CStatuses m_heard;
};

// The engine's five statuses are the public ones plus one, read at once and reported on the main thread; a value the
// engine does not produce is unknown.
TEST_F(COnlineImplTest, EngineStatusesBecomePublicOnes)
{
    const std::pair<ISDKOnline::EOnlineStatus, EStatus> cases[] = {
        {ISDKOnline::Offline, EStatus::Disconnected},
        {ISDKOnline::NotAuthenticated, EStatus::NotAuthenticated},
        {ISDKOnline::Connecting, EStatus::Connecting},
        {ISDKOnline::NoSession, EStatus::ConnectedWithoutSession},
        {ISDKOnline::Connected, EStatus::Connected},
    };
    size_t count = 0;
    for (const auto& [engine, status] : cases)
    {
        SCOPED_TRACE(engine);
        SetStatus(engine);
        EXPECT_EQ(m_online->Status(), status);
        ASSERT_TRUE(Heard(++count));
        EXPECT_EQ(m_heard.statuses.back(), status);
    }
    EXPECT_TRUE(m_heard.bOnMain);
    for (const int unknown : {5, 99, -1})
        EXPECT_EQ(COnlineImpl::SdkStatusToStatus(static_cast<ISDKOnline::EOnlineStatus>(unknown)), EStatus::Unknown);
}

// Three changes one after another on the engine thread reach the main thread as three reports in their order; a
// change queued just before the manager goes reaches nobody, and nothing fails.
TEST_F(COnlineImplTest, ChangesArriveInTheirOrderWhileTheManagerLives)
{
    OnDispatcher(
        [this]
        {
            m_session.SetStatus(ISDKOnline::Connecting);
            m_session.SetStatus(ISDKOnline::NotAuthenticated);
            m_session.SetStatus(ISDKOnline::Connecting);
        });
    ASSERT_TRUE(Heard(3));
    EXPECT_EQ(m_heard.statuses, (Statuses{EStatus::Connecting, EStatus::NotAuthenticated, EStatus::Connecting}));

    SetStatus(ISDKOnline::Connected);
    m_online.reset();
    Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
    EXPECT_EQ(m_heard.statuses.size(), 3u);
}

// Commands reach the engine's session on the engine thread in their order, the waited queries answer from there, and
// the token and the network switch are read at once.
TEST_F(COnlineImplTest, CommandsReachTheEnginesSession)
{
    struct CTimeouts : sigslot::has_slots<>
    {
        void Changed(int request, int total)
        {
            seen.emplace_back(request, total);
            bOnEngine = bOnEngine && CLowThread::ThreadIsMain();
        }
        std::vector<std::pair<int, int>> seen;
        bool bOnEngine = true;
    } timeouts;
    m_session.m_OnlineServicesTimeoutChanged.connect(&timeouts, &CTimeouts::Changed);
    Connect("T0K3N");
    EXPECT_EQ(m_online->AccessToken(), "T0K3N");
    EXPECT_FALSE(m_online->IsAuthenticatedWithAccount());
    m_online->SetOnlineServicesTimeout(2500, 0);
    m_online->EnableNetworkAccess(false);
    m_online->SetOnlineServicesTimeout(0, 0);
    OnDispatcher([] {});
    EXPECT_EQ(timeouts.seen, (std::vector<std::pair<int, int>>{{2500, 0}, {0, 0}}));
    EXPECT_TRUE(timeouts.bOnEngine);
    EXPECT_FALSE(m_online->IsNetworkAccessEnabled());
    EXPECT_EQ(m_online->Status(), EStatus::Disconnected);
    EXPECT_EQ(m_online->AccessToken(), "");
    m_session.m_OnlineServicesTimeoutChanged.disconnect(&timeouts);
}
}  // namespace
