/*
 * Runs an engine with just the routing module and follows the jobs of the shared route manager
 * through a recorder. Start makes the recorder once the set-up has succeeded; without it the job
 * count is 0 and the last job null. SeededEnds works from the extract's own data and needs no
 * started engine.
 */
#include "Interface/ObjC/Routing/RoutingEngine.h"

#include "Interface/Core/Routing/RouteRecorder.h"

#include "Core/Routing/Manager/RouteManager.h"

#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/Interface/MainQueueFixture.h"
#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/Samples/OsmBlobs.h"

#include <cstdio>
#include <optional>

namespace InterfaceTest
{
struct RoutingEngine::Rig : MorvaTest::MonacoEngineFixture
{
    Rig() : MonacoEngineFixture({.modules = {Context::EModule::Routing}}) {}

    void Start()
    {
        SetUp();
        if (HasFatalFailure())
            return;
        dispatcher.emplace();
        recorder.emplace(*Morva::Router::RouteManager::SharedRouteManager());
    }
    void Stop()
    {
        // The route manager is shared, so avoids left on it could change the routes of a later
        // test.
        Morva::Router::RouteManager::SharedRouteManager()->dynamicPenalty.RemoveAllAvoids();
        // The recorder goes before the tear-down, while the engine is still up.
        recorder.reset();
        dispatcher.reset();
        TearDown();
    }
    void Load(const MorvaTest::BuiltExtract& extract) { LoadExtractMap(extract); }
    void TestBody() override {}

    std::optional<ProvidedUIThreadDispatcher> dispatcher;
    std::optional<RouteRecorder> recorder;
};

RoutingEngine::RoutingEngine() : m_rig(std::make_unique<Rig>()) {}
RoutingEngine::~RoutingEngine() = default;

void RoutingEngine::Start()
{
    m_rig->Start();
}

void RoutingEngine::Stop()
{
    m_rig->Stop();
}

void RoutingEngine::LoadExtractMap(const MorvaTest::BuiltExtract& extract)
{
    m_rig->Load(extract);
}

size_t RoutingEngine::EndedJobs() const
{
    return m_rig->recorder ? m_rig->recorder->EndedCount() : 0;
}

std::shared_ptr<Morva::Router::RouteID> RoutingEngine::LastJob() const
{
    return m_rig->recorder ? m_rig->recorder->LastJob() : nullptr;
}

std::vector<std::string> RoutingEngine::SeededEnds(const MorvaTest::BuiltExtract& extract, size_t count,
                                                   uint32_t seed)
{
    std::vector<std::string> ends;
    for (const Library::LONGPOSITION& end :
         MorvaTest::RoutingGraph::OsmCarRules(MorvaTest::OsmExtractPath(extract.name)).RandomJunctions(count, seed))
    {
        char text[64];
        // Latitude is written first, although positions hold longitude first: lX 742322 and lY
        // 4373553 give "43.73553, 7.42322". Five decimals keep the full 1/100000 degree.
        std::snprintf(text, sizeof text, "%.5f, %.5f", end.lY / 1e5, end.lX / 1e5);
        ends.push_back(text);
    }
    return ends;
}
}  // namespace InterfaceTest
