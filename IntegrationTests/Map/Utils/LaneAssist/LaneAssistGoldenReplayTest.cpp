// One guidance truth for the lane-assist pictures: every drive golden with lane guidance is driven again on its map,
// and each lanes result navigation publishes on the way is drawn by both generators, which must highlight exactly
// the lanes of the result, road for road, and draw every lane of each record and no more. The voice and the lanes
// pictures are held to the same results by the guidance truth over the goldens (GuidanceTruthTest), and the drive
// again must publish the golden's lanes, so all three say the same lanes.
#include "Map/Source/Map/Utils/LaneAssist/Old/LaneAssistGeneratorOld.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/LaneAssistGeneratorSimple.h"

#include "DriveReplay/DriveRecorder.h"
#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Guidance/DriveGoldenMaps.h"
#include "Support/Lanes/LaneAssistMeshes.h"
#include "Support/Roots/FileLayerFixture.h"

#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"

#include "PAL/System/Sigslot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr float kLaneWidth = 5.0f;

// The fields of a lanes line without the vehicle's distance, which names no lane.
std::string WithoutDistance(const std::string& fields)
{
    const size_t at = fields.find(" at=");
    return at == std::string::npos ? fields : fields.substr(0, at) + fields.substr(fields.find(' ', at + 1));
}

// The lanes lines of a log, each once, in the order first given.
std::vector<std::string> DistinctLanes(const std::string& log)
{
    std::vector<std::string> distinct;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
    {
        const size_t kind = line.find(" lanes active=");
        if (!line.starts_with("t=") || kind == std::string::npos || kind != line.find(' '))
            continue;
        const std::string fields = WithoutDistance(line.substr(kind + 7));
        if (std::find(distinct.begin(), distinct.end(), fields) == distinct.end())
            distinct.push_back(fields);
    }
    return distinct;
}

// Every lanes result with roads navigation publishes, each once.
class PublishedLanes : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    explicit PublishedLanes(Navigation::INavigationSignals& navigation)
    {
        navigation.m_lanesChanged.connect(this, &PublishedLanes::Take);
    }

    std::vector<Navigation::CLanesInfo> Results() const
    {
        const std::lock_guard lock(m_mutex);
        std::vector<Navigation::CLanesInfo> results;
        for (const auto& [fields, info] : m_results)
            results.push_back(info);
        return results;
    }

private:
    void Take(const Navigation::CLanesInfo& info)
    {
        if (info.m_roads.empty())
            return;
        const std::lock_guard lock(m_mutex);
        m_results.emplace(WithoutDistance(DriveReplay::LanesFields(info)), info);
    }

    mutable std::mutex m_mutex;
    std::map<std::string, Navigation::CLanesInfo> m_results;
};

std::unique_ptr<Map::ILaneAssistGenerator> MakeGenerator(bool simple)
{
    if (simple)
        return std::make_unique<Map::LaneAssistGeneratorSimple>();
    return std::make_unique<Map::LaneAssistGeneratorOld>();
}

// The route's ends as the golden gives them: where its first route starts and the junction that ends it.
struct GoldenEnds
{
    Library::LONGPOSITION from;
    Library::LONGPOSITION to;
};

Library::LONGPOSITION Degrees(const std::string& text)
{
    const size_t comma = text.find(',');
    return Library::LONGPOSITION(static_cast<int32_t>(std::lround(std::stod(text.substr(comma + 1)) * 1e5)),
                                 static_cast<int32_t>(std::lround(std::stod(text.substr(0, comma)) * 1e5)));
}

std::optional<GoldenEnds> EndsOf(const std::string& log)
{
    std::optional<std::string> from;
    std::optional<std::string> to;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
    {
        if (!from && line.find(" route R1 ") != std::string::npos && line.find(" from=") != std::string::npos)
            from = line.substr(line.find(" from=") + 6);
        if (!to && line.find(" junction R1 ") != std::string::npos && line.find(" type=2/0 ") != std::string::npos)
        {
            const size_t at = line.find(" at=") + 4;
            to = line.substr(at, line.find(' ', at) - at);
        }
    }
    if (!from || !to)
        return std::nullopt;
    return GoldenEnds{Degrees(*from), Degrees(*to)};
}

class LaneAssistGoldenReplay : public MorvaTest::FileLayerFixture
{
};

TEST_F(LaneAssistGoldenReplay, EveryLaneGoldenIsDrawnWithTheLanesItPublished)
{
    const std::filesystem::path folder = MorvaTest::SourceFolder() / "Tests/Navigation/Drives/Goldens";
    size_t goldens = 0;
    size_t results = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
    {
        std::ifstream stream(entry.path());
        std::ostringstream text;
        text << stream.rdbuf();
        const std::string golden = text.str();
        const std::string extract = MorvaTest::DriveGoldenExtract(entry.path().stem().string());
        if (entry.path().extension() != ".log" || golden.find(" lanes active=1 ") == std::string::npos)
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        ASSERT_FALSE(extract.empty()) << "a lane golden on a map of no extract";
        const std::optional<GoldenEnds> ends = EndsOf(golden);
        ASSERT_TRUE(ends) << "no route start and end in the golden";
        ++goldens;

        std::filesystem::remove_all(m_roots.Writable("maps"));
        std::filesystem::copy(MorvaTest::ExtractMaps(extract), m_roots.Writable("maps"),
                              std::filesystem::copy_options::recursive);
        DriveReplay::CDriveRun::Options options;
        options.analyzers = {Navigation::ISDKNavigation::ENaviAnalyzer::Lanes};
        DriveReplay::CDriveRun run(options);
        const PublishedLanes published(run.Engine().Navigation());
        const auto route = run.ComputeRoute({ends->from, ends->to});
        ASSERT_NE(route, nullptr) << run.Log().Text();
        run.Navigate(route);
        DriveReplay::CRouteDriver driver({{route, std::nullopt}});
        const std::string log = run.Drive(driver);
        EXPECT_EQ(DistinctLanes(log), DistinctLanes(golden)) << "the drive again publishes the golden's lanes";

        for (const Navigation::CLanesInfo& info : published.Results())
        {
            SCOPED_TRACE(DriveReplay::LanesFields(info));
            ++results;
            const std::vector<Navigation::CRouteRoadData>& roads = info.m_roads;
            ASSERT_GE(roads.front().m_geometry.size(), 2u);
            const Library::LONGPOSITION origin = roads.front().m_geometry.back();
            const std::vector<std::string> expected = MorvaTest::RecordedLanes(roads);
            for (const bool simple : {false, true})
            {
                SCOPED_TRACE(simple ? "simple" : "old");
                Map::LaneAssistGeneratorSettings settings;
                settings.m_posOrigin = Library::DOUBLEPOSITION(origin.lX, origin.lY);
                const auto picture = MakeGenerator(simple)->Generate(settings, roads);
                ASSERT_NE(picture, nullptr);
                const MorvaTest::LaneAssistMesh mesh = MorvaTest::SoundLaneAssistMesh(*picture);
                EXPECT_EQ(MorvaTest::DrawnLanes(mesh, roads, settings.m_posOrigin, kLaneWidth), expected);
            }
        }
    }
    std::cout << "lane goldens: " << goldens << ", lanes results drawn by both generators: " << results << "\n";
    EXPECT_GT(goldens, 0u);
    EXPECT_GE(results, goldens);
}
}  // namespace
