// A roundabout where traffic keeps to the left, built from OpenStreetMap tags (Drives/Maps/left-hand-roundabout.osm:
// a country boundary of Great Britain, the ring drawn clockwise), driven round both ways through the whole engine:
// the builder writes the map's side, the route types the exits clockwise, and the driver hears one sentence for
// the roundabout with the exit taken and the road after it. The same on the map built without the boundary and
// without a map code, whose side its addresses' country gives ("left-hand-addresses").
//
//                      North Road
//                          |
//                          n
//                      nw      ne  >  >  East Road      the ring: n ne e se s sw w nw n, clockwise
//     West Road  ===  w          e                      East Road leaves the ring at ne and comes into it at se,
//                      sw      se  <  <  East Road      each carriageway one way, on the left
//                          s
//                          |
//                      South Road   (the drives start on it, 200 m south of s)
#include "Navigation/Drives/DriveFixtures.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"
#include "Support/Audio/TestVoices.h"
#include "Support/Environment/BuildPaths.h"

#include "Navigation/Source/Interface/ISDKNavigation.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Unity builds put this file beside others with names of their own.
namespace LeftHandDrives
{
using Junction = Routing::CJunctionBaseData;
using Kind = Navigation::ISDKNavigation::ENaviAnalyzer;

const Library::LONGPOSITION kSouthRoad(-178000, 5155790);

// The exit's compass direction from the entry, in left-hand traffic: SE, E, NE, N, NW, W, SW, S from 22.
constexpr Junction::EJunctionType Exit(int fromSouthEast)
{
    return Junction::EJunctionType(Junction::JTRoundabout_SE_left + fromSouthEast);
}
constexpr Junction::EJunctionType kEast = Exit(1);
constexpr Junction::EJunctionType kNorth = Exit(3);
constexpr Junction::EJunctionType kWest = Exit(5);

class LeftHandRoundabout : public MorvaTest::FileLayerFixture, public testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        FileLayerFixture::SetUp();
        std::filesystem::copy(MorvaTest::ExtractMapsFolder(GetParam()), m_roots.Writable("maps"),
                              std::filesystem::copy_options::recursive);
        ASSERT_EQ(MorvaTest::Audio::InstallTestVoices(m_roots.Writable("res/voices")), "");
    }
};

TEST_P(LeftHandRoundabout, EachExitIsCountedClockwiseAndSaidInOneSentence)
{
    const struct
    {
        const char* road;
        Library::LONGPOSITION to;
        Junction::EJunctionType type;  // the compass direction of the exit, for left-hand traffic
        int exit;
        const char* prepare;
        const char* approaching;
    } cases[] = {
        {"West Road", {-178250, 5156000}, kWest, 1,
         "Attention, after 200 metres at the roundabout take the first exit onto West Road ",
         "Attention, at the roundabout take the first exit "},
        {"North Road", {-178000, 5156150}, kNorth, 2,
         "Attention, after 200 metres at the roundabout take the second exit onto North Road ",
         "Attention, at the roundabout take the second exit "},
        {"East Road", {-177700, 5156008}, kEast, 3,
         "Attention, after 200 metres at the roundabout take the third exit onto East Road ",
         "Attention, at the roundabout take the third exit "},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.road);
        DriveReplay::CDriveRun::Options options;
        options.audio = true;
        options.voice = MorvaTest::Audio::kSpeechVoice;
        options.analyzers = {Kind::Instructions};
        DriveReplay::CDriveRun run(options);
        const auto route = run.ComputeRoute({kSouthRoad, c.to});
        ASSERT_NE(route, nullptr) << run.Log().Text();
        // The route's entry and exit of the ring, on a map that keeps to the left.
        const Routing::CTrackWPPartInterface& part = *route->At(0);
        ASSERT_GE(part.GetJunctionsCount(), 3u);
        const Routing::CJunctionEntry& entry = *part.GetJunctionAt(0);
        EXPECT_EQ(entry.drivingSide, 1u) << "left-hand traffic";
        EXPECT_EQ(entry.info, Junction::JIRoundaboutenter);
        EXPECT_EQ(entry.type, c.type);
        EXPECT_EQ(int(entry.roundaboutExitIndex), c.exit);
        EXPECT_EQ(part.GetJunctionAt(1)->info, Junction::JIRoundaboutexit);
        run.Navigate(route);
        DriveReplay::CRouteDriver driver({{route, std::nullopt}});
        const std::string log = run.Drive(driver);
        // The roundabout is one manoeuvre, said at its entry, as it is prepared and approached; its exit never by
        // itself (the exit has the entry's type, and info 4).
        std::vector<std::string> said;
        for (const std::string& line : NavigationTest::LinesOf(run.Log(), "instruction", "say="))
        {
            EXPECT_EQ(line.find(" junction=" + std::to_string(int(c.type)) + "/4 "), std::string::npos) << line;
            if (line.find(" junction=" + std::to_string(int(c.type)) + "/5 ") != std::string::npos &&
                line.find("say=start") == std::string::npos)
                said.push_back(line.substr(line.find(" audio=") + 7));
        }
        EXPECT_EQ(said, (std::vector<std::string>{'"' + std::string(c.prepare) + '"',
                                                  '"' + std::string(c.approaching) + '"'}))
            << log;
        // 200 m from the start: "continue along the road" first would leave the roundabout heard late.
        EXPECT_TRUE(NavigationTest::LinesOf(run.Log(), "instruction", "say=start").empty());
        EXPECT_EQ(NavigationTest::LinesOf(run.Log(), "finish").size(), 1u) << log;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, LeftHandRoundabout, testing::Values("left-hand", "left-hand-addresses"),
                         NavigationTest::ExtractTestName);
}  // namespace LeftHandDrives
