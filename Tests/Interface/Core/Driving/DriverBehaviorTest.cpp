// The public driver behaviour over a running engine's positions on a virtual clock: the engine's events as public
// records on the main thread, each object with analyzers of its own, nothing once an object is gone.
#include "Core/Driving/Internal/DriverBehaviorImpl.h"

#include "Core/Position/Manager/PositioningManager.h"
#include "Core/Position/Sources/CustomPositionDataSource.h"

#include "PAL/System/CVirtualClock.h"
#include "Position/Source/Position/Location/CLocation.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/Interface/MainQueueFixture.h"

#include "Dispatch/MainQueueLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{
using Morva::Driving::BehaviorEventAcceleration;
using Morva::Driving::BehaviorEventCurving;
using Morva::Driving::BehaviorEventDeceleration;
using Morva::Driving::BehaviorEventDistraction;
using Morva::Driving::BehaviorEventSpeeding;
using Morva::Driving::DriverBehavior;
using Morva::Driving::DriverBehaviorImpl;
using Morva::Position::CustomPositionDataSource;
using Morva::Position::GeoPosition;
using Morva::Position::PositioningManager;
using namespace std::chrono_literals;

// What one object reported, in order, and whether each came on the main thread.
class EventRecorder : public Morva::Sigslot::has_slots<>
{
public:
    explicit EventRecorder(DriverBehavior& behavior)
    {
        behavior.OnSpeedingDetected.connect(this, &EventRecorder::Speeding);
        behavior.OnCurvingDetected.connect(this, &EventRecorder::Curving);
        behavior.OnAccelerationDetected.connect(this, &EventRecorder::Acceleration);
        behavior.OnDecelerationDetected.connect(this, &EventRecorder::Deceleration);
        behavior.OnDistractionDetected.connect(this, &EventRecorder::Distraction);
    }

    std::vector<BehaviorEventSpeeding> speeding;
    std::vector<BehaviorEventCurving> curving;
    std::vector<BehaviorEventAcceleration> acceleration;
    std::vector<BehaviorEventDeceleration> deceleration;
    std::vector<BehaviorEventDistraction> distraction;
    bool onTheMainThread = true;

private:
    void Speeding(const BehaviorEventSpeeding& event) { Note(speeding, event); }
    void Curving(const BehaviorEventCurving& event) { Note(curving, event); }
    void Acceleration(const BehaviorEventAcceleration& event) { Note(acceleration, event); }
    void Deceleration(const BehaviorEventDeceleration& event) { Note(deceleration, event); }
    void Distraction(const BehaviorEventDistraction& event) { Note(distraction, event); }
    template <class Event> void Note(std::vector<Event>& events, const Event& event)
    {
        events.push_back(event);
        onTheMainThread = onTheMainThread && std::this_thread::get_id() == m_main;
    }

    const std::thread::id m_main = std::this_thread::get_id();
};

// An engine fix at 43.73 N 7.42 E, 5 m accurate, at the speed, with no heading.
Position::CLocation Fix(double metresPerSecond)
{
    Position::CLocation fix(Library::DOUBLEPOSITION(742000.0, 4373000.0));
    fix.m_accuracy = units::length::meter_t(5.0);
    fix.m_speed = Library::SpeedT<double>(metresPerSecond);
    return fix;
}

class DriverBehaviorTest : public MorvaTest::EngineFixture
{
protected:
    DriverBehaviorTest() : EngineFixture({.modules = {Context::EModule::Position}, .virtualClock = &m_clock}) {}

    void TearDown() override
    {
        m_positioning.StopPositioning();
        m_positioning.SetPositionDataSource(nullptr);
        Advance(0ms);
        EngineFixture::TearDown();
    }

    // The engine's clock moved on, then what it handed to the main thread run there.
    void Advance(std::chrono::milliseconds time)
    {
        ASSERT_TRUE(m_engine->Idle().Advance(m_clock, time)) << m_engine->Idle().Describe();
        Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
    }

    // Fixes of the custom source a second apart, at these speeds in km/h.
    void Drive(const std::vector<double>& speeds)
    {
        const auto custom = CustomPositionDataSource::CreateCustomPositionDataSource();
        m_positioning.SetPositionDataSource(custom);
        m_positioning.StartPositioning();
        for (size_t i = 0; i < speeds.size(); ++i)
        {
            custom->UpdatePosition(GeoPosition({43.73 + 0.0002 * i, 7.42}, speeds[i], 0.0));
            Advance(1000ms);
        }
    }

