// The public map matching over the built maps: noisy drives of every extract matched through the public interface
// give the stretches and roads the host's match command prints for the same NMEA log, and the requests' edge cases
// on Monaco.
#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Position/MapMatching/MapMatchingImpl.h"

#include "Apps/MorvaHost/HostRun.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "PAL/System/CLowThread.h"
#include "Position/Source/Logger/NmeaSentences.h"
#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Log/CLogCapture.h"
#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/Traces/GaussianNoise.h"
#include "Support/Traces/NmeaLogFixes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Morva::ObjectId;
using Morva::Position::GeoCoordinates;
using Morva::Position::MatchedRoad;
using Morva::Position::SubMatching;

constexpr double kSigma = 10.0;  // metres of noise
constexpr uint32_t kSeed = 120;
// A receiver's fault: these fixes, a third into the drive, 0.3 degree north of it, where no road is.
constexpr size_t kAstrayCount = 10;
// 30000 units of 1.1119 m are some 33 km, far beyond what the noise of 10 m could explain.
constexpr double kAstrayNorth = 30000.0;   // 1e-5 degree
constexpr double kMetresPerUnit = 1.1119;  // of latitude
constexpr int kFirstSecond = 820000000;    // of the engine's calendar, the logs' time of day

// A recorded track as an application has it.
struct Track
{
    // Runs in step with seconds: entry i of both belongs to fix i. Match refuses a list of seconds
    // of another length, unless it is empty.
    std::vector<GeoCoordinates> coordinates;
    std::vector<unsigned int> seconds;
};

// The drive with seeded noise, a fix a second, and its fixes astray; written as an NMEA log and read back as the
// host reads it, so that both sides match the same points.
Track NoisyLog(const std::vector<Position::CLocation>& drive, uint32_t seed, const std::string& file)
{
    // The same seed gives the same noise on each run, so a failure can be repeated.
    MorvaTest::Traces::GaussianNoise noise(seed);
    std::string log;
    // Integer division: a drive of 90 fixes goes astray from fix 30 up to and including fix 39.
    const size_t astrayFrom = drive.size() / 3;
    for (size_t i = 0; i < drive.size(); ++i)
    {
        Position::CLocation fix = drive[i];
        const double north = noise.Next() * kSigma / kMetresPerUnit;
        // A degree of longitude shrinks with the cosine of the latitude, so the same metres need
        // more units eastwards. At 43.74 degrees, 10 m are about 9.0 units north but 12.4 east.
        // The latitude used is the drive's own, as the shift north comes after.
        const double east = noise.Next() * kSigma / kMetresPerUnit / std::cos(fix.m_position.lY * 1e-5 * M_PI / 180.0);
        fix.m_position.lY += north + (i >= astrayFrom && i < astrayFrom + kAstrayCount ? kAstrayNorth : 0.0);
        fix.m_position.lX += east;
        fix.m_utc = Library::Timestamp::MorvaUtc_t::FromNumber(kFirstSecond + int(i));
        log += Position::NmeaSentences::FixLines(fix);
    }
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back below.
    std::ofstream(file) << log;
    Track track;
    const std::vector<Position::CLocation> read = MorvaTest::Traces::NmeaLogFixes(file);
    for (size_t i = 0; i < read.size(); ++i)
    {
        // The coordinates come from the log and not from the drive, so they carry the rounding of
        // the log's text, just as the host's do.
        Morva::Position::GeoCoordinatesFactory::GetFromDOUBLEPOSITION(track.coordinates.emplace_back(),
                                                                      read[i].m_position);
        // Counts from 0 and not from kFirstSecond; the steps of one second are the same as in the
        // log.
        track.seconds.push_back(unsigned(i));
    }
    return track;
}

// A public id holds serialized bytes alone. They are read back into the map reader's id, whose
// stream output is the text HostReport cuts from the host's lines.
std::string IdText(const ObjectId& id)
{
    std::ostringstream text;
    text << MapReader::CObjectId::Deserialize(MapReader::CObjectId::CStream(id.bytes));
    return text.str();
}

