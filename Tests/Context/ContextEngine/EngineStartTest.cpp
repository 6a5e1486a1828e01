#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Context/Source/ContextEngine/IEngineOnline.h"
#include "Context/Source/ContextEngine/MadeModule.h"
#include "Context/Source/ContextResources/CResourceSync.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CPromise.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/MapManagerLocator.h"
#include "PAL/System/CLowThread.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include "Context/ContextEngine/EngineSteps.h"
#include "MapWriter/Folder/MapFolder.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Roots/FileLayerFixture.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/Threads/WaitUntil.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Context::CEngineContext;
using Context::EModule;
using Context::SDKContextInitResult;
using Strings = std::vector<std::string>;

// Online services whose session answers when the test says, and which note the steps the engine took them through.
class CAnsweringOnline : public Context::IEngineOnline
{
public:
    Library::CFuture<bool> StartSession(CEngineContext&) override
    {
        Note("session");
        return m_answer.GetFuture();
    }
    bool IsSessionOffline() const override { return m_bOffline; }
    void StartClients(CEngineContext&) override { Note("clients"); }
    void StartRouting(CEngineContext&) override { Note("routing"); }
    void StopClients() override { Note("stop clients"); }
    void StopRouting() override { Note("stop routing"); }
    void StopSession() override { Note("stop session"); }

    // From the test's thread, as an answer from the network comes.
    void Answer(bool connected, bool offline)
    {
        m_bOffline = offline;
        m_answer.SetValue(connected);
    }
    void Fail() { m_answer.SetException(std::make_exception_ptr(std::runtime_error("no session for the test"))); }

    Strings Steps()
    {
        std::lock_guard lock(m_mutex);
        return m_steps;
    }

private:
    void Note(const char* step)
    {
        std::lock_guard lock(m_mutex);
        m_steps.push_back(step);
    }

    Library::CPromise<bool> m_answer;
    std::atomic<bool> m_bOffline{false};
    std::mutex m_mutex;
    Strings m_steps;
};

// The outcomes the engine emitted, each with whether it came on the engine thread and the maps loaded then.
class COutcomes : public sigslot::has_slots<>
{
public:
    explicit COutcomes(CEngineContext& engine) : m_engine(engine) { engine.m_InitSignal.connect(this, &COutcomes::Heard); }

    void Heard(const SDKContextInitResult result)
    {
        std::lock_guard lock(m_mutex);
        m_results.push_back(result);
        m_bOnEngineThread = CLowThread::ThreadIsMain();
        m_loaded = m_engine.Maps().GetLoadedMaps();
    }
    // The first outcome, once it came; nothing when none came in time.
    std::optional<SDKContextInitResult> First()
    {
        if (!WaitUntil([this] { return Count() > 0; }))
            return std::nullopt;
        std::lock_guard lock(m_mutex);
        return m_results.front();
    }
    size_t Count()
    {
        std::lock_guard lock(m_mutex);
        return m_results.size();
    }
    bool OnEngineThread()
    {
        std::lock_guard lock(m_mutex);
        return m_bOnEngineThread;
    }
    std::vector<Library::CIso> Loaded()
    {
        std::lock_guard lock(m_mutex);
        return m_loaded;
    }

private:
    CEngineContext& m_engine;
    std::mutex m_mutex;
    std::vector<SDKContextInitResult> m_results;
    bool m_bOnEngineThread = false;
    std::vector<Library::CIso> m_loaded;
};

class CEngineStartTest : public MorvaTest::FileLayerFixture
{
};

