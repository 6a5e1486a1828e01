// The signpost analyzer's rules on signposts made in code as the map reader makes them: the records of the signs
// paired with the route, their elements, junction pictures, priorities and shields, and the pairing with the roads
// that follow on a route across Monaco.
#include "Navigation/Source/Analyzers/NaviSign/CNaviSignTask.h"

#include "Position/PathBrowse/MonacoOfflineRoutes.h"

#include "MapReader/Source/MapReader/MapObjects/SignPost.h"
#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignSettings.h"
#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Root/Source/Containers/CContainerEnumerator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
using Navigation::CJunctionViewInfo;
using Navigation::CNaviSignTask;
using Navigation::CSignInfoElement;
using Element = CSignInfoElement::ESignElementType;

const Library::CIso kFrance("fra");
const Library::LONGPOSITION kAt(742790, 4373960);

// The type is a plain int and not the element enum, so that a test can also build lines of types
// the rules refuse, such as 0, 8 or 15.
struct Line
{
    int type;
    std::string name;
    bool lineChange = false;
    uint8_t info = 0;  // a pictogram's code
};

// Builds one signpost. The defaults give a sign already paired with the route and without a
// junction picture; pass hit as false where the sign must be skipped or where the pairing itself
// has to set the mark.
MapReader::ISignPost::Ptr Sign(const std::vector<Line>& lines, bool hit = true,
                               std::optional<uint32_t> view = std::nullopt,
                               std::vector<MapReader::CObjectId> toRoads = {})
{
    auto sign = std::make_shared<MapReader::CSignPost>(kFrance);
    for (const Line& line : lines)
    {
        // The type goes into the high four bits and the line break into the lowest: type 6 with a
        // break gives 6 << 4 | 1 = 97. Types up to 15 fit the byte; 16 would be cut to 0 by the
        // cast.
        auto added = std::make_shared<MapReader::CSignLine>(static_cast<uint8_t>(line.type << 4 | line.lineChange),
                                                            line.info, Root::CString("fr"), kFrance);
        added->SetName(Root::CString(line.name.c_str()));
        sign->AddLine(added);
    }
    sign->SetHit(hit);
    // The tests expect the first colour as the background. The other two are equal, so a mix-up
    // between them would not show.
    sign->SetPalette({0xffffffffu, 0xff000000u, 0xff000000u});
    // No word means no junction view object at all. A word of 0 still attaches one, and the
    // picture test relies on that difference.
    if (view)
        sign->SetJunctionView(std::make_shared<MapReader::CJunctionView>(*view));
    for (const MapReader::CObjectId& road : toRoads)
        sign->AddToRoadId(road);
    return sign;
}

// The enumerator takes over the vector but shares the signs, so a test that keeps its own pointer
// sees marks set on the sign during the enumeration.
CNaviSignTask::SignPosts Enumerated(std::vector<MapReader::ISignPost::Ptr> signs)
{
    return std::make_unique<Root::CContainerEnumerator<std::vector<MapReader::ISignPost::Ptr>>>(std::move(signs));
}

// Starts from an empty list, so the signs count as those of the first road and make records. To
// test the signs of later roads, call AppendSigns again on the records returned here.
CNaviSignTask::Signs Append(std::vector<MapReader::ISignPost::Ptr> signs, bool fromMain = false, bool toMain = false)
{
    CNaviSignTask::Signs records;
    CNaviSignTask::AppendSigns(records, Enumerated(std::move(signs)), 420.0, kAt, kFrance, fromMain, toMain);
    return records;
}

// Writes each element as type:name:pictogram:priority with a space between elements, so
// "6:Monaco:0:94 0::0:0" is a place followed by a line break, which is an element of type 0. Names
// are not escaped; the text is for comparing, not for parsing.
std::string Text(const std::vector<CSignInfoElement>& elements)
{
    std::string text;
    for (const CSignInfoElement& element : elements)
        text += (text.empty() ? "" : " ") + std::to_string(element.m_eType) + ":" + element.m_strName.GetBuffer() +
                ":" + std::to_string(element.m_ePictogram) + ":" + std::to_string(element.m_nPriority);
    return text;
}