// A completion's answer, awaited: the requests run on the engine's pool.
template <class T> class Answer
{
public:
    // The function returned points to this object, so the Answer has to live until the completion
    // was called.
    std::function<void(const T&)> Completion()
    {
        return [this](const T& value)
        {
            // Stored before the promise is set: set_value makes the write visible to whoever
            // returns from Get, so Thread needs no lock but may be read only after Get.
            m_thread = CLowThread::GetThreadName();
            m_promise.set_value(value);
        };
    }
    // Throws when none came in time.
    T Get()
    {
        // A promise hands out its future once, so a second Get on the same Answer throws
        // std::future_error.
        std::future<T> future = m_promise.get_future();
        if (future.wait_for(std::chrono::minutes(2)) != std::future_status::ready)
            throw std::runtime_error("no answer");
        return future.get();
    }

    // Of the completion's call.
    const std::string& Thread() const { return m_thread; }

private:
    std::promise<T> m_promise;
    std::string m_thread;
};
using Stretches = std::vector<SubMatching>;
using Chains = std::vector<std::vector<ObjectId>>;

class PublicMapMatchingTest : public MorvaTest::MonacoEngineFixture
{
protected:
    PublicMapMatchingTest() : MonacoEngineFixture({.modules = {Context::EModule::Search}}) {}

    // Runs once for a suite, not for each test. The suite derived from this fixture inherits it
    // and so makes its own folder and drive.
    static void SetUpTestSuite()
    {
        ms_data = std::make_unique<MorvaTest::TempFolder>();
        AppsTest::CopyDefaultMap(*ms_data);
        AppsTest::RunHost(*ms_data, {"drive", "Boulevard Albert 1er", "Avenue de la Costa", "drive.nmea", "--virtual"});
        ms_drive = MorvaTest::Traces::NmeaLogFixes(ms_data->Path("drive.nmea"));
    }
    static void TearDownTestSuite() { ms_data.reset(); }

    // Blocks until the completion was called, which keeps the local Answer alive for it. Empty
    // accuracies mean that none are given.
    Stretches Match(const Track& track, const std::vector<double>& accuracies = {})
    {
        Answer<Stretches> answer;
        m_matching.Match(track.coordinates, track.seconds, accuracies, answer.Completion());
        return answer.Get();
    }
    Chains MissingRoads(const std::vector<MatchedRoad>& roads)
    {
        Answer<Chains> answer;
        m_matching.FindMissingRoads(roads, answer.Completion());
        return answer.Get();
    }

    // What the host prints of a matching: each stretch's line without its count of roads, then its roads' ids,
    // chain breaks marked.
    std::vector<std::string> Report(const Stretches& stretches)
    {
        std::vector<std::string> lines;
        for (size_t s = 0; s < stretches.size(); ++s)
        {
            const SubMatching& stretch = stretches[s];
            char line[160];
            // Stretches are numbered from 1, as the host does. The confidence is compared as text
            // of three decimals, so smaller differences don't show.
            std::snprintf(line, sizeof line, "stretch %zu: fixes %u to %u, %zu matched, confidence %.3f", s + 1,
                          stretch.indices.front(), stretch.indices.back(), stretch.indices.size(), stretch.confidence);
            lines.push_back(line);
            const Chains chains = MissingRoads(stretch.roads);
            for (size_t c = 0; c < chains.size(); ++c)
            {
                if (c > 0)
                    lines.push_back("no road joins");
                // Neighbours of the same id are reported once: A, A, B, A becomes A, B, A. The
                // comparison stays within a chain, so a road on both sides of a break appears
                // twice.
                for (size_t r = 0; r < chains[c].size(); ++r)
                    if (r == 0 || !(chains[c][r] == chains[c][r - 1]))
                        lines.push_back(IdText(chains[c][r]));
            }
        }
        return lines;
    }

    // Brings the host's output into the form of Report, dropping lines of any other kind. From "
    // A [RoadId: 7]: x" it keeps "[RoadId: 7]": the find gives 3, the blank before the bracket,
    // and the length reaches up to the closing bracket.
    static std::vector<std::string> HostReport(const std::string& output)
    {
        std::vector<std::string> lines;
        std::istringstream text(output);
        for (std::string line; std::getline(text, line);)
        {
            // Cuts at the last comma, since the line has others before the matched count and the
            // confidence, which are to stay.
            if (line.starts_with("stretch "))
                lines.push_back(line.substr(0, line.rfind(", ")));
            else if (line.starts_with("  no road joins"))
                lines.push_back("no road joins");
            else if (const size_t id = line.find(" [RoadId: "); line.starts_with("  ") && id != std::string::npos)
                lines.push_back(line.substr(id + 1, line.find("]: ", id) - id));
        }
        return lines;
    }

    // Constructed with the fixture, before SetUp runs, and kept while LoadExtractMap changes the
    // map, so one object serves several maps in turn.
    Morva::Position::MapMatchingImpl m_matching;
    static inline std::unique_ptr<MorvaTest::TempFolder> ms_data;
    static inline std::vector<Position::CLocation> ms_drive;
};

