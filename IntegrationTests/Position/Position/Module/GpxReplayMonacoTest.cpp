#include "Position/Source/Position/Module/CSDKPosition.h"

#include "Position/PathBrowse/MonacoOfflineRoutes.h"

#include "Support/Environment/EngineTime.h"
#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Library/VirtualTime.h"
#include "Support/Traces/GaussianNoise.h"
#include "Support/Traces/GpsBabel.h"
#include "Support/Traces/GpxTrack.h"
#include "Support/Traces/TraceDriver.h"

#include "Position/Source/Logger/NmeaSentences.h"
#include "Position/Source/PositionDataSource/Log/CPositionDataSourceLog.h"
#include "Position/Source/PositionDataSource/Log/NmeaLogReader.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"

#include "Library/Source/Geo/Geometry.h"
#include "Root/Source/String/CFilePath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// A drive along a car route computed on the built Monaco, recorded as a GPX track and turned into NMEA by gpsbabel;
// then spoilt as a receiver spoils it (noise, a gap, no signal in a tunnel, a U-turn) and replayed by the log source
// into the position module, whose road snapping must give back the roads of the route. The track's times run late
// in the evening UTC, the next day east of it: the suite runs under more than one host zone (CMakeLists.txt).
namespace
{
using MorvaTest::Traces::GpxPoint;
using Position::CLocation;
using Position::CLocationBundle;

constexpr double kDriveSpeed = 12.0;  // metres per second
constexpr double kSigma = 5.0;        // metres of noise per coordinate
constexpr double kHdop = 0.1;         // read back as an accuracy of 5.28 m
constexpr double kMetresPerHdop = 52.8;
constexpr uint32_t kSeed = 34;
// No fixes from 25 s into the drive for 40 s.
constexpr int kGapFrom = 25;
constexpr int kGapSeconds = 40;
// Five seconds back along the road, then five forth again.
constexpr int kUTurnSeconds = 5;
// And it stays this many fixes away from the ends of the road.
constexpr size_t kTurnMargin = 2;
// Fixes 125 ms apart on the virtual clock.
constexpr float kMultiplier = 8.0f;
// A road the replay must give back carries this many settled fixes of the log.
constexpr size_t kFixesOnARoad = 3;
constexpr int kSettleFixes = 3;
constexpr auto kGpsBabelDeadline = std::chrono::seconds(60);
// The stops: from Larvotto along the coast, through the tunnel of Boulevard Louis II, to a junction of the harbour.
// The drive starts on the carriageway of Avenue Princesse Grace that heads the route's way: from the other one the
// route begins with a turn-round loop over roads that lie closer together than the fixes' noise.
const Library::LONGPOSITION kLarvotto(743366, 4374708);
const Library::LONGPOSITION kHarbour(742302, 4373473);

// One element of the route in travel order, with what the map says of its road.
struct RouteRoad
{
    MapReader::CObjectId id;
    std::vector<MapBuilder::GeoPoint> points;
    double length = 0.0;
    bool tunnel = false;
    bool bothWays = false;
};

// The route's track and what gpsbabel made of it, as the replay reads it.
struct ConvertedTrack
{
    std::vector<RouteRoad> roads;
    std::vector<GpxPoint> points;
    std::vector<size_t> roadOfPoint;  // index of roads
    std::string nmea;
    std::vector<CLocation> read;  // one per epoch of the NMEA
    size_t droppedLines = 0;
};

enum class EFix
{
    Driven,
    Back,   // after the U-turn
    Forth,  // over the same metres again
};

// One fix of the spoilt log and the road the vehicle truly was on.
struct LoggedFix
{
    CLocation location;
    size_t road = 0;
    EFix kind = EFix::Driven;
    // Snapping matches a history of fixes: the first ones after the start, the gap or the tunnel have little.
    bool settled = false;
};

struct SpoiltLog
{
    std::vector<LoggedFix> fixes;
    size_t uturnRoad = 0;
};

// What the module published, as its listener saw it.
class Published : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    void OnLocation(const CLocationBundle& bundle)
    {
        std::lock_guard lock(m_mutex);
        m_bundles.push_back(bundle);
    }
    std::vector<CLocationBundle> Bundles() const
    {
        std::lock_guard lock(m_mutex);
        return m_bundles;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<CLocationBundle> m_bundles;
};

// The fixes of a drive at 1 Hz along the roads, as track points from 22:40 UTC on.
void RecordTrack(ConvertedTrack& track)
{
    std::vector<MorvaTest::Traces::DriveLeg> legs;
    for (size_t r = 0; r < track.roads.size(); ++r)
        legs.push_back({static_cast<uint32_t>(r), track.roads[r].points});
    MorvaTest::Traces::DriveSettings settings;
    settings.speed = kDriveSpeed;
    settings.sigma = 0.0;
    const int32_t start = MorvaTest::UtcEngineTime(2019, 3, 7, 22, 40);
    for (const auto& fix : MorvaTest::Traces::Drive("along the route", legs, settings).fixes)
    {
        track.points.push_back(
            {fix.truePosition,
             Library::Timestamp::MorvaUtc_t::FromNumber(start + static_cast<int>(track.points.size())), fix.speed,
             fix.course});
        track.roadOfPoint.push_back(fix.trueRoad);
    }
}

void ReadBack(ConvertedTrack& track)
{
    Position::NmeaLogReader log(track.nmea);
    while (!log.AtEnd())
        track.read.push_back(log.ReadEpoch(1.0f).m_location);
    track.droppedLines = log.DroppedLines();
}

// How many lines of each sentence kind ("$GPRMC") the text holds.
std::map<std::string, size_t> SentenceKinds(const std::string& nmea)
{
    std::map<std::string, size_t> kinds;
    for (size_t start = 0; start < nmea.size();)
    {
        const size_t end = std::min(nmea.find_first_of("\r\n", start), nmea.size());
        if (end > start)
            ++kinds[nmea.substr(start, std::min(nmea.find(',', start), end) - start)];
        start = end + 1;
    }
    return kinds;
}

// The fixes read back without those of the gap and the tunnel, with a U-turn on the first two-way road after both
// that is long enough to drive back on, and with noise.
SpoiltLog Spoil(const ConvertedTrack& track)
{
    SpoiltLog log;
    log.uturnRoad = track.roads.size();
    const auto onOneRoad = [&](size_t from, size_t to)
    {
        return to < track.read.size() && std::all_of(track.roadOfPoint.begin() + std::ptrdiff_t(from),
                                                     track.roadOfPoint.begin() + std::ptrdiff_t(to) + 1,
                                                     [&](size_t road) { return road == track.roadOfPoint[to]; });
    };
    bool tunnelPassed = false;
    int late = 0;
    int sinceMissing = 0;
    for (size_t i = 0; i < track.read.size(); ++i)
    {
        const RouteRoad& road = track.roads[track.roadOfPoint[i]];
        tunnelPassed = tunnelPassed || road.tunnel;
        if ((int(i) >= kGapFrom && int(i) < kGapFrom + kGapSeconds) || road.tunnel)
        {
            sinceMissing = 0;
            continue;
        }
        const auto add = [&](size_t k, EFix kind)
        {
            CLocation fix = track.read[k];
            // The U-turn's seconds put off the rest of the drive.
            fix.m_utc = Library::Timestamp::MorvaUtc_t::FromNumber(
                kind == EFix::Driven ? fix.m_utc.Get() + late : log.fixes.back().location.m_utc.Get() + 1);
            late += kind == EFix::Driven ? 0 : 1;
            if (kind == EFix::Back)
                fix.m_course = Library::Heading(std::fmod(fix.m_course.Get() + 180.0f, 360.0f));
            log.fixes.push_back({fix, track.roadOfPoint[i], kind, sinceMissing >= kSettleFixes});
        };
        add(i, EFix::Driven);
        ++sinceMissing;
        const bool turnsHere = log.uturnRoad == track.roads.size() && tunnelPassed &&
                               int(i) >= kGapFrom + kGapSeconds && road.bothWays &&
                               onOneRoad(i - size_t(kUTurnSeconds) - kTurnMargin, i + kTurnMargin);
        if (!turnsHere)
            continue;
        log.uturnRoad = track.roadOfPoint[i];
        for (size_t k = 1; k <= size_t(kUTurnSeconds); ++k)
            add(i - k, EFix::Back);
        for (size_t k = size_t(kUTurnSeconds); k-- > 0;)
            add(i - k, EFix::Forth);
    }
    MorvaTest::Traces::GaussianNoise noise(kSeed);
    const Library::DOUBLEPOSITION origin = track.read.front().m_position;
    const double metresX = Library::Geometry::HaversineDistance(origin, {origin.lX + 1.0, origin.lY});
    const double metresY = Library::Geometry::HaversineDistance(origin, {origin.lX, origin.lY + 1.0});
    for (LoggedFix& fix : log.fixes)
    {
        Library::DOUBLEPOSITION& position = fix.location.m_position;
        position = {position.lX + noise.Next() * kSigma / metresX, position.lY + noise.Next() * kSigma / metresY};
    }
    return log;
}

std::vector<size_t> Collapsed(std::vector<size_t> roads)
{
    roads.erase(std::unique(roads.begin(), roads.end()), roads.end());
    return roads;
}

std::string Listed(const std::vector<size_t>& roads)
{
    std::string text;
    for (const size_t road : roads)
        text += (text.empty() ? "" : " ") + std::to_string(road);
    return text;
}

class GpxReplayMonaco : public PositionTest::MonacoOfflineRoutes
{
protected:
    void SetUp() override
    {
        MonacoOfflineRoutes::SetUp();
        Module().m_locationUpdated.connect(&m_published, &Published::OnLocation);
    }
    void TearDown() override
    {
        Module().m_locationUpdated.disconnect(&m_published);
        OnDispatcher([this] { Module().SetPositionDataSource(nullptr); });
        MonacoOfflineRoutes::TearDown();
    }

