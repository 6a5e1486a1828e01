#include "Interface/ObjC/Search/MonacoSearchEngine.h"

#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/Interface/MainQueueFixture.h"

#include "MapReader/Source/MapReader/MMFMap.h"

#include <filesystem>
#include <optional>

namespace InterfaceTest
{
struct MonacoSearchEngine::Rig : MorvaTest::MonacoEngineFixture
{
    Rig() : MonacoEngineFixture({.modules = {Context::EModule::Search}}) {}

    void Start()
    {
        SetUp();
        if (HasFatalFailure())
            return;
        dispatcher.emplace();
        MorvaTest::CopyBuiltMaps(MorvaTest::kBuiltExtracts[0], std::filesystem::path(hostData.Path()) / "maps");
    }
    void Stop()
    {
        if (m_engine)
            EXPECT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
        dispatcher.reset();
        TearDown();
    }
    Morva::Position::GeoCoordinates Centre() const
    {
        const Library::LONGPOSITION centre = m_manager->GetMap(Library::CIso("mco"))->GetMapRectangle().GetCenter();
        return {centre.lY / 1e5, centre.lX / 1e5};
    }
    void TestBody() override {}

    std::optional<ProvidedUIThreadDispatcher> dispatcher;
    MorvaTest::TempFolder hostData;
};

MonacoSearchEngine::MonacoSearchEngine() : m_rig(std::make_unique<Rig>()) {}
MonacoSearchEngine::~MonacoSearchEngine() = default;

void MonacoSearchEngine::Start()
{
    m_rig->Start();
}

void MonacoSearchEngine::Stop()
{
    m_rig->Stop();
}

Morva::Position::GeoCoordinates MonacoSearchEngine::MapCentre() const
{
    return m_rig->Centre();
}

const MorvaTest::TempFolder& MonacoSearchEngine::HostData() const
{
    return m_rig->hostData;
}
}  // namespace InterfaceTest