// The expected priorities follow 100 less the length of the name: "Monaco" has 6 letters and gets
// 94, "Beausoleil" has 10 and gets 90. A name of 150 would fall to -50 and is expected at 1. Line
// breaks and elements with only a pictogram have 0.
TEST(NaviSignRulesTest, EachLineAnElementWithItsPriorityAndItsLineBreak)
{
    const struct
    {
        const char* name;
        std::vector<Line> lines;
        std::string elements;
    } cases[] = {
        {"a place ending a line", {{6, "Monaco", true}}, "6:Monaco:0:94 0::0:0"},
        {"a number and a name", {{1, "D 6007"}, {6, "Beausoleil"}}, "1:D 6007:0:94 6:Beausoleil:0:90"},
        {"an empty name and its line break left out", {{3, "", true}, {4, "Monaco"}}, "4:Monaco:0:94"},
        {"a pictogram without text", {{5, "", true, 14}}, "5::14:0 0::0:0"},
        {"a pictogram code without a name", {{5, "", false, 200}}, "5::200:0"},
        {"no name at all", {{7, ""}, {2, ""}}, ""},
        {"a name of 150 code points ranks lowest, not highest",
         {{6, std::string(150, 'a')}, {2, "56"}},
         "6:" + std::string(150, 'a') + ":0:1 2:56:0:98"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CNaviSignTask::Signs records = Append({Sign(c.lines)});
        // Must stop the test on failure, since the lines below index the first record. The case
        // without names reaches this point with a record whose element list is empty.
        ASSERT_EQ(records.size(), 1u) << "a paired sign makes a record even without elements";
        EXPECT_EQ(Text(records[0].m_elements), c.elements);
        EXPECT_TRUE(records[0].m_bIsOnRoute);
        EXPECT_EQ(records[0].m_nTextColor, 0xff000000u);
        EXPECT_EQ(records[0].m_nBackgroundColor, 0xffffffffu);
        EXPECT_EQ(records[0].m_dDistance, 420.0);
        EXPECT_EQ(records[0].m_position, kAt);
        EXPECT_EQ(records[0].m_iso, kFrance);
    }
}

// Values no record can hold refuse the whole road's signs.
TEST(NaviSignRulesTest, ALineOfNoKnownTypeOrAPictureOfNoKnownBackgroundIsRefused)
{
    // The signs are built here, outside the throw check, so only reading them in AppendSigns may
    // throw. The bad line of type 0 follows a good one, and that of type 8 has an empty name:
    // neither a valid neighbour nor a missing name gets a line past the type check.
    const struct
    {
        const char* name;
        MapReader::ISignPost::Ptr sign;
    } cases[] = {
        {"type 0", Sign({{6, "Monaco"}, {0, "?"}})},
        {"type 8", Sign({{8, ""}})},
        {"type 15", Sign({{15, "Monaco"}})},
        {"background 3", Sign({{6, "Monaco"}}, true, 3u << 24)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Append({c.sign}), Navigation::bad_sign_error);
    }
    // The same type 0 line as in the first case, now on an unpaired sign: the pairing mark has to
    // be tested before the lines are looked at.
    EXPECT_NO_THROW(Append({Sign({{0, "?"}}, /*hit=*/false)})) << "the signs not paired are not read";
}

// The junction picture: the word's background (bits 24-25, 1 and 2 swapped), arrow (bit 19) and road end (bit 6:
// a bifurcation, else an exit), from and into main roads.
TEST(NaviSignRulesTest, TheJunctionPictureOfTheWordAndTheRoads)
{
    // Bits that are not named here appear in the first case with different values, 3 from bit 15,
    // 2 from bit 7 and 1 from bit 11, so that two fields read from each other's place would fail
    // the comparison.
    constexpr uint32_t kRight = 1u << 19;
    constexpr uint32_t kBifurcation = 1u << 6;
    const struct
    {
        const char* name;
        uint32_t word;
        // With the road end bit clear, leaving a main road gives an exit, or straight on if the
        // next road is main too; coming from another road gives a road exit even when the next one
        // is main. With the bit set, the cases tell motorway from road by the road left.
        bool fromMain;
        bool toMain;
        CJunctionViewInfo view;
    } cases[] = {
        {"an exit off the motorway",
         2u << 24 | 3u << 15 | 1u << 11 | 2u << 7 | 1u << 23,
         true,
         false,
         {CJunctionViewInfo::City, CJunctionViewInfo::Left, CJunctionViewInfo::MotorwayExit, 3, 2, 1, true}},
        {"straight on along it",
         1u << 24 | kRight,
         true,
         true,
         {CJunctionViewInfo::Forest, CJunctionViewInfo::Right, CJunctionViewInfo::MotorwayStraight, 0, 0, 0, false}},
        {"an exit off a road",
         kRight,
         false,
         true,
         {CJunctionViewInfo::NoBackground, CJunctionViewInfo::Right, CJunctionViewInfo::RoadExit, 0, 0, 0, false}},
        {"a motorway fork",
         kBifurcation,
         true,
         false,
         {CJunctionViewInfo::NoBackground, CJunctionViewInfo::Left, CJunctionViewInfo::MotorwayBifurcation, 0, 0, 0,
          false}},
        {"a road fork",
         kBifurcation,
         false,
         false,
         {CJunctionViewInfo::NoBackground, CJunctionViewInfo::Left, CJunctionViewInfo::RoadBifurcation, 0, 0, 0,
          false}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CNaviSignTask::Signs records = Append({Sign({{6, "Monaco"}}, true, c.word)}, c.fromMain, c.toMain);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].m_junctionView, c.view);
        // The place name alone would be worth 94, so the 0 comes from the picture.
        EXPECT_EQ(records[0].GetPriority(), 0) << "a sign with a picture ranks lowest";
    }
    // The sign does carry a junction view here, with nothing set in its word; the record must
    // still report no valid picture.
    EXPECT_FALSE(Append({Sign({{6, "Monaco"}}, true, 0u)})[0].m_junctionView.IsValid()) << "the word 0: no picture";
}