    // The route's track through gpsbabel; nullopt, with a failure, when there is none.
    std::optional<ConvertedTrack> Converted()
    {
        const auto route = CarRoute({kLarvotto, kHarbour});
        if (!route)
            return std::nullopt;
        ConvertedTrack track;
        track.roads = RoadsOf(*route);
        if (std::none_of(track.roads.begin(), track.roads.end(), [](const RouteRoad& road) { return road.tunnel; }))
        {
            ADD_FAILURE() << "the route runs through no tunnel";
            return std::nullopt;
        }
        RecordTrack(track);
        const auto converted = MorvaTest::Traces::GpxToNmea(
            MorvaTest::Traces::GpxTrack("Larvotto to the harbour", track.points, kHdop), kGpsBabelDeadline);
        if (!converted.failure.empty())
        {
            ADD_FAILURE() << converted.failure;
            return std::nullopt;
        }
        track.nmea = converted.nmea;
        ReadBack(track);
        return track;
    }

    // The elements of the route that have a length.
    std::vector<RouteRoad> RoadsOf(const Routing::IRoute& route) const
    {
        std::vector<RouteRoad> roads;
        for (const Routing::CWPPartElementInterface* element : Elements(route))
        {
            const Routing::IGeometryView& view = element->Geometry().GetMatchingView(element->GetFromXYPosition());
            if (element->GetLength() < 1.0 || view.Size() < 2)
                continue;
            RouteRoad road;
            road.id = element->GetElementInfo().GetRoadId();
            for (size_t i = 0; i < view.Size(); ++i)
                road.points.push_back({view[i].lX, view[i].lY});
            road.length = element->GetLength();
            const auto read = ReadRoad(road.id);
            EXPECT_NE(nullptr, read);
            // As the vehicle interpolator tells a tunnel.
            road.tunnel = read && read->GetAttribute().GetAttribute(MapReader::Brunnel) > 0;
            road.bothWays = read && read->GetDirectionOfTraffic() == MapReader::BothWays;
            roads.push_back(std::move(road));
        }
        return roads;
    }