// Seeded drives between junctions of car roads of every extract, with noise and a stretch astray.
TEST_F(PublicMapMatchingTest, NoisyDrivesOnEveryExtractMatchAsTheHostMatchesThem)
{
    for (const MorvaTest::BuiltExtract& extract : MorvaTest::kEveryBuiltExtract)
    {
        SCOPED_TRACE(extract.name);
        // Monaco is skipped here because the fixture provides it already.
        if (std::string(extract.code) != "mco")
            LoadExtractMap(extract);
        const MorvaTest::TempFolder data;
        // The host runs on its own copy of the extract's maps, in a folder of this round alone.
        MorvaTest::CopyBuiltMaps(extract, std::filesystem::path(data.Path()) / "maps");
        const MorvaTest::RoutingGraph::OsmCarRules rules(MorvaTest::ExtractFile(extract).string());
        // Sixteen junctions make eight pairs, tried in turn until one gives a drive long enough;
        // the loop then ends.
        const std::vector<Library::LONGPOSITION> ends = rules.RandomJunctions(16, kSeed);
        size_t matched = 0;
        for (size_t pair = 0; pair + 1 < ends.size() && matched == 0; pair += 2)
        {
            char from[64], to[64];
            // Latitude first, then longitude. The positions are whole units of 1e-5 degree, so
            // five decimals lose nothing: 4373840 becomes 43.73840.
            std::snprintf(from, sizeof from, "%.5f, %.5f", ends[pair].lY / 1e5, ends[pair].lX / 1e5);
            std::snprintf(to, sizeof to, "%.5f, %.5f", ends[pair + 1].lY / 1e5, ends[pair + 1].lX / 1e5);
            AppsTest::RunHost(data, {"drive", from, to, "drive.nmea", "--virtual"});
            const std::vector<Position::CLocation> drive = MorvaTest::Traces::NmeaLogFixes(data.Path("drive.nmea"));
            // Below 30 fixes the ten astray would be more than a third of the drive. With exactly
            // 30 they are fixes 10 to 19, with ten left on either side.
            if (drive.size() < 3 * kAstrayCount)
                continue;
            SCOPED_TRACE(std::string(from) + " to " + to);
            const Track track = NoisyLog(drive, kSeed + uint32_t(pair), data.Path("noisy.nmea"));
            const AppsTest::HostRun host = AppsTest::RunHost(data, {"match", "noisy.nmea"});
            const std::vector<std::string> expected = HostReport(host.output);
            // Keeps the comparison from passing on two empty or nearly empty reports.
            ASSERT_GE(expected.size(), 4u) << host.output;
            EXPECT_EQ(Report(Match(track)), expected) << host.output;
            ++matched;
        }
        // Fails when none of the pairs gave a usable drive, so an extract can't go untested
        // unnoticed.
        EXPECT_EQ(matched, 1u);
    }
}

// The Monaco drive without noise, as the host wrote it.
Track Drive(const std::vector<Position::CLocation>& fixes)
{
    Track track;
    for (size_t i = 0; i < fixes.size(); ++i)
    {
        Morva::Position::GeoCoordinatesFactory::GetFromDOUBLEPOSITION(track.coordinates.emplace_back(),
                                                                      fixes[i].m_position);
        // The index serves as the time, so the fixes count as one second apart.
        track.seconds.push_back(unsigned(i));
    }
    return track;
}

double Metres(const GeoCoordinates& a, const GeoCoordinates& b)
{
    Library::DOUBLEPOSITION from, to;
    Morva::Position::GeoCoordinatesFactory::DOUBLEPOSITIONFromGeo(from, a);
    Morva::Position::GeoCoordinatesFactory::DOUBLEPOSITIONFromGeo(to, b);
    return Library::Geometry::HaversineDistance(from, to);
}

