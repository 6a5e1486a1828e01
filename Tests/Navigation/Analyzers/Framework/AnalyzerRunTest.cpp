// A map release while a run goes on: the run keeps its mark, so no tick starts a second run on its state, and the
// result it publishes is dropped as stale; the next run publishes again. A run that ends after its analyzer was
// stopped, and its manager gone, publishes nothing and reaches nothing of it.
#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"
#include "Navigation/Source/Analyzers/Framework/CWarnAnalyzerManager.h"
#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "Support/Engine/EngineFixture.h"

#include "Context/Source/ContextEngine/NavigationServicesOfEngine.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
// Starts a run by hand and publishes by hand.
class Probe : public Navigation::CBaseAnalyzer
{
public:
    using CBaseAnalyzer::CBaseAnalyzer;
    void PrepareParams(std::unique_ptr<Position::ITrajectory>&&) override {}
    void AnalyzerTask() override { Started(); }
    void NotifyWithLastValue(bool) override {}
    void Publish(std::function<void()> publish) { PublishLater("ProbePublish", std::move(publish)); }
};

class AnalyzerRunTest : public MorvaTest::EngineFixture
{
protected:
    AnalyzerRunTest() : EngineFixture({}) {}

    // On the dispatcher, then after everything it queued.
    void OnDispatcher(std::function<void()> work)
    {
        m_engine->Dispatcher().RunSync(Library::CDispatchedHandler::Create("Test", std::move(work)));
        m_engine->Dispatcher().RunSync(Library::CDispatchedHandler::Create("TestAfter", [] {}));
    }
};

TEST_F(AnalyzerRunTest, AMapReleasedDuringARunKeepsItRunningAndDropsItsResult)
{
    const Navigation::NavigationServices services = Context::NavigationServicesOfEngine(*m_engine, nullptr);
    Navigation::INavigationSignals signals;
    auto manager =
        std::make_shared<Navigation::CWarnAnalyzerManager>(services, signals, Library::InlineExecutor(), nullptr);
    auto probe = std::make_shared<Probe>(manager.get());
    int published = 0;
    OnDispatcher([&] { probe->AnalyzerTask(); });
    OnDispatcher([&] { services.maps.m_signals.MapsDidRelease.emit({}); });
    EXPECT_TRUE(probe->IsRunning()) << "the run goes on";
    OnDispatcher([&] { probe->Publish([&] { ++published; }); });
    EXPECT_EQ(published, 0) << "a stale run's result";
    EXPECT_FALSE(probe->IsRunning()) << "its chain ended";

    OnDispatcher([&] { probe->AnalyzerTask(); });
    OnDispatcher([&] { probe->Publish([&] { ++published; }); });
    EXPECT_EQ(published, 1);
    EXPECT_FALSE(probe->IsRunning());
    OnDispatcher([&] { probe.reset(); });
}

TEST_F(AnalyzerRunTest, ARunEndingAfterItsManagerWentPublishesNothing)
{
    const Navigation::NavigationServices services = Context::NavigationServicesOfEngine(*m_engine, nullptr);
    Navigation::INavigationSignals signals;
    auto manager =
        std::make_shared<Navigation::CWarnAnalyzerManager>(services, signals, Library::InlineExecutor(), nullptr);
    auto probe = std::make_shared<Probe>(manager.get());
    int published = 0;
    OnDispatcher([&] { probe->AnalyzerTask(); });
    // The module stops navigation while the run is out, and its manager goes.
    OnDispatcher(
        [&]
        {
            probe->Stop();
            manager.reset();
        });
    OnDispatcher([&] { probe->Publish([&] { ++published; }); });
    EXPECT_EQ(published, 0);
    EXPECT_FALSE(probe->IsRunning()) << "its chain ended";
    OnDispatcher([&] { probe.reset(); });
}
}  // namespace