    // The log replayed into the module, paced by its times over the multiplier, until the last fix is published.
    std::vector<CLocationBundle> Replayed(const std::string& log, Library::Timestamp::MorvaUtc_t last)
    {
        m_roots.Folder().WriteFile("data/gpx-drive.nmea", log);
        auto replay = std::make_shared<Position::CPositionDataSourceLog>(Scheduling(), "gpx-drive.nmea");
        EXPECT_TRUE(m_time.RunUntil([&] { return replay->Loaded().IsReady(); }, std::chrono::seconds(10)));
        replay->SetSpeedMultiplier(kMultiplier);
        OnDispatcher(
            [&]
            {
                Module().SetPositionDataSource(replay);
                Module().StartUpdating();
            });
        EXPECT_TRUE(m_time.RunUntil(
            [&]
            {
                const auto bundles = m_published.Bundles();
                return replay->GetState() == Position::ESimulationState::Finished && !bundles.empty() &&
                       bundles.back().m_raw.m_utc == last;
            },
            std::chrono::minutes(5)));
        EXPECT_EQ(0u, replay->DroppedLines());
        OnDispatcher(
            [&]
            {
                Module().SetPositionDataSource(nullptr);
                replay.reset();
            });
        return m_published.Bundles();
    }

    // Every snap ends before the next fix is due, however slow the machine.
    MorvaTest::CVirtualTime m_time;
    Published m_published;
};

TEST_F(GpxReplayMonaco, GpsBabelsNmeaOfTheRouteReadsBackAsItsTrack)
{
    const std::optional<ConvertedTrack> track = Converted();
    ASSERT_TRUE(track.has_value());
    // A fix and a recommended-minimum sentence per point, which the replay reads, and the course, speed and
    // satellites, which it passes over.
    const size_t points = track->points.size();
    EXPECT_EQ(
        (std::map<std::string, size_t>{{"$GPGGA", points}, {"$GPGSA", points}, {"$GPRMC", points}, {"$GPVTG", points}}),
        SentenceKinds(track->nmea));
    EXPECT_EQ(0u, track->droppedLines);
    ASSERT_EQ(points, track->read.size());
    for (size_t i = 0; i < points; ++i)
    {
        SCOPED_TRACE(i);
        const CLocation& read = track->read[i];
        ASSERT_TRUE(read.IsValid());
        // gpsbabel writes thousandths of a minute: 1.9 m of latitude.
        EXPECT_LT(Library::Geometry::HaversineDistance(read.m_position, track->points[i].position), 2.0);
        EXPECT_EQ(track->points[i].utc, read.m_utc);
        EXPECT_NEAR(kDriveSpeed, read.m_speed.value(), 0.05);
        EXPECT_NEAR(track->points[i].course.Get(), read.m_course.Get(), 0.05);
        EXPECT_NEAR(kHdop * kMetresPerHdop, read.m_accuracy.value(), 0.01);
    }
}

TEST_F(GpxReplayMonaco, ItsSpoiltReplaySnapsToTheRoadsOfTheRoute)
{
    const std::optional<ConvertedTrack> track = Converted();
    ASSERT_TRUE(track.has_value());
    ASSERT_EQ(track->points.size(), track->read.size());
    const SpoiltLog spoilt = Spoil(*track);
    ASSERT_LT(spoilt.uturnRoad, track->roads.size()) << "no two-way road to turn on";
    std::string log;
    for (const LoggedFix& fix : spoilt.fixes)
        log += Position::NmeaSentences::FixLines(fix.location);
    const std::vector<CLocationBundle> bundles = Replayed(log, spoilt.fixes.back().location.m_utc);

    std::map<MapReader::CObjectId, size_t> roadIndex;
    for (size_t r = 0; r < track->roads.size(); ++r)
        roadIndex.emplace(track->roads[r].id, r);
    std::map<int32_t, size_t> fixOfUtc;
    for (size_t f = 0; f < spoilt.fixes.size(); ++f)
        fixOfUtc.emplace(spoilt.fixes[f].location.m_utc.Get(), f);
    std::vector<size_t> fixesOnRoad(track->roads.size(), 0);
    for (const LoggedFix& fix : spoilt.fixes)
        fixesOnRoad[fix.road] += fix.settled ? 1 : 0;

    // The route's roads that kept enough settled fixes, against the same roads as snapping published them; a road lost
    // with the fixes of the gap or the tunnel, or too short for them, is in neither.
    std::vector<size_t> expected;
    for (size_t r = 0; r < track->roads.size(); ++r)
    {
        if (fixesOnRoad[r] >= kFixesOnARoad)
            expected.push_back(r);
    }
    std::vector<size_t> snapped;
    size_t snaps = 0;
    size_t offRoute = 0;
    std::vector<const CLocationBundle*> ofFix(spoilt.fixes.size(), nullptr);
    for (const CLocationBundle& bundle : bundles)
    {
        const auto fix = fixOfUtc.find(bundle.m_raw.m_utc.Get());
        if (fix != fixOfUtc.end())
            ofFix[fix->second] = &bundle;
        if (!bundle.m_snapped.IsValid())
            continue;
        ++snaps;
        const auto road = roadIndex.find(bundle.m_roadId);
        if (road == roadIndex.end())
            ++offRoute;
        else if (fixesOnRoad[road->second] >= kFixesOnARoad)
            snapped.push_back(road->second);
    }
    EXPECT_EQ(Listed(expected), Listed(Collapsed(snapped)));
    // Noise takes a fix near a junction onto the road that leaves there now and then, never for long.
    EXPECT_LE(offRoute, snaps / 20) << "of " << snaps << " snapped fixes";
    EXPECT_GE(snaps, spoilt.fixes.size() * 9 / 10) << "of " << spoilt.fixes.size() << " fixes";

    // Around the U-turn the vehicle stays on its road; its snapped position goes back with it, and from the second
    // fix of either way on its snapped course is the way it drives.
    std::optional<Library::DOUBLEPOSITION> turn;
    double back = 0.0;
    for (size_t f = 1; f < spoilt.fixes.size(); ++f)
    {
        const LoggedFix& fix = spoilt.fixes[f];
        if (fix.kind == EFix::Driven)
            continue;
        SCOPED_TRACE(f);
        const CLocationBundle* published = ofFix[f];
        ASSERT_NE(nullptr, published);
        ASSERT_TRUE(published->m_snapped.IsValid());
        EXPECT_EQ(track->roads[spoilt.uturnRoad].id, published->m_roadId);
        if (!turn)
        {
            ASSERT_NE(nullptr, ofFix[f - 1]);
            turn = ofFix[f - 1]->m_snapped.m_position;
        }
        if (fix.kind == EFix::Back)
            back = std::max(back, Library::Geometry::HaversineDistance(*turn, published->m_snapped.m_position));
        if (fix.kind == spoilt.fixes[f - 1].kind)
        {
            EXPECT_LT(std::fabs(published->m_snapped.m_course - fix.location.m_course), 30.0f);
        }
    }
    EXPECT_GT(back, kUTurnSeconds * kDriveSpeed / 2) << "metres back from the turn";
}
}  // namespace
