/*
 * Checks the text the road element log writes for a reverse geocoding result, using real Monaco
 * maps. Each test first calls LoadMap, which puts a map folder below the engine's writable root,
 * loads it and creates the log model. RoadAt then finds the road near a position, Display turns
 * the result into text, and the tests compare that text line by line or cut out one indented block
 * of it. The last test passes a handmade result instead, to reach the branches a real road does
 * not.
 */
#include "Map/Source/Map/Debug/RoadElement/CRoadElementLogModel.h"

#include "Support/Engine/EngineFixture.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/OutputLines.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// The lines of the text from the first one that is the given line, up to the next line at depth 0 after it.
std::vector<std::string> Block(const std::string& text, const std::string& head)
{
    const std::vector<std::string> lines = MorvaTest::LinesOf(text);
    std::vector<std::string> block;
    for (const std::string& line : lines)
    {
        // Until the head is found, every other line is skipped; after it, the first line not
        // starting with a space ends the block. For "Lanes -->", the indented lane lines are kept
        // and a following "Signs -->" stops the loop. A head that never appears gives an empty
        // block, and an empty line also ends one.
        if (block.empty() ? line != head : line[0] != ' ')
        {
            if (!block.empty())
                break;
            continue;
        }
        block.push_back(line);
    }
    return block;
}

class MonacoRoadElementLogTest : public MorvaTest::EngineFixture
{
protected:
    MonacoRoadElementLogTest() : EngineFixture({.modules = {Context::EModule::Search}}) {}

    void LoadMap(const std::filesystem::path& folder)
    {
        std::filesystem::copy(folder, m_roots.Writable("maps"), std::filesystem::copy_options::recursive);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("mco")}));
        // The model is null until this point, so a test must load a map before it touches the log.
        m_log = std::make_unique<Map::CRoadElementLogModel>(Facade(), m_engine->MapServices());
    }

    Search::IReverseSearchResult::Handle RoadAt(const Library::LONGPOSITION& position)
    {
        Library::CFuture<Search::IReverseSearchResult::Handle> road = ReverseGeocoder().GetSelectionAsync(position);
        // Blocks until the search has answered, so tests can read the result directly. The handle
        // may be null, which they check before using it.
        road.Wait();
        return road.GetValue();
    }

    std::unique_ptr<Map::CRoadElementLogModel> m_log;
};

