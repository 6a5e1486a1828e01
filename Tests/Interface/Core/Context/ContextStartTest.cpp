#include "Core/Audio/VoiceCatalog.h"
#include "Core/Context/Context.h"
#include "Core/MapLoader/MapLoader.h"
#include "Core/Navigation/NavigationManagerServiceLocator.h"
#include "Core/Online/OnlineManagerServiceLocator.h"
#include "Core/Operations/OperationsManager.h"
#include "Core/Position/Manager/PositioningManager.h"
#include "Core/Position/MapMatching/MapMatchingImpl.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MorvaServices/RecordedAnswers.h"
#include "MorvaServices/ServicesServer.h"
#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"
#include "Waylog/Source/Waylog/CSDKWaylog.h"

#include "MapWriter/Folder/MapFolder.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/Threads/CGate.h"
#include "Support/Threads/ThreadNames.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include "Dispatch/MainQueueLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Morva::ContextInitResult;

// The online session's server as a case has it: the loopback services answering the token request, the same server
// failing, no server at its address, or no network use at all.
enum class EServer
{
    Answering,
    Failing,
    Absent,
    NetworkOff,
};

// The application's folders: the resources with the settings that point the session at the server, and a map of
// Germany in the maps folder of the platform's writable root.
class CApplication
{
public:
    explicit CApplication(EServer server)
    {
        const std::filesystem::path replies = MorvaTest::SourceFolder() / "Tests/OnlineServices/OnlineServices/Replies";
        const auto answers = MorvaServices::RecordedAnswers(replies);
        if (server != EServer::NetworkOff)
            m_server.emplace(0, server == EServer::Failing ? MorvaServices::FailingAnswers(answers) : answers);
        const std::string origin = "http://127.0.0.1:" + std::to_string(m_server ? m_server->Port() : 1);
        if (server == EServer::Absent)
            m_server.reset();
        const std::string general =
            server == EServer::NetworkOff ? R"(<General><object><network_access_enabled value="false"/></object></General>)"
                                          : "";
        m_roots.Folder().WriteFile("bundle/settings.xml",
                                   "<Root><Online>" + general + R"(<SSOSession><object><server_url value=")" + origin +
                                       R"("/></object></SSOSession><ProductServer><object><connect_url value=")" +
                                       origin + R"("/></object></ProductServer></Online></Root>)");
        MapWriter::WriteMapFolder(m_roots.Writable("maps"), MorvaTest::CountryMapFolder("deu"));
    }

    std::string Resources() const { return m_roots.Bundle(); }
    std::string Overrides() const { return m_roots.Override(); }

private:
    const MorvaTest::ScopedMorvaRoots m_roots;
    std::optional<MorvaServices::CServicesServer> m_server;
};

// The outcome of one start as the application heard it on the main thread, with what ran then.
struct StartOutcome
{
    std::optional<ContextInitResult> result;
    bool bInitialized = false;
    bool bOnlineManager = false;
    bool bNavigationManager = false;
    // The trip log, not recording until told.
    bool bTripLog = false;
    // The map loader there, over the engine's maps.
    bool bMapLoaded = false;
    std::vector<Library::CIso> maps;
    std::vector<std::string> threads;
};

StartOutcome Start(const CApplication& application)
{
    StartOutcome outcome;
    Morva::Context::Initialize("app-key", "app-secret", application.Resources(), application.Overrides(),
                               [&](ContextInitResult result)
                               {
                                   outcome.result = result;
                                   outcome.bInitialized = Morva::Context::IsInitialized();
                                   outcome.bOnlineManager = Morva::Online::OnlineManagerServiceLocator::Shared() != nullptr;
                                   outcome.bNavigationManager =
                                       Morva::Navigation::NavigationManagerServiceLocator::Service() != nullptr;
                                   Morva::MapLoader::MapLoader* const loader =
                                       Morva::MapLoader::MapLoader::SharedMapLoader();
                                   outcome.bMapLoaded = loader != nullptr && loader->IsAnyMapLoaded();
                                   if (Context::CEngineContext* const engine = Context::CEngineContext::Current())
                                   {
                                       engine->OnEngine([&] { outcome.maps = engine->Maps().GetLoadedMaps(); });
                                       outcome.bTripLog = !engine->Waylog().IsTripRecording();
                                   }
                                   outcome.threads = MorvaTest::ThreadNames();
                               });
    Dispatch::RunMainQueueUntil([&] { return outcome.result.has_value(); }, std::chrono::seconds(60));
    return outcome;
}

class ContextStartTest : public testing::TestWithParam<std::pair<EServer, ContextInitResult>>
{
};

// Fifty starts and stops in a row: each start hears its result on the main thread with the engine running on the
// offline map of the maps folder, whatever the session's answer; each stop leaves none of the engine's threads
// behind, and (under the sanitizer) nothing leaked. The process's threads are counted after a first start and stop,
// which leaves the platform's own: the threads of its HTTP session and of its speech synthesis, made on their first
// use and kept for the process.
TEST_P(ContextStartTest, FiftyStartsAndStopsLeaveNothingRunning)
{
    const auto [server, expected] = GetParam();
    const CApplication application(server);
    ASSERT_EQ(Start(application).result, expected);
    Morva::Context::Deinitialize();
    const std::vector<std::string> before = MorvaTest::ThreadNames();
    for (int run = 0; run < 50; ++run)
    {
        SCOPED_TRACE(run);
        const StartOutcome outcome = Start(application);
        ASSERT_EQ(outcome.result, expected);
        EXPECT_TRUE(outcome.bInitialized);
        EXPECT_TRUE(outcome.bOnlineManager);
        EXPECT_TRUE(outcome.bNavigationManager);
        EXPECT_TRUE(outcome.bTripLog);
        EXPECT_TRUE(outcome.bMapLoaded);
        EXPECT_EQ(outcome.maps, std::vector<Library::CIso>{Library::CIso("deu")});
        EXPECT_GT(outcome.threads.size(), before.size());
        Morva::Context::Deinitialize();
        EXPECT_FALSE(Morva::Context::IsInitialized());
        EXPECT_EQ(Morva::Navigation::NavigationManagerServiceLocator::Service(), nullptr);
        EXPECT_EQ(Morva::MapLoader::MapLoader::SharedMapLoader(), nullptr);
        EXPECT_EQ(Context::CEngineContext::Current(), nullptr);
        ASSERT_EQ(MorvaTest::ThreadNames(), before);
    }
}