    PAL::CVirtualClock m_clock{std::chrono::sys_days{std::chrono::year{2024} / 5 / 1}};
    InterfaceTest::ProvidedUIThreadDispatcher m_dispatcher;
    PositioningManager& m_positioning = PositioningManager::SharedPositioningManager();
};

// The engine's metres per second become km/h, its fix a public position (course 0 for a fix without a heading), and
// the record reaches the main thread only once it is run there.
TEST_F(DriverBehaviorTest, EngineEventsBecomePublicRecordsOnTheMainThread)
{
    const auto behavior = std::make_shared<DriverBehaviorImpl>();
    EventRecorder recorder(*behavior);
    behavior->OnSpeeding({Fix(16.6667), Library::SpeedT<double>(13.8889), Library::SpeedT<double>(16.6667)});
    behavior->OnCurving({Fix(12.0), Library::SpeedT<double>(8.0), 42.5f});
    behavior->OnAcceleration({Fix(20.0), Library::SpeedT<double>(5.0)});
    behavior->OnDeceleration({Fix(5.0), Library::SpeedT<double>(-5.0)});
    behavior->OnDistraction({Fix(5.0)});
    EXPECT_TRUE(recorder.speeding.empty());
    Advance(0ms);

    ASSERT_EQ(recorder.speeding.size(), 1u);
    EXPECT_NEAR(recorder.speeding[0].speedRestriction, 50.0, 1e-3);
    EXPECT_NEAR(recorder.speeding[0].currentSpeed, 60.0, 1e-3);
    const GeoPosition& where = recorder.speeding[0].position;
    EXPECT_DOUBLE_EQ(where.coordinates.latitude, 43.73);
    EXPECT_DOUBLE_EQ(where.coordinates.longitude, 7.42);
    EXPECT_NEAR(where.speed, 60.0, 1e-3);
    EXPECT_EQ(where.course, 0.0);
    EXPECT_EQ(where.longitudeAccuracy, 5.0);
    ASSERT_EQ(recorder.curving.size(), 1u);
    EXPECT_NEAR(recorder.curving[0].speedOverSafeLimit, 28.8, 1e-9);
    EXPECT_EQ(recorder.curving[0].corneringRadius, 42.5);
    ASSERT_EQ(recorder.acceleration.size(), 1u);
    EXPECT_NEAR(recorder.acceleration[0].speedChange, 18.0, 1e-9);
    ASSERT_EQ(recorder.deceleration.size(), 1u);
    EXPECT_NEAR(recorder.deceleration[0].speedChange, -18.0, 1e-9);
    EXPECT_EQ(recorder.distraction.size(), 1u);
    EXPECT_TRUE(recorder.onTheMainThread);
}

// 36 to 90 km/h in a second and back: each object hears the acceleration and the braking once, from analyzers of its
// own; one destroyed before its events reached the main thread hears nothing, and nothing is called on it.
TEST_F(DriverBehaviorTest, EachObjectHearsTheDriveOnceUntilItGoes)
{
    const std::shared_ptr<DriverBehavior> first = DriverBehavior::CreateDriverBehavior();
    const std::shared_ptr<DriverBehavior> second = DriverBehavior::CreateDriverBehavior();
    EventRecorder heardFirst(*first);
    EventRecorder heardSecond(*second);
    Drive({36.0, 90.0, 36.0, 40.0});
    for (const EventRecorder* heard : {&heardFirst, &heardSecond})
    {
        ASSERT_EQ(heard->acceleration.size(), 1u);
        EXPECT_NEAR(heard->acceleration[0].speedChange, 54.0, 1e-6);
        EXPECT_NEAR(heard->acceleration[0].position.speed, 90.0, 1e-6);
        ASSERT_EQ(heard->deceleration.size(), 1u);
        EXPECT_NEAR(heard->deceleration[0].speedChange, -54.0, 1e-6);
        EXPECT_NEAR(heard->deceleration[0].position.coordinates.latitude, 43.7304, 1e-9);
        EXPECT_TRUE(heard->onTheMainThread);
    }

    // Were its queued event run, it would emit on the freed object.
    auto going = std::make_shared<DriverBehaviorImpl>();
    going->OnAcceleration({Fix(20.0), Library::SpeedT<double>(5.0)});
    going.reset();
    Advance(0ms);
    EXPECT_EQ(heardFirst.acceleration.size(), 1u);
}

// Without a running engine there are no analyzers to have: the object is refused.
TEST(DriverBehaviorWithoutEngineTest, IsRefused)
{
    const InterfaceTest::ProvidedUIThreadDispatcher dispatcher;
    EXPECT_THROW(DriverBehavior::CreateDriverBehavior(), std::logic_error);
}
}  // namespace