// Beside the Avenue de l'Hermitage in Monte-Carlo: the road's identity, its ends where its geometry ends, every
// routing attribute in the log's order, its speed without a profile, and no sign or lane blocks.
TEST_F(MonacoRoadElementLogTest, AStreetWithoutSignsOrLanes)
{
    LoadMap(MorvaTest::DefaultMapsFolder());
    // Positions are hundred-thousandths of a degree, longitude first: 7.42460 east, 43.73840
    // north.
    const Search::IReverseSearchResult::Handle result = RoadAt(Library::LONGPOSITION(742460, 4373840));
    ASSERT_NE(result, nullptr);
    const std::shared_ptr<MapReader::IRoadExtended> road = result->GetRoadData();
    ASSERT_NE(road, nullptr);
    m_log->Display(*result);
    const std::vector<std::string> lines = MorvaTest::LinesOf(m_log->GetText());

    std::ostringstream ends;
    // Built from the road's own geometry, so the check ties the logged ends to the first and last
    // points without fixing their coordinates here.
    ends << "FromPosition: " << road->GetGeometry()->front() << " --> ToPosition: " << road->GetGeometry()->back();
    std::vector<std::string> labels;
    // The label is the text before the first ": ", so "Name: Avenue de l'Hermitage, Monte-Carlo"
    // gives "Name". A line without that separator is kept whole, so a block head such as "Signs
    // -->" would show up as an extra label and fail the comparison.
    for (const std::string& line : lines)
        labels.push_back(line.substr(0, line.find(": ") == std::string::npos ? line.size() : line.find(": ")));
    // The order matters beyond this comparison: the line indices used below are positions in this
    // list, for example 3 for "FromPosition", 34 for "SpeedLevel" and 37 for "FreeFlow". A label
    // added or moved in the log shifts them.
    const std::vector<std::string> expectedLabels{"Name",
                                                  "Dist",
                                                  "RoadId",
                                                  "FromPosition",
                                                  "GraphFromOffset",
                                                  "DirectionTraffic",
                                                  "DirectionTrafficInTime",
                                                  "SpeedProfileIndex-1",
                                                  "RoadClass",
                                                  "SpeedCategory",
                                                  "SpeedRestriction",
                                                  "Bifurcation",
                                                  "CongestionCharge",
                                                  "ControlledAccess",
                                                  "Ferry",
                                                  "PavedRoad",
                                                  "TollRoad",
                                                  "IntersectionInternal",
                                                  "LanesFlag",
                                                  "SignFlag",
                                                  "Prohibited",
                                                  "Ramp",
                                                  "RoundAbout",
                                                  "SpecialArea",
                                                  "SpecialRestriction",
                                                  "Brunnel",
                                                  "Urban",
                                                  "ParalelRoad",
                                                  "PriorityManeuver",
                                                  "IPMblock",
                                                  "PedestrianZone",
                                                  "ScenicRoute",
                                                  "Logistics",
                                                  "NegDirection",
                                                  "SpeedLevel",
                                                  "ProhibitedRoadIds",
                                                  "CurrentSpeedAtTime",
                                                  "FreeFlow"};
    EXPECT_EQ(labels, expectedLabels) << m_log->GetText();
    // Stops the test before the fixed indices below could run past the end of a shorter text.
    ASSERT_EQ(lines.size(), expectedLabels.size());
    EXPECT_EQ(lines[0], "Name: Avenue de l'Hermitage, Monte-Carlo");
    EXPECT_EQ(lines[3], ends.str());
    EXPECT_EQ(lines[4], "GraphFromOffset: " + std::to_string(road->GetFromPointOffset()) +
                            " --> GraphToOffset: " + std::to_string(road->GetToPointOffset()));
    const uint32_t category = road->GetAttribute().GetAttribute(1);
    // The category read from the road is the index into the table of speed levels; at() throws if
    // the table has no such entry.
    EXPECT_EQ(lines[34], "SpeedLevel: " + std::to_string(MapReader::IRoadExtended::SpeedLevels().at(category)));
    // The map has no speed profiles: the element's average speed, and no free-flow speed.
    EXPECT_EQ(lines[37], "FreeFlow: -1");

    // A second tap's lines alone.
    const Search::IReverseSearchResult::Handle other = RoadAt(Library::LONGPOSITION(734906, 4374413));
    ASSERT_NE(other, nullptr);
    // Display appends to the text already there, so without clearing, the first line would still
    // name the Avenue de l'Hermitage.
    m_log->ClearLog();
    m_log->Display(*other);
    EXPECT_EQ(MorvaTest::LinesOf(m_log->GetText()).front(), "Name: La Provençale, Èze");
}