// The voice list of the started framework cancelled right after the call returned: answered once, on the main thread,
// Cancelled with no voices, and gone from the operations registry (a cancel of it then changes nothing).
TEST(ContextOperationsTest, ACancelledVoiceListIsAnsweredCancelled)
{
    const CApplication application(EServer::Answering);
    // The framework stopped however the test ends.
    struct Stop
    {
        ~Stop() { Morva::Context::Deinitialize(); }
    } stop;
    ASSERT_EQ(Start(application).result, ContextInitResult::Succeeded);
    Morva::Audio::VoiceCatalog* const catalog = Morva::Audio::VoiceCatalog::SharedVoiceCatalog();
    ASSERT_NE(catalog, nullptr);
    struct Answer
    {
        Morva::Operations::OperationId id = 0;
        size_t voices = 0;
        Morva::Operations::OperationStatus::Kind kind = Morva::Operations::OperationStatus::Unknown;
    };
    std::vector<Answer> answers;
    struct Listener : Morva::Sigslot::has_slots<>
    {
        std::vector<Answer>* heard = nullptr;
        void Listed(const Morva::Operations::OperationId id, const Morva::Audio::VoicePackages& packages,
                    const Morva::Operations::OperationStatus& status)
        {
            heard->push_back({id, packages.size(), status.kind});
        }
    } listener;
    listener.heard = &answers;
    catalog->AvailableVoicePackagesLoaded.connect(&listener, &Listener::Listed);
    // The engine held until the cancel is queued behind the request: the list, which fails at once without a list id
    // in the settings, would otherwise be answered first whenever the main thread is slow to cancel.
    CGate engineBusy;
    Context::CEngineContext::Current()->Dispatcher().RunAsync(
        Library::CDispatchedHandler::Create("Busy", [&] { engineBusy.Wait(); }));
    const Morva::Operations::OperationId id = catalog->GetAvailableVoicePackages();
    Morva::Operations::OperationsManager::SharedOperationsManager().CancelOperation(id);
    engineBusy.Open();
    ASSERT_TRUE(Dispatch::RunMainQueueUntil([&] { return !answers.empty(); }, std::chrono::seconds(20)));
    Morva::Operations::OperationsManager::SharedOperationsManager().CancelOperation(id);
    Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::milliseconds(300));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].id, id);
    EXPECT_EQ(answers[0].kind, Morva::Operations::OperationStatus::Cancelled);
    EXPECT_EQ(answers[0].voices, 0u);
    listener.disconnect_all();
}

// The process's map matching across a stop and a start: its facade over the first engine's maps goes with that
// engine's stop, and a request after the next start is answered over the engine that runs then; within one run the
// facade lasts from request to request until a map is unloaded.
TEST(ContextMapMatchingTest, TheMapMatchingFollowsTheFrameworksStopAndStart)
{
    const CApplication application(EServer::NetworkOff);
    struct Stop
    {
        ~Stop() { Morva::Context::Deinitialize(); }
    } stop;
    const auto matching = std::dynamic_pointer_cast<Morva::Position::MapMatchingImpl>(
        Morva::Position::PositioningManager::SharedPositioningManager().GetMapMatchingSharedInstance());
    ASSERT_NE(matching, nullptr);
    const std::vector<Morva::Position::GeoCoordinates> track = {{50.1, 11.6}, {50.1001, 11.6001}};
    const auto answered = [&]
    {
        auto answer = std::make_shared<std::promise<void>>();
        matching->Match(track, {}, {},
                        [answer](const std::vector<Morva::Position::SubMatching>&) { answer->set_value(); });
        return answer->get_future().wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    };

    ASSERT_EQ(Start(application).result, ContextInitResult::SessionOffline);
    ASSERT_TRUE(answered());
    const std::weak_ptr<Position::MapMatching::FacadeImpl> first = matching->RunningFacade();
    Morva::Context::Deinitialize();
    EXPECT_TRUE(first.expired());

    ASSERT_EQ(Start(application).result, ContextInitResult::SessionOffline);
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(answered());
    const std::weak_ptr<Position::MapMatching::FacadeImpl> second = matching->RunningFacade();
    EXPECT_EQ(matching->RunningFacade(), second.lock());

    // An unloaded map takes the candidates read from it along.
    Context::CEngineContext& engine = Context::CEngineContext::Running();
    engine.OnEngine([&] { ASSERT_TRUE(engine.Maps().UnloadMaps({Library::CIso("deu")})); });
    EXPECT_TRUE(second.expired());
    EXPECT_TRUE(answered());
}

INSTANTIATE_TEST_SUITE_P(Servers, ContextStartTest,
                         testing::Values(std::pair{EServer::Answering, ContextInitResult::Succeeded},
                                         std::pair{EServer::Failing, ContextInitResult::SessionFailed},
                                         std::pair{EServer::Absent, ContextInitResult::SessionFailed},
                                         std::pair{EServer::NetworkOff, ContextInitResult::SessionOffline}));
}  // namespace
