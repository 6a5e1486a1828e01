#pragma once

#include "Waylog/Support/FakeReverseGeocoder.h"
#include "Waylog/Support/TripFixes.h"

#include "Waylog/Source/Waylog/CSDKWaylog.h"

#include "Position/Source/Position/Module/Interface/IPositionSignals.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include "Support/Library/VirtualTime.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace WaylogTest
{
// The trip log over fresh file roots ("res/waylog" below the writable root), a running dispatcher, the common pool
// and a virtual clock, fed by a producer of its own as the position module feeds it, naming places with a fake
// reverse geocoder. What it announces is kept as lines: "started 700000000", "finished ...", "saved current ->
// res/waylog/20230308/20230308-...log", "discarded ...".
class WaylogFixture : public MorvaTest::CVirtualTimeTest, public sigslot::has_slots<sigslot::multi_threaded_local>
{
protected:
    void SetUp() override
    {
        CVirtualTimeTest::SetUp();
        ASSERT_TRUE(Library::Filesystem::FileInitialize("res", "app"));
        Make();
    }
    void TearDown() override
    {
        EXPECT_TRUE(m_time.WaitForIdle());
        m_waylog.reset();
        Library::Filesystem::FileInitialize("", "");
        CVirtualTimeTest::TearDown();
    }

    // The next run of the process over the same folder: the trip log gone without stopping, and made again.
    void Restart()
    {
        ASSERT_TRUE(m_time.WaitForIdle());
        m_waylog.reset();
        Make();
    }

    // As the position module publishes, on the dispatcher; the engine then finishes with it.
    void Publish(const Position::CLocation& fix)
    {
        Position::CLocationBundle bundle;
        bundle.m_raw = fix;
        OnDispatcher([&] { m_positions.m_locationUpdated(bundle); });
        ASSERT_TRUE(m_time.WaitForIdle());
    }
    // A drive north from x, y: one fix a second for the seconds, the first at the second given.
    void DriveNorth(double x, double y, double metresASecond, int seconds, int first = 0)
    {
        for (int i = 0; i < seconds; ++i)
            Publish(FixNorth(x, y, metresASecond * i, first + i));
    }
    void Stop()
    {
        const Library::CFuture<Library::CVoid> stopped = m_waylog->StopTripRecordingAsync();
        ASSERT_TRUE(m_time.RunUntil([&] { return stopped.IsReady(); }, std::chrono::seconds(60)));
    }

    std::vector<std::string> Events()
    {
        const std::lock_guard lock(m_mutex);
        return m_events;
    }

    MorvaTest::ScopedMorvaRoots m_roots;
    Position::IPositionSignals m_positions;
    FakeReverseGeocoder m_geocoder{DispatcherTimer()};
    std::unique_ptr<Waylog::CSDKWaylog> m_waylog;

private:
    void Make()
    {
        m_waylog = std::make_unique<Waylog::CSDKWaylog>(
            Waylog::WaylogServices{m_positions, m_geocoder, Dispatcher(), DispatcherTimer(),
                                   Library::CThreadPoolManager::CommonThreadPool(), "res/waylog"});
        m_waylog->m_tripStarted.connect(this, &WaylogFixture::Started);
        m_waylog->m_tripFinished.connect(this, &WaylogFixture::Finished);
        m_waylog->m_tripSaved.connect(this, &WaylogFixture::Saved);
        m_waylog->m_tripDiscarded.connect(this, &WaylogFixture::Discarded);
    }
    void Note(const std::string& event, const std::shared_ptr<Waylog::ITrip>& trip)
    {
        const std::lock_guard lock(m_mutex);
        m_events.push_back(event + " " + std::to_string(trip->GetStatistics()->GetStartTime().Get() - 978307200));
    }
    void Started(std::shared_ptr<Waylog::ITrip> trip) { Note("started", trip); }
    void Finished(std::shared_ptr<Waylog::ITrip> trip) { Note("finished", trip); }
    void Discarded(std::shared_ptr<Waylog::ITrip> trip) { Note("discarded", trip); }
    void Saved(Root::CString previous, std::shared_ptr<Waylog::ITrip> trip)
    {
        const std::lock_guard lock(m_mutex);
        m_events.push_back(std::string("saved ") + previous.GetBuffer() + " -> " + trip->GetIdentifier().GetBuffer());
    }

    std::mutex m_mutex;
    std::vector<std::string> m_events;
};
}  // namespace WaylogTest