// The A8 before exit 56 on the "monaco-guidance" map, whose way carries lanes=3 and
// turn:lanes=through|through|slight_right and whose exit ramp the destinations "Monaco;Beausoleil" with exit 56:
// lanes listed from the right as the lane record keeps them, the signpost's lines at depth 2, colours in hex.
TEST_F(MonacoRoadElementLogTest, TheA8BeforeAnExitWithItsSignpostAndLanes)
{
    LoadMap(MorvaTest::GuidanceMapsFolder());
    // The same position as the second tap of the test above, now looked up in the guidance map.
    const Search::IReverseSearchResult::Handle result = RoadAt(Library::LONGPOSITION(734906, 4374413));
    ASSERT_NE(result, nullptr);
    m_log->Display(*result);
    const std::string text = m_log->GetText();

    const std::vector<std::string> lanes = Block(text, "Lanes -->");
    // One head line and five lines for each of three lanes make 16, so the lanes begin at indices
    // 1, 6 and 11. Read from the right, through|through|slight_right gives HalfRight, Straight,
    // Straight.
    ASSERT_EQ(lanes.size(), 1u + 3 * 5) << text;
    EXPECT_EQ(lanes[1], "    LaneDirections: [HalfRight]");
    EXPECT_EQ(lanes[6], "    LaneDirections: [Straight]");
    EXPECT_EQ(lanes[11], "    LaneDirections: [Straight]");
    EXPECT_EQ(lanes[2], "    LaneType: NotSpecified");
    // This block has two lines for each of the three lanes after its head, seven in all.
    EXPECT_EQ(Block(text, "LaneDirections -->").size(), 1u + 3 * 2) << text;

    const std::vector<std::string> signs = Block(text, "Signs -->");
    // Only a minimum, enough for the indices up to 6 used below; the rest of the block is searched
    // by prefix.
    ASSERT_GE(signs.size(), 7u) << text;
    // rfind with start position 0 can only match at the beginning, so this tests a prefix and
    // leaves the rest of the id open.
    EXPECT_EQ(signs[1].rfind("    RoadIds: [RoadId: [iso=mco]", 0), 0u) << signs[1];
    EXPECT_EQ(signs[2], "    Hit: 0");
    EXPECT_EQ(signs[3].rfind("    BackgroundColor: ", 0), 0u);
    EXPECT_EQ(signs[6], "    Lanes -->");
    std::vector<std::string> names;
    for (const std::string& line : signs)
        if (line.rfind("        Name: ", 0) == 0)
            names.push_back(line.substr(14));
    // Repeats and order count: "Monaco" is expected twice, and the exit number comes before the
    // destinations.
    const std::vector<std::string> expectedNames{"56", "Monaco", "Monaco", "Beausoleil", "city_centre"};
    EXPECT_EQ(names, expectedNames);
    EXPECT_NE(text.find("        ElementType: ExitNumber\n"), std::string::npos);
    // The numbers after the colour lines are decimal again.
    EXPECT_NE(text.find("        RouteNumberType: 3\n"), std::string::npos);
}

// A result that names no road and whose description fails: its distance alone.
class CRoadlessResult final : public Search::IReverseSearchResult
{
public:
    double GetDistance() const override { return 12.5; }
    Library::LONGPOSITION GetPosition() const override { return Library::LONGPOSITION::Invalid; }
    Library::LONGPOSITION GetReferencedPosition() const override { return Library::LONGPOSITION::Invalid; }
    std::shared_ptr<MapReader::IRoadExtended> GetRoadData() const override { return nullptr; }
    int32_t GetGeometrySnapIndex() const override { return -1; }
    Library::CFuture<Search::IReverseSearchDetail::Ptr> GetDescription() override
    {
        // The future has already failed when it is handed out, so Display meets the error as soon
        // as it reads the description.
        return Library::MakeExceptionalFuture<Search::IReverseSearchDetail::Ptr>(
            std::make_exception_ptr(std::runtime_error("no map")));
    }
    void UpdateData(const Library::LONGPOSITION&, const Library::LONGPOSITION&, int) override {}
};

TEST_F(MonacoRoadElementLogTest, AResultWithoutARoadOrDescriptionGivesItsDistance)
{
    // The handmade result needs no map data, but LoadMap is what creates the log model.
    LoadMap(MorvaTest::DefaultMapsFolder());
    CRoadlessResult result;
    // Text written to the stream lands in the same buffer as Display's output, so a caller can put
    // its own line in front.
    m_log->Stream() << "Clicked: [3, 4]\n";
    m_log->Display(result);
    // Comparing the whole text also shows that neither the absent road nor the failed description
    // leaves a line behind.
    EXPECT_EQ(m_log->GetText(), "Clicked: [3, 4]\nDist: 12.5 m\n");
    m_log->ClearLog();
    EXPECT_EQ(m_log->GetText(), "");
}
}  // namespace
