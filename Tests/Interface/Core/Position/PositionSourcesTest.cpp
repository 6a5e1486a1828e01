/*
 * Follows positions and settings from the public position sources to the engine sources behind
 * them. A custom source's updates are queued on the engine's dispatcher and come out as location
 * bundles in engine units, which a recorder connected to the engine side collects. The tests
 * therefore drain the dispatcher before they read what was recorded. Starting, stopping and the
 * background flag are checked on both the public and the engine side, and the last test has no
 * engine at all.
 */
#include "Core/Position/Sources/CustomPositionDataSource.h"
#include "Core/Position/Sources/DevicePositionSource.h"
#include "Core/Position/Sources/Internal/CustomPositionSourceImpl.h"
#include "Core/Position/Sources/Internal/DevicePositionSourceImpl.h"

#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Position/Source/Position/Module/Interface/IPositionDataSource.h"
#include "Support/Engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace
{
using Morva::Position::CustomPositionDataSource;
using Morva::Position::DevicePositionSource;
using Morva::Position::GeoCoordinates;
using Morva::Position::GeoPosition;
using Morva::Position::PositionSourceInternal;

// What an engine source emits, on whichever thread it emits.
class EngineSourceRecorder : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    // Has to be connected before the first update: it collects what is emitted from then on.
    explicit EngineSourceRecorder(::Position::IPositionDataSource& source)
    {
        source.m_locationUpdated.connect(this, &EngineSourceRecorder::OnLocation);
        source.m_statusChanged.connect(this, &EngineSourceRecorder::OnStatus);
    }
    // Disconnects before the vectors are destroyed. Left to the base class, whose destructor runs
    // after them, an emission on the engine's thread could still reach a vector that is gone.
    ~EngineSourceRecorder() override { disconnect_all(); }

    // Filled on the emitting thread without a lock, so read it after Drain() when updates were
    // queued.
    std::vector<::Position::CLocationBundle> bundles;
    std::vector<::Position::CLocationStatus> statuses;

private:
    void OnLocation(const ::Position::CLocationBundle& bundle) { bundles.push_back(bundle); }
    void OnStatus(const ::Position::CLocationStatus& status) { statuses.push_back(status); }
};

class PositionSourcesTest : public MorvaTest::EngineFixture
{
protected:
    // What the dispatcher was given before now has run.
    void Drain() const
    {
        // The empty task runs behind the updates queued earlier, and OnEngine returns once it has
        // run.
        m_engine->OnEngine([] {});
    }

    // The cast to a reference throws std::bad_cast if a source lacks the internal interface, so a
    // test stops there instead of using a null pointer.
    static ::Position::IPositionDataSource& EngineSide(const std::shared_ptr<CustomPositionDataSource>& source)
    {
        return *dynamic_cast<PositionSourceInternal&>(*source).SdkDataSource();
    }
};

