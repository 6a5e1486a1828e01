#pragma once

#include "Support/BuiltMaps/GridMap.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Goldens/Golden.h"
#include "Support/Roots/FileLayerFixture.h"

#include "DriveReplay/DriveEngine.h"
#include "DriveReplay/DriveLog.h"
#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"
#include "MapWriter/Folder/MapFolder.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Threading/LFThreadPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace NavigationTest
{
// When the analyzer of the kind is asked for its last result again, and when it is switched off (which publishes
// its empty result), in ms of the drive.
struct Republish
{
    int64_t again = 100500;
    int64_t off = 178500;
};

inline void RepublishThenRemove(DriveReplay::CDriveRun& run, Navigation::ISDKNavigation::ENaviAnalyzer kind,
                                Republish when = {})
{
    run.At(when.again, [&run, kind] { run.Engine().Navigation().NotifyWithLastValue(kind); });
    run.At(when.off, [&run, kind] { run.Engine().Navigation().RemoveWarnAnalyzer(kind); });
}

// What RepublishThenRemove makes the log say of lines of the kind ("exits count=..."): the line before once more,
// then the empty one, and nothing after that.
inline void ExpectRepublishedThenCleared(const std::string& log, const std::string& kind, const std::string& empty,
                                         Republish when = {})
{
    std::vector<std::pair<int64_t, std::string>> lines;
    for (size_t at = log.find("t="); at != std::string::npos; at = log.find("\nt=", at + 1))
    {
        const size_t start = log[at] == '\n' ? at + 1 : at;
        const size_t space = log.find(' ', start);
        const size_t end = log.find('\n', start);
        const std::string text = log.substr(space + 1, end - space - 1);
        if (text.rfind(kind + " ", 0) == 0)
            lines.emplace_back(std::stoll(log.substr(start + 2, space - start - 2)), text.substr(kind.size() + 1));
    }
    const auto at = [&](int64_t t)
    { return std::find_if(lines.begin(), lines.end(), [t](const auto& line) { return line.first == t; }); };
    const auto again = at(when.again);
    ASSERT_NE(again, lines.end()) << "republished";
    ASSERT_NE(again, lines.begin());
    EXPECT_EQ(again->second, std::prev(again)->second) << "the last result again";
    const auto cleared = at(when.off);
    ASSERT_NE(cleared, lines.end()) << "cleared";
    EXPECT_EQ(cleared->second, empty);
    EXPECT_EQ(std::next(cleared), lines.end()) << "nothing once switched off";
}

// The golden log of a drive, kept beside its tests.
inline std::filesystem::path Golden(const std::string& name)
{
    return MorvaTest::SourceFolder() / "Tests/Navigation/Drives/Goldens" / (name + ".log");
}

// The lines of the drive's log of the kind whose fields begin with the text.
inline std::vector<std::string> LinesOf(const DriveReplay::CDriveLog& log, const std::string& kind,
                                        const std::string& fields = std::string())
{
    const std::vector<std::string> lines = log.Lines();
    std::vector<std::string> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&](const std::string& line)
                 {
                     const size_t kindAt = line.find(' ') + 1;
                     const size_t fieldsAt = std::min(line.find(' ', kindAt), line.size());
                     return line.compare(kindAt, fieldsAt - kindAt, kind) == 0 &&
                            line.compare(std::min(fieldsAt + 1, line.size()), fields.size(), fields) == 0;
                 });
    return found;
}

// The time of a line of the log, in milliseconds from the drive's start.
inline int64_t TimeOf(const std::string& line)
{
    return std::stoll(line.substr(2, line.find(' ') - 2));
}

// The text of the field "name=text" of a line of the log; none without the field.
inline std::optional<std::string> FieldOf(const std::string& line, const std::string& name)
{
    const size_t field = line.find(" " + name + "=");
    if (field == std::string::npos)
        return std::nullopt;
    const size_t at = field + name.size() + 2;
    return line.substr(at, line.find(' ', at) - at);
}

// The drive through the stops along the route navigation follows, at the speed of its roads times the factor; the
// log's text (what there is of it when no route was found).
inline std::string DriveThrough(DriveReplay::CDriveRun& run, const std::vector<Library::LONGPOSITION>& stops,
                                Routing::ERouteVehicle vehicle = Routing::CarBasic, double speedFactor = 1.0)
{
    const auto route = run.ComputeRoute(stops, vehicle);
    EXPECT_NE(route, nullptr) << run.Log().Text();
    if (!route)
        return run.Log().Text();
    run.Navigate(route);
    DriveReplay::CRouteDriver driver({{route, std::nullopt}}, speedFactor);
    return run.Drive(driver);
}

// Each waypoint of a three-part route passed once and the finish reached once, with no recompute.
inline void ExpectTwoWaypointsAndTheFinish(const DriveReplay::CDriveLog& log)
{
    EXPECT_EQ(LinesOf(log, "waypoint", "part=0").size(), 1u) << log.Text();
    EXPECT_EQ(LinesOf(log, "waypoint", "part=1").size(), 1u);
    EXPECT_EQ(LinesOf(log, "finish").size(), 1u);
    EXPECT_TRUE(LinesOf(log, "recompute").empty());
}