TEST(NaviSignRulesTest, LaterSignsThatRepeatADestinationRankTheFirstHigher)
{
    // Three signs go in and two records come out, as "Nice" is not paired. The second record has a
    // picture, which matters below: its destination is repeated later without any gain.
    CNaviSignTask::Signs records = Append(
        {Sign({{1, "A8"}, {6, "Menton & co"}}), Sign({{6, "Nice"}}, false), Sign({{3, "Monaco"}}, true, 1u << 19)});
    ASSERT_EQ(records.size(), 2u) << "the marked signs only, each its record";
    EXPECT_EQ(Text(records[0].m_elements), "1:A8:0:98 6:Menton & co:0:89");
    // Farther on: the place repeated as an exit name and a street, the route number (no destination) too, one sign
    // with a picture and one not paired.
    CNaviSignTask::AppendSigns(records,
                               Enumerated({Sign({{4, "Menton & co"}, {1, "A8"}}), Sign({{3, "Menton & co"}}),
                                           Sign({{6, "Menton & co"}}, true, 1u << 19),
                                           Sign({{6, "Menton & co"}}, false), Sign({{6, "Monaco"}})}),
                               900.0, kAt, kFrance, false, false);
    ASSERT_EQ(records.size(), 2u) << "no records of later roads";
    // The name has 11 characters and starts at 89. Two of the later signs that repeat it are
    // paired and have no picture, and 89 + 2 * 100 = 289. The route number is repeated as well but
    // stays at 98.
    EXPECT_EQ(Text(records[0].m_elements), "1:A8:0:98 6:Menton & co:0:289");
    EXPECT_EQ(Text(records[1].m_elements), "3:Monaco:0:94") << "a record with a picture is not raised";
    CNaviSignTask::Rank(records);
    // The first record ends with 289, the larger of its elements' 98 and 289.
    EXPECT_EQ(records[0].GetPriority(), 289);
    EXPECT_EQ(records[1].GetPriority(), 0);
}

TEST(NaviSignRulesTest, RouteNumbersTakeTheShieldOfTheirCountrysRule)
{
    // The rules are filled in by hand below, so the settings get an empty pointer to the map
    // services.
    CRoadSignSettings settings(std::weak_ptr<MapReader::IMapServices>{});
    CRoadSignRule departmental;
    departmental.m_prefix = departmental.m_official = Root::CString("D");
    departmental.m_eTextColor = ESignColor::Black;
    departmental.m_shape = CRoadSignRule::ENumberShape::YellowRect;
    // The rule is prepared before it is copied into the settings; a change made to this local
    // object after that copy would not reach them. The settings are then prepared in their turn,
    // once they hold the rule.
    departmental.PostDeserialize();
    // The key has to be the country that Append gives the records, or no rule would be found for
    // them.
    settings.m_rules[kFrance] = {departmental};
    settings.PostDeserialize();
    CNaviSignTask::Signs records = Append({Sign({{1, "D 6007"}, {1, "A8"}, {6, "D 6007"}})});
    // Copied before the shields are added, so that the call without settings further down starts
    // from elements that have no format yet.
    CNaviSignTask::Signs unformatted = records;
    CNaviSignTask::AddShields(records, &settings);
    const std::vector<CSignInfoElement>& elements = records[0].m_elements;
    EXPECT_EQ(elements[0].m_numberFormat,
              (Navigation::CRouteNumberFormat{CRoadSignRule::ENumberShape::YellowRect, "D 6007", ESignColor::Black}));
    EXPECT_EQ(elements[1].m_numberFormat, Navigation::CRouteNumberFormat()) << "no rule takes it";
    EXPECT_EQ(elements[2].m_numberFormat, Navigation::CRouteNumberFormat()) << "not a route number";
    CNaviSignTask::AddShields(unformatted, nullptr);
    EXPECT_EQ(unformatted[0].m_elements[0].m_numberFormat, Navigation::CRouteNumberFormat()) << "no rules";
}

