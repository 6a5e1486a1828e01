/*
 * Runs an engine with its position module on a virtual clock, so that tests decide when time
 * passes. The nested rig borrows the engine fixture's set-up and tear-down without being a test
 * itself, and the outer class starts it on construction and stops it on destruction. Time moves
 * only through Advance, which first drives the engine and then, if asked, the main queue. The file
 * helpers all work on the data folder below the fixture's roots.
 */
#include "Interface/ObjC/Positioning/PositioningEngine.h"

#include "Core/Position/Manager/PositioningManager.h"

#include "Support/Engine/EngineFixture.h"
#include "Support/Interface/MainQueueFixture.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Dispatch/MainQueueLoop.h"
#include "PAL/System/CVirtualClock.h"
#include "Position/Source/Logger/NmeaSentences.h"
#include "Position/Source/Position/Location/CLocation.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace InterfaceTest
{
struct PositioningEngine::Rig : MorvaTest::EngineFixture
{
    // The base is handed only the address of clock, which is constructed after it, so the base's
    // constructor must not read the clock.
    Rig() : EngineFixture({.modules = {Context::EModule::Position}, .virtualClock = &clock}) {}

    void Start()
    {
        SetUp();
        dispatcher.emplace();
    }
    void Stop()
    {
        // The reverse of Start: the dispatcher goes while the engine it was provided for is still
        // up.
        dispatcher.reset();
        TearDown();
    }
    // Makes the rig a concrete class that can be created outside the test runner.
    void TestBody() override {}
    Context::CEngineContext& Engine() const { return *m_engine; }
    const MorvaTest::ScopedMorvaRoots& Roots() const { return m_roots; }

    PAL::CVirtualClock clock{std::chrono::sys_days{std::chrono::year{2024} / 5 / 1}};
    std::optional<ProvidedUIThreadDispatcher> dispatcher;
};

PositioningEngine::PositioningEngine() : m_rig(std::make_unique<Rig>())
{
    m_rig->Start();
}

PositioningEngine::~PositioningEngine()
{
    // The manager outlives this engine, so it is stopped and loses its source first. The advance
    // by 0 ms then runs what these two calls queued, while there is still an engine to run it.
    Morva::Position::PositioningManager& positioning = Morva::Position::PositioningManager::SharedPositioningManager();
    positioning.StopPositioning();
    positioning.SetPositionDataSource(nullptr);
    EXPECT_TRUE(Advance(std::chrono::milliseconds(0)));
    m_rig->Stop();
}

testing::AssertionResult PositioningEngine::Advance(std::chrono::milliseconds time, bool deliver)
{
    if (!m_rig->Engine().Idle().Advance(m_rig->clock, time))
        return testing::AssertionFailure() << m_rig->Engine().Idle().Describe();
    // The condition is never true and the time-out is zero, so this call does not wait for work
    // still to come.
    if (deliver)
        Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
    return testing::AssertionSuccess();
}

std::string PositioningEngine::WritablePath(const std::string& name) const
{
    return m_rig->Roots().Writable(name);
}

std::string PositioningEngine::ReadWritable(const std::string& name) const
{
    return std::filesystem::exists(WritablePath(name)) ? m_rig->Roots().Folder().ReadFile("data/" + name) : "";
}

void PositioningEngine::WriteWritable(const std::string& name, const std::string& content) const
{
    m_rig->Roots().Folder().WriteFile("data/" + name, content);
}

std::vector<std::string> PositioningEngine::WritableFiles() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(WritablePath("")))
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string PositioningEngine::WriteNmeaLog(const std::string& name, const std::vector<double>& latitudes) const
{
    std::string log;
    for (size_t i = 0; i < latitudes.size(); ++i)
    {
        // Positions are in 1/100000 degree, longitude first: 742000 is 7.42 E, and a latitude of
        // 46.5 becomes 4650000. The time grows by one per fix, so the third is stamped 770000002.
        Position::CLocation fix(Library::DOUBLEPOSITION(742000.0, latitudes[i] * 100000.0));
        fix.m_speed = Library::SpeedT<double>(10.0);
        fix.m_utc = Library::Timestamp::MorvaUtc_t::FromNumber(770000000 + static_cast<int>(i));
        log += Position::NmeaSentences::FixLines(fix);
    }
    WriteWritable(name, log);
    return WritablePath(name);
}
}  // namespace InterfaceTest