TEST_F(PositionSourcesTest, ACustomPositionReachesTheEngineAsAFixInEngineUnits)
{
    struct Case
    {
        const char* name;
        GeoPosition position;
        Library::DOUBLEPOSITION expected;
        double metresPerSecond;
        float heading;
    };
    // The public speed is in km/h and the engine's in m/s: 36.0 has to arrive as 10.0.
    GeoPosition moving({48.12345, 17.12345, 120.0}, 36.0, 359.5);
    moving.longitudeAccuracy = 7.0;
    moving.latitudeAccuracy = 99.0;  // the engine keeps one horizontal accuracy, the longitude's
    // A position that is not valid is passed on too: latitude 91 still makes one bundle, with the
    // invalid position and a fix that says it is not valid.
    const Case cases[] = {
        {"moving", moving, {1712345.0, 4812345.0}, 10.0, 359.5f},
        {"latitude 91", GeoPosition({91.0, 7.0}, 0.0, 0.0), Library::DOUBLEPOSITION::Invalid, 0.0, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto source = CustomPositionDataSource::CreateCustomPositionDataSource();
        EngineSourceRecorder recorder(EngineSide(source));
        source->UpdatePosition(c.position);
        Drain();
        // Fatal because the first bundle is read next; it also proves that one update makes
        // exactly one bundle.
        ASSERT_EQ(recorder.bundles.size(), 1u);
        const ::Position::CLocation& fix = recorder.bundles[0].m_raw;
        EXPECT_NEAR(fix.m_position.lX, c.expected.lX, 1e-6);
        EXPECT_NEAR(fix.m_position.lY, c.expected.lY, 1e-6);
        EXPECT_EQ(fix.IsValid(), c.position.IsValid());
        EXPECT_DOUBLE_EQ(fix.m_speed.value(), c.metresPerSecond);
        EXPECT_FLOAT_EQ(fix.m_course.Get(), c.heading);
        EXPECT_DOUBLE_EQ(fix.m_accuracy.value(), c.position.longitudeAccuracy);
        EXPECT_DOUBLE_EQ(fix.m_altitude.value(), c.position.coordinates.altitude);
    }
}

TEST_F(PositionSourcesTest, CustomUpdatesReachTheEngineInCallOrderStartedOrNot)
{
    auto source = CustomPositionDataSource::CreateCustomPositionDataSource();
    EngineSourceRecorder recorder(EngineSide(source));
    // Each step of 1e-4 degree is 10 units, so update 3 must arrive as 4370030. Neither the source
    // nor its engine side is started here.
    for (int i = 0; i < 20; ++i)
        source->UpdatePosition(GeoPosition({43.7 + i * 1e-4, 7.4}, 0.0, 0.0));
    source.reset();  // the queued updates hold what they need
    Drain();
    ASSERT_EQ(recorder.bundles.size(), 20u);
    for (int i = 0; i < 20; ++i)
    {
        EXPECT_NEAR(recorder.bundles[i].m_raw.m_position.lY, 4370000.0 + i * 10.0, 1e-6) << i;
        // Not strictly later: two updates given in quick succession may bear the same time.
        if (i > 0)
            EXPECT_GE(recorder.bundles[i].m_raw.m_runtime.Get(), recorder.bundles[i - 1].m_raw.m_runtime.Get()) << i;
    }
}

TEST_F(PositionSourcesTest, TheEngineSideOfACustomSourceReportsItsStartAndStop)
{
    const auto source = CustomPositionDataSource::CreateCustomPositionDataSource();
    ::Position::IPositionDataSource& engine = EngineSide(source);
    EngineSourceRecorder recorder(engine);
    // Should one of these calls emit a status, the comparison with the whole list below would fail
    // on the extra entry.
    source->Start();  // the public calls do nothing: the position module starts the engine side
    source->Stop();
    engine.StartUpdating();
    engine.StopUpdating();
    using Status = ::Position::CLocationStatus;
    EXPECT_EQ(recorder.statuses,
              (std::vector<Status>{Status(Status::ELocationStatus::Started, Status::ELocationSource::Custom,
                                          Status::ELocationType::Regular),
                                   Status(Status::ELocationStatus::Stopped, Status::ELocationSource::Custom,
                                          Status::ELocationType::Regular)}));
}

TEST_F(PositionSourcesTest, OnlyTheDeviceSourceKeepsTheBackgroundFlag)
{
    const auto device = DevicePositionSource::CreateDevicePositionSource();
    EXPECT_FALSE(device->GetBackgroundUpdatesEnabled());
    // Called from the test's thread, and the getter right after it must already see the new value;
    // the engine side is then asked as well, so the flag is not just kept in the public object.
    device->SetBackgroundUpdatesEnabled(true);
    EXPECT_TRUE(device->GetBackgroundUpdatesEnabled());
    EXPECT_TRUE(dynamic_cast<PositionSourceInternal&>(*device).SdkDataSource()->GetBackgroundUpdatesEnabled());
    // On the dispatcher thread the calls run at once.
    m_engine->OnEngine([&] { device->SetBackgroundUpdatesEnabled(false); });
    EXPECT_FALSE(device->GetBackgroundUpdatesEnabled());

    const auto custom = CustomPositionDataSource::CreateCustomPositionDataSource();
    // Accepted without effect: a custom source goes on reporting false.
    custom->SetBackgroundUpdatesEnabled(true);
    EXPECT_FALSE(custom->GetBackgroundUpdatesEnabled());
}

// A plain TEST without the fixture, so no engine exists. Sources can be created all the same; it
// is the calls needing the dispatcher that throw std::logic_error.
TEST(PositionSourcesWithoutEngineTest, CallsThatNeedTheEngineSayThatNoneRuns)
{
    const auto custom = CustomPositionDataSource::CreateCustomPositionDataSource();
    EXPECT_THROW(custom->UpdatePosition(GeoPosition({43.7, 7.4}, 0.0, 0.0)), std::logic_error);
    const auto device = DevicePositionSource::CreateDevicePositionSource();
    EXPECT_THROW(device->GetBackgroundUpdatesEnabled(), std::logic_error);
}
}  // namespace