// From the casino to the stadium: signs standing on the first road that point along the roads after it.
class NaviSignPairingMonaco : public PositionTest::MonacoOfflineRoutes
{
};

// The signs start unpaired and FindPair has to set the mark. A sign may name its own road first or
// begin with the next one, but the roads it names must then follow one another on the route: the
// second road and then the fourth leaves a gap and is refused.
TEST_F(NaviSignPairingMonaco, ASignIsMarkedWhenItsRoadsFollowTheSignRoad)
{
    const std::shared_ptr<Routing::IRoute> route = CarRoute({PositionTest::kCasino, PositionTest::kStadium});
    ASSERT_NE(route, nullptr);
    const std::shared_ptr<Position::ITrajectory> trajectory = TakeInTime(Trajectories().Create(
        Position::Trajectory::Policy::Whole, std::make_shared<Routing::CRouteTrace>(route, 0, 0)));
    ASSERT_NE(trajectory, nullptr);
    trajectory->SetPosition(units::length::meter_t(0));
    // The roads of the trajectory, and the first that begins more than 1000 m past the end of the first road.
    std::vector<MapReader::CObjectId> roads;
    std::optional<MapReader::CObjectId> far;
    // A clone does the walking, so the trajectory under test keeps its own position.
    const std::unique_ptr<Position::ITrajectory> walk = trajectory->Clone();
    walk->SetPosition(units::length::meter_t(0));
    walk->NextRoad();
    // After one step the walk stands at the start of the second road, which is the distance where
    // the first one ends.
    const double end = walk->DistanceFromStart().value();
    walk->SetPosition(units::length::meter_t(0));
    for (auto road = walk->CurrentRoad(); road; road = walk->NextRoad())
    {
        roads.push_back(road->GetId());
        // The distance is that of the road's start, as the walk has just entered it. The first
        // match is kept and later roads do not replace it.
        if (!far && walk->DistanceFromStart().value() - end > 1200)
            far = road->GetId();
    }
    // The cases below index up to the fourth road and dereference the far one, so both checks must
    // stop the test.
    ASSERT_GE(roads.size(), 4u);
    ASSERT_TRUE(far.has_value());
    // At the end of the sign road, as the walk leaves it.
    trajectory->NextRoad();
    trajectory->PrevRoad();
    // The position that FindPair has to restore. One task and one trajectory serve all the cases,
    // so a call that left them elsewhere would also spoil the next case.
    const double mark = trajectory->DistanceFromStart().value();
    const struct
    {
        const char* name;
        std::vector<MapReader::CObjectId> toRoads;
        bool marked;
    } cases[] = {
        {"the sign road and the two after it", {roads[0], roads[1], roads[2]}, true},
        {"the next road and the one after it", {roads[1], roads[2]}, true},
        {"the next road, then another", {roads[1], roads[3]}, false},
        {"a road beyond reach", {*far}, false},
        {"no road", {}, false},
    };
    CNaviSignTask task(trajectory, nullptr, Facade());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Built with the mark off for each case, so that a set mark can only come from this call
        // of FindPair.
        const MapReader::ISignPost::Ptr sign = Sign({{6, "Monaco"}}, /*hit=*/false, std::nullopt, c.toRoads);
        EXPECT_EQ(task.FindPair(Enumerated({sign})), c.marked);
        EXPECT_EQ(sign->GetHit(), c.marked);
        EXPECT_EQ(trajectory->DistanceFromStart().value(), mark) << "back where it was";
        EXPECT_EQ(trajectory->CurrentRoad()->GetId(), roads[0]);
    }
}
}  // namespace