TEST_F(PublicMapMatchingTest, APointThatIsNoPlaceIsLeftUnmatchedAndEveryStretchIsConsistent)
{
    ASSERT_GT(ms_drive.size(), 20u);
    Track track = Drive(ms_drive);
    const size_t nowhere = track.coordinates.size() / 2;
    // Latitude ends at 90 degrees, so this point can't lie anywhere, while its neighbours stay as
    // they were.
    track.coordinates[nowhere].latitude = 91.0;
    const Stretches stretches = Match(track, std::vector<double>(track.coordinates.size(), 5.0));
    ASSERT_FALSE(stretches.empty());
    size_t matchedPoints = 0;
    for (const SubMatching& stretch : stretches)
    {
        // Roads, indices and alternatives are parallel lists: entry i of each belongs to the same
        // point of the track.
        ASSERT_GE(stretch.roads.size(), 2u);
        ASSERT_EQ(stretch.indices.size(), stretch.roads.size());
        ASSERT_EQ(stretch.alternatives.size(), stretch.roads.size());
        EXPECT_GE(stretch.confidence, 0.0);
        EXPECT_LE(stretch.confidence, 1.0);
        for (size_t i = 0; i < stretch.roads.size(); ++i)
        {
            const unsigned int index = stretch.indices[i];
            EXPECT_NE(index, nowhere);
            // Strictly rising, so no point occurs twice in a stretch.
            if (i > 0)
                EXPECT_LT(stretch.indices[i - 1], index);
            const GeoCoordinates& given = track.coordinates[index];
            const MatchedRoad& road = stretch.roads[i];
            // The point comes back rounded to 1e-5 degree: 43.738412 becomes 43.73841.
            EXPECT_DOUBLE_EQ(road.referencedPosition.latitude, std::round(given.latitude * 1e5) / 1e5) << index;
            EXPECT_DOUBLE_EQ(road.referencedPosition.longitude, std::round(given.longitude * 1e5) / 1e5) << index;
            EXPECT_EQ(road.referencedPosition.altitude, GeoCoordinates::kUnset);
            EXPECT_LT(Metres(road.position, road.referencedPosition), 40.0) << index;
            EXPECT_TRUE(MapReader::CObjectId::Deserialize(MapReader::CObjectId::CStream(road.roadId.bytes)).IsValid());
        }
        matchedPoints += stretch.roads.size();
    }
    // One point is missing by design, and one more may be: of 100 points at least 98 have to be
    // matched.
    EXPECT_GE(matchedPoints, track.coordinates.size() - 2);
}

TEST_F(PublicMapMatchingTest, TheSameTrackTwiceGivesTheSameAnswerAndAFaultyCompletionHarmsNoLaterRequest)
{
    const Track track = Drive(ms_drive);
    const Stretches first = Match(track);
    // Nobody waits for this request or the two after it. An exception leaving the completion must
    // not end the worker or spoil the matching asked for next.
    m_matching.Match(track.coordinates, track.seconds, {},
                     [](const Stretches&) { throw std::runtime_error("the application's fault"); });
    // A null completion makes an empty std::function, and calling one would throw
    // std::bad_function_call.
    m_matching.Match(track.coordinates, track.seconds, {}, nullptr);
    m_matching.FindMissingRoads(first.front().roads, nullptr);
    const Stretches again = Match(track);
    ASSERT_EQ(again.size(), first.size());
    for (size_t s = 0; s < first.size(); ++s)
    {
        EXPECT_EQ(again[s].indices, first[s].indices);
        EXPECT_EQ(again[s].alternatives, first[s].alternatives);
        // Compared exactly and not within a tolerance, as the same input has to give the same
        // value to the last bit.
        EXPECT_EQ(again[s].confidence, first[s].confidence);
        for (size_t i = 0; i < first[s].roads.size(); ++i)
            EXPECT_EQ(again[s].roads[i].roadId, first[s].roads[i].roadId);
    }
}

TEST_F(PublicMapMatchingTest, AnEmptyTrackGivesNoStretchAndListsOfAnotherLengthAreRefused)
{
    Answer<Stretches> empty;
    m_matching.Match({}, {}, {}, empty.Completion());
    EXPECT_TRUE(empty.Get().empty());
    // Neither the main thread nor the engine's: a worker of the common pool.
    EXPECT_TRUE(empty.Thread().starts_with("Common threadpool")) << empty.Thread();
    const Track track = Drive(ms_drive);
    const std::vector<unsigned int> fewer(track.seconds.begin(), track.seconds.end() - 1);
    // The refusal is thrown by Match itself, on the caller's thread, and doesn't arrive through
    // the completion.
    EXPECT_THROW(m_matching.Match(track.coordinates, fewer, {}, [](const Stretches&) {}), std::invalid_argument);
    // Here it is the single accuracy that doesn't fit the track; leaving the seconds empty is
    // allowed, as the test without maps does.
    EXPECT_THROW(m_matching.Match(track.coordinates, {}, {1.0}, [](const Stretches&) {}), std::invalid_argument);
}