bool Contains(const Strings& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// The core waits for the session's first answer without blocking the engine thread; the answer decides the outcome.
// Connected, failed or offline, the modules' phase runs (the clients, the modules, the resource timer) and the
// engine keeps running; a session whose future fails ends the start-up with 3 before the map manager, any client or
// module or the resource timer started, and says why in the log. Each outcome comes once, on the engine thread.
TEST_F(CEngineStartTest, TheSessionsAnswerDecidesTheOutcome)
{
    struct Case
    {
        const char* name;
        std::optional<bool> connected;  // none: the session's future fails
        bool offline;
        SDKContextInitResult result;
    };
    const Case cases[] = {
        {"connected", true, false, Context::ContextInitSucceeded},
        {"failed", false, false, Context::ContextInitSessionFailed},
        {"offline", false, true, Context::ContextInitSessionOffline},
        {"future failed", std::nullopt, false, Context::ContextInitFailed},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CLogCapture log;
        CAnsweringOnline online;
        CEngineContext engine({.modules = {EModule::Search, EModule::Resources}, .online = &online},
                              CEngineContext::kStartLater);
        COutcomes outcomes(engine);
        engine.Initialize();
        ASSERT_TRUE(WaitUntil([&] { return online.Steps() == Strings{"session"}; }));
        // Waiting for the session holds nothing up on the engine thread.
        bool ran = false;
        engine.OnEngine([&] { ran = true; });
        EXPECT_TRUE(ran);
        EXPECT_EQ(outcomes.Count(), 0u);

        if (c.connected)
            online.Answer(*c.connected, c.offline);
        else
            online.Fail();
        ASSERT_EQ(outcomes.First(), c.result);
        EXPECT_TRUE(outcomes.OnEngineThread());
        const bool started = c.result != Context::ContextInitFailed;
        engine.OnEngine(
            [&]
            {
                EXPECT_EQ(Online::MapManagerLocator::Find() != nullptr, started);
                EXPECT_EQ(Context::MadeModule(engine, &CEngineContext::Search) != nullptr, started);
                EXPECT_EQ(started, Context::MadeModule(engine, &CEngineContext::Resources) != nullptr &&
                                       engine.Resources().IsRunning());
            });
        EXPECT_EQ(online.Steps(), started ? (Strings{"session", "clients"}) : (Strings{"session"}));
        EXPECT_EQ(Contains(log.Lines(), "E Context initialization fail with exception: no session for the test"),
                  !started);
        engine.Deinitialize();
        EXPECT_EQ(outcomes.Count(), 1u);
        EXPECT_EQ(online.Steps(), started ? (Strings{"session", "clients", "stop clients", "stop session"})
                                          : (Strings{"session", "stop session"}));
    }
}

// A module's start that throws ends the start-up with 3: the modules started before it stay started until the stop,
// which stops them; the constructor that waits for the outcome throws what the module threw.
TEST_F(CEngineStartTest, AModuleThatFailsToStartEndsTheStartUp)
{
    CLogCapture log;
    {
        CEngineContext engine({.modules = {EModule::Resources, EModule::Renderer}}, CEngineContext::kStartLater);
        COutcomes outcomes(engine);
        engine.Initialize();
        ASSERT_EQ(outcomes.First(), Context::ContextInitFailed);
        bool running = false;
        engine.OnEngine([&] { running = engine.Resources().IsRunning(); });
        EXPECT_TRUE(running);
        EXPECT_TRUE(Contains(log.Lines(), "E Context initialization fail with exception: CEngineContext: the renderer "
                                          "has no view to draw into"));
    }
    EXPECT_EQ(ContextTest::EngineSteps(log, "stop"),
              (Strings{"resource timer", "maps", "registered singletons"}));
    EXPECT_THROW(CEngineContext({.modules = {EModule::Renderer}}), std::logic_error);
}

// Stopped before the session answered, the start-up ends as one that failed, once; nothing of the modules' phase
// runs, then or when the answer comes late.
TEST_F(CEngineStartTest, AStopBeforeTheSessionAnsweredEndsTheStartUp)
{
    CAnsweringOnline online;
    CEngineContext engine({.modules = {EModule::Search}, .online = &online}, CEngineContext::kStartLater);
    COutcomes outcomes(engine);
    engine.Initialize();
    ASSERT_TRUE(WaitUntil([&] { return online.Steps() == Strings{"session"}; }));
    engine.Deinitialize();
    online.Answer(true, false);
    EXPECT_EQ(outcomes.First(), Context::ContextInitFailed);
    EXPECT_EQ(outcomes.Count(), 1u);
    EXPECT_EQ(online.Steps(), (Strings{"session", "stop session"}));
}

// An application's engine loads every offline map of the maps folder once its modules have started, before it tells
// the outcome: whether the session connected, failed or is offline, the engine works on its offline maps.
TEST(CEngineApplicationStartTest, TheOfflineMapsAreLoadedBeforeTheOutcomeWhateverTheSession)
{
    struct Case
    {
        bool connected;
        bool offline;
        SDKContextInitResult result;
    };
    const Case cases[] = {{true, false, Context::ContextInitSucceeded},
                          {false, false, Context::ContextInitSessionFailed},
                          {false, true, Context::ContextInitSessionOffline}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.result);
        const MorvaTest::ScopedMorvaRoots roots;
        MapWriter::WriteMapFolder(roots.Writable("maps"), MorvaTest::CountryMapFolder("deu"));
        CAnsweringOnline online;
        CEngineContext engine({.modules = {EModule::Search},
                               .online = &online,
                               .application = Context::ApplicationFolders{Root::CFilePath(roots.Bundle().c_str())}},
                              CEngineContext::kStartLater);
        COutcomes outcomes(engine);
        engine.Initialize();
        ASSERT_TRUE(WaitUntil([&] { return online.Steps() == Strings{"session"}; }));
        online.Answer(c.connected, c.offline);
        ASSERT_EQ(outcomes.First(), c.result);
        EXPECT_EQ(outcomes.Loaded(), std::vector<Library::CIso>{Library::CIso("deu")});
    }
}
}  // namespace