// The pools whose workers the gates vary: navigation's own, or the engine's common pool.
enum class EPool
{
    Navigation,
    Common,
};

// The drive with the pool at one worker and at four: its golden either way, whichever worker runs what.
template <class Drive> void ExpectTheGoldenWithOneOrFourWorkers(const std::string& golden, Drive drive, EPool pool)
{
    for (const size_t workers : {1, 4})
    {
        SCOPED_TRACE(workers);
        DriveReplay::CDriveRun::Options options;
        (pool == EPool::Navigation ? options.navigationWorkers : options.commonWorkers) = workers;
        DriveReplay::CDriveRun run(options);
        if (pool == EPool::Common)
        {
            EXPECT_EQ(run.Engine().Context().CommonPool().Size(), workers);
        }
        EXPECT_TRUE(MorvaTest::MatchesGolden(drive(run), Golden(golden)));
    }
}

// Drives on the map the build makes from the Monaco extract, in the maps storage folder of fresh file roots.
class MonacoDrives : public MorvaTest::FileLayerFixture
{
protected:
    void SetUp() override
    {
        FileLayerFixture::SetUp();
        std::filesystem::copy(MorvaTest::DefaultMapsFolder(), m_roots.Writable("maps"),
                              std::filesystem::copy_options::recursive);
    }
};

// Drives on the "monaco-guidance" map: the Monaco extract with the synthetic lane and destination tags of
// Data/osm/monaco-guidance.osc.
class MonacoGuidanceDrives : public MorvaTest::FileLayerFixture
{
protected:
    void SetUp() override
    {
        FileLayerFixture::SetUp();
        std::filesystem::copy(MorvaTest::GuidanceMapsFolder(), m_roots.Writable("maps"),
                              std::filesystem::copy_options::recursive);
    }
};

// The "monaco-guidance" map with the host's sign rules, which give its route numbers their shields.
class MonacoGuidanceSignDrives : public MonacoGuidanceDrives
{
protected:
    void SetUp() override
    {
        MonacoGuidanceDrives::SetUp();
        std::filesystem::create_directories(m_roots.Bundle("res/skin"));
        std::filesystem::copy(MorvaTest::HostResources() / "res/skin/roadsigns.xml", m_roots.Bundle("res/skin"));
    }
};

// The real extracts of Data/osm that the drives are checked on, each built into a map of its own.
inline const std::vector<std::string> kExtracts = {"monaco",        "andorra",   "krems",
                                                   "north-bayreuth", "liechtenstein", "baltimore",
                                                   "singapore-bayfront", "moscow"};
// Those of them whose drives are kept as goldens (Goldens/*.log).
inline const std::vector<std::string> kGoldenExtracts = {"monaco", "andorra", "krems", "north-bayreuth"};

// A test's name of an extract's: "north-bayreuth" is NorthBayreuth.
inline std::string ExtractTestName(const testing::TestParamInfo<std::string>& info)
{
    std::string name;
    bool capital = true;
    for (const char c : info.param)
    {
        if (c != '-')
            name += capital ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        capital = c == '-';
    }
    return name;
}

inline std::filesystem::path ExtractFile(const std::string& name)
{
    return MorvaTest::SourceFolder() / "Data/osm" / (name + ".osm.pbf");
}

// Drives on the map of the extract the test is given (kExtracts).
class ExtractDrives : public MorvaTest::FileLayerFixture, public testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        FileLayerFixture::SetUp();
        const std::string& name = GetParam();
        std::filesystem::copy(name == "monaco" ? MorvaTest::DefaultMapsFolder() : MorvaTest::ExtractMapsFolder(name),
                              m_roots.Writable("maps"), std::filesystem::copy_options::recursive);
    }
};

// Drives on both maps of the graded grid.
class GridDrives : public MorvaTest::FileLayerFixture
{
protected:
    void SetUp() override
    {
        FileLayerFixture::SetUp();
        for (const MorvaTest::BuiltMaps::GridMap& map : m_grid.maps)
            MapWriter::WriteMapFolder(m_roots.Writable("maps"), map.build.folder);
    }

    Library::LONGPOSITION Place(const std::string& name) const
    {
        const MapBuilder::GeoPoint point = m_grid.West().Place(name).position;
        return Library::LONGPOSITION(point.x, point.y);
    }
    // Halfway along the road between two places of the west map.
    Library::LONGPOSITION Between(const std::string& from, const std::string& to) const
    {
        const Library::LONGPOSITION a = Place(from);
        const Library::LONGPOSITION b = Place(to);
        return Library::LONGPOSITION((a.lX + b.lX) / 2, (a.lY + b.lY) / 2);
    }

    const MorvaTest::BuiltMaps::GridMaps& m_grid = MorvaTest::BuiltMaps::SharedGridMaps();
};
}  // namespace NavigationTest