TEST_F(PublicMapMatchingTest, RoadsThatCannotBeFoundAreLeftOutOfTheChains)
{
    const Stretches stretches = Match(Drive(ms_drive));
    ASSERT_FALSE(stretches.empty());
    const std::vector<MatchedRoad>& roads = stretches.front().roads;
    const Chains whole = MissingRoads(roads);
    ASSERT_FALSE(whole.empty());

    std::vector<MatchedRoad> faulty = roads;
    MatchedRoad noId = roads[roads.size() / 2];
    noId.roadId = ObjectId({0xFF, 0x01});
    MatchedRoad noPlace = roads[roads.size() / 2];
    noPlace.position = GeoCoordinates();
    // Both faulty roads go into the middle, so the roads around them have to be joined as if
    // nothing stood between.
    faulty.insert(faulty.begin() + std::ptrdiff_t(roads.size() / 2), {noId, noPlace});
    CLogCapture logged;
    EXPECT_EQ(MissingRoads(faulty), whole);
    // One line for each faulty road. It is counted before the calls below, which pass the same two
    // again.
    EXPECT_EQ(logged.CountContaining("Can not make selection in Find Missing Roads fnc"), 2u);

    // A road alone forms a chain of itself, whereas unusable roads or none give no chain at all,
    // not an empty one.
    EXPECT_EQ(MissingRoads({roads.front()}), Chains{{roads.front().roadId}});
    EXPECT_EQ(MissingRoads({noId, noPlace}), Chains{});
    EXPECT_EQ(MissingRoads({}), Chains{});
}

// Monaco without its level-0 road graph: roads are found at the fixes, but no drive between them can be read.
class PublicMapMatchingWithoutTheGraphTest : public PublicMapMatchingTest
{
protected:
    void SetUp() override
    {
        // Calls EngineFixture directly and passes over the SetUp of the fixtures between, so that
        // the map in use is the reduced copy loaded below.
        EngineFixture::SetUp();
        // The files are copied to a writable folder, which leaves the built maps as they are for
        // other tests.
        const std::filesystem::path maps = m_roots.Writable("maps");
        for (const auto& map : std::filesystem::directory_iterator(MorvaTest::DefaultMapsFolder()))
        {
            if (!map.is_directory() || !map.path().filename().string().starts_with("mco.osm."))
                continue;
            const std::filesystem::path copy = maps / map.path().filename();
            std::filesystem::create_directories(copy);
            for (const auto& file : std::filesystem::directory_iterator(map.path()))
                if (file.path().extension() != ".g0")
                    std::filesystem::copy_file(file.path(), copy / file.path().filename());
        }
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("mco")}));
    }

    // A road of the map's, named as a matching names it, at the fix.
    static MatchedRoad RoadAt(const Position::CLocation& fix, uint32_t offset)
    {
        MatchedRoad road;
        // The reverse of IdText: the map reader's id, made of country, offset and level, is
        // serialized into the bytes a public id holds.
        road.roadId = ObjectId(
            MapReader::CRoadIdImpl::Create(Library::CIso("mco"), offset, MapReader::Lod(0)).Serialize().GetBytes());
        Morva::Position::GeoCoordinatesFactory::GetFromDOUBLEPOSITION(road.position, fix.m_position);
        return road;
    }
};

// Neither completion has an error: a failed request is answered with none instead of never.
TEST_F(PublicMapMatchingWithoutTheGraphTest, AFailedRequestIsAnsweredWithNone)
{
    // Capturing starts before the requests, as the log is what tells a failed request from one
    // that merely found nothing.
    CLogCapture logged;
    EXPECT_EQ(Match(Drive(ms_drive)).size(), 0u);
    // Two different roads are needed: a single one is a chain by itself and would ask for no
    // drive.
    EXPECT_EQ(MissingRoads({RoadAt(ms_drive.front(), 1), RoadAt(ms_drive.back(), 2)}), Chains{});
    EXPECT_EQ(logged.CountContaining("Trace matching failed"), 1u);
    EXPECT_EQ(logged.CountContaining("Missing roads failed"), 1u);
}

// Starts the engine with the search module but loads no map.
class PublicMapMatchingWithoutMapsTest : public MorvaTest::EngineFixture
{
protected:
    PublicMapMatchingWithoutMapsTest() : EngineFixture({.modules = {Context::EModule::Search}}) {}
};

TEST_F(PublicMapMatchingWithoutMapsTest, ATrackWithoutMapsGivesNoStretch)
{
    Morva::Position::MapMatchingImpl matching;
    Answer<Stretches> answer;
    // Three valid points with neither seconds nor accuracies: the empty lists are accepted, and
    // the request is still answered.
    matching.Match({{43.7384, 7.4246}, {43.7385, 7.4247}, {43.7386, 7.4248}}, {}, {}, answer.Completion());
    EXPECT_TRUE(answer.Get().empty());
}
}  // namespace
