// The smart label layer of a map view while navigation follows a route computed on a built map (Monaco, and a drive
// of each extract of Data/osm) and fixes are fed along it, the camera following the vehicle: a street label at each
// named junction, kept in every frame clear of the vehicle, the junction arrow and the other labels and hanging on its
// anchor on the route; the application's labels following their records; the skin's settings refused with an error line
// when unusable.
#include "Map/Source/Map/Groups/Vehicle/CVehicleGroup.h"
#include "Map/Source/Map/Groups/World/Route/CJunctionsGroup.h"
#include "Map/Source/Map/Groups/World/SmartLabels/Layer/SmartLabelGroup.h"
#include "Map/Source/Map/MapModel/MapSmartLabel.h"
#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabel.h"
#include "Map/Source/Map/Views/Camera/CameraModes.h"
#include "Support/MapView/RoutedMapViewFixture.h"

#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/Environment/TestNames.h"

#include "Library/Source/Geo/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using Library::TRect;
using namespace std::chrono_literals;

// From the Fontvieille harbour up through the town and round a roundabout east of the casino, then left (2 km).
const LONGPOSITION kFontvieille(741950, 4373080);
const LONGPOSITION kBeyondTheRoundabout(743000, 4374300);
constexpr float kLow = 300.0f;  // the camera's distance

std::string Describe(const TRect<float>& r)
{
    std::ostringstream text;
    text << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
    return text.str();
}

class SmartLabelGroupMonacoTest : public MorvaTest::RoutedMapViewFixture
{
protected:
    // A phone's screen: street names of 150 pixels and more fit beside the vehicle.
    SmartLabelGroupMonacoTest() : RoutedMapViewFixture(Library::CSize{512, 384}) { m_pNavigation = &m_Navigation; }

    void SetUp() override
    {
        RoutedMapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        if (m_Extract.code != nullptr)
            LoadExtractMap(m_Extract);
        ASSERT_FALSE(HasFatalFailure());
        m_route = ComputeRoute(m_From, m_To);
        ASSERT_NE(m_route, nullptr);
        Show(m_route);
        LookDown(Library::DOUBLEPOSITION(m_From.lX, m_From.lY), kLow);
    }

    Map::SmartLabelGroup& Labels() const
    {
        auto* layer =
            static_cast<Map::SmartLabelGroup*>(View().GetGeometryGroupByClass(&Map::SmartLabelGroup::m_ClassInfo));
        EXPECT_NE(layer, nullptr);
        return *layer;
    }

    // Navigation follows the route and announces it; the camera follows the vehicle.
    void Navigate()
    {
        OnEngine(
            [&]
            {
                m_engine->Position().SetCurrentRoute(m_route, 0.0);
                m_Navigation.m_currentRouteChanged(m_route);
                View().GetViewCamera().SetMovementMode(Map::CameraMovementMode::FollowPosition);
            });
    }

    // The route's junctions that carry both road names (but the end), each with the metres from the route start to
    // it.
    std::vector<double> NamedJunctions() const
    {
        std::vector<double> named;
        const auto leg = m_route->At(0);
        for (size_t k = 0; k < leg->GetJunctionsCount(); ++k)
        {
            const Routing::CJunctionEntry* junction = leg->GetJunctionAt(static_cast<int>(k));
            if (junction->fromRoad.IsEmpty() || junction->nextRoad.IsEmpty())
                continue;
            if (static_cast<size_t>(junction->elementIndex) >= leg->GetPartsCount())
                break;
            named.push_back(junction->fromStartDistance);
        }
        return named;
    }

    void AddRecord(Map::MapSmartLabel& record)
    {
        OnEngine(
            [&]
            {
                const std::lock_guard lock(m_pRig->model->m_lock);
                m_pRig->model->AddObjectImpl(record);
            });
    }

    Navigation::INavigationSignals m_Navigation;
    std::shared_ptr<Routing::IRoute> m_route;
    // The drive's extract (no code: Monaco, which the fixture loads) and the route's ends.
    MorvaTest::BuiltExtract m_Extract{"monaco", nullptr};
    LONGPOSITION m_From = kFontvieille;
    LONGPOSITION m_To = kBeyondTheRoundabout;
};

// A drive of each extract of Data/osm: the extract and the ends of its route.
struct ExtractDrive
{
    MorvaTest::BuiltExtract extract;
    LONGPOSITION from;
    LONGPOSITION to;
};

const ExtractDrive kDrives[] = {
    {{"monaco", nullptr}, kFontvieille, kBeyondTheRoundabout},
    {{"andorra", "and"}, LONGPOSITION(152180, 4250750), LONGPOSITION(156500, 4253800)},
    {{"krems", "aut"}, LONGPOSITION(1561000, 4840900), LONGPOSITION(1564000, 4840400)},
    {{"north-bayreuth", "deu"}, LONGPOSITION(1155000, 5000000), LONGPOSITION(1158000, 5002000)},
};

class SmartLabelReplayTest : public SmartLabelGroupMonacoTest, public ::testing::WithParamInterface<ExtractDrive>
{
protected:
    SmartLabelReplayTest()
    {
        m_Extract = GetParam().extract;
        m_From = GetParam().from;
        m_To = GetParam().to;
    }
};

// What the drive saw in its frames.
struct DriveFigures
{
    int frames = 0;
    int framesWithStreetLabels = 0;
    int streetLabelsDrawn = 0;
    int customLabelsDrawn = 0;
    int mirrored = 0;
    std::set<const Map::SmartLabelBase*> shown;
};

// A street label at each named junction of the route, and over the whole drive (a fix every 20 m, frames on the
// virtual clock) no drawn label covers the vehicle, the arrow of its junction, or another label, and each hangs on its
// anchor: the anchor's screen point at the bubble's corner its mirroring and the skin's image anchor (0, 1) give, and
// a street label's anchor on the route after its junction. A label of the application without a position rides the
// route's visible part and keeps clear of the vehicle and the street labels too.
TEST_P(SmartLabelReplayTest, NoLabelCoversTheVehicleTheArrowOrAnotherLabelInAnyFrame)
{
    Map::MapSmartLabel custom(Map::CMapObject{}, m_route);
    custom.m_styledText.m_text = Root::CStringHashKey("Casino");
    custom.m_horizontalMirroring = true;
    custom.m_verticalMirroring = true;
    custom.m_imageAnchor = Library::Point2(0.0f, 1.0f);
    AddRecord(custom);
    Navigate();
    const std::vector<double> named = NamedJunctions();
    ASSERT_FALSE(named.empty());
    OnEngine(
        [&]
        {
            const auto& labels = Labels().GetStreetLabels();
            ASSERT_EQ(labels.size(), named.size());
            for (size_t i = 0; i < labels.size(); ++i)
            {
                EXPECT_NEAR(labels[i]->GetDistanceFromRouteStart(), named[i], 0.5) << "label " << i;
                const LONGPOSITION at = labels[i]->GetPosition();
                const Library::DOUBLEPOSITION onRoute = Along(m_route, named[i]);
                EXPECT_LT(Library::Geometry::HaversineDistance(Library::DOUBLEPOSITION(at.lX, at.lY), onRoute), 2.0)
                    << "label " << i << " off its junction";
            }
        });
    double length = 0.0;
    OnEngine([&] { length = m_route->Length(); });
    DriveFigures figures;
    for (double metres = 0.0; metres < length; metres += 20.0)
    {
        FeedAlong(m_route, metres);
        for (int frame = 0; frame < 3; ++frame)
        {
            Frames(1, 40ms);
            OnEngine(
                [&]
                {
                    ++figures.frames;
                    C3DMapView& view = View();
                    const auto& drawn = Labels().GetDrawnLabels();
                    const auto* vehicle = static_cast<const Map::CVehicleGroup*>(
                        view.GetGeometryGroupByClass(&Map::CVehicleGroup::m_ClassInfo));
                    const auto* junctions = static_cast<const Map::CJunctionsGroup*>(
                        view.GetGeometryGroupByClass(&Map::CJunctionsGroup::m_ClassInfo));
                    ASSERT_NE(vehicle, nullptr);
                    ASSERT_NE(junctions, nullptr);
                    bool street = false;
                    for (size_t i = 0; i < drawn.size(); ++i)
                    {
                        const Map::SmartLabelBase& label = *drawn[i];
                        const TRect<float> rect = label.GetCoverRect();
                        const bool isStreet = label.GetType() == Map::ESmartLabelType::Street;
                        street = street || isStreet;
                        ++(isStreet ? figures.streetLabelsDrawn : figures.customLabelsDrawn);
                        figures.shown.insert(&label);
                        const std::string where =
                            "at " + std::to_string(metres) + " m, label " + std::to_string(i) + " " + Describe(rect);
                        EXPECT_TRUE(label.IsPlaced()) << where;
                        EXPECT_FALSE(rect.Overlaps(vehicle->GetScreenRect()))
                            << where << " covers the vehicle " << Describe(vehicle->GetScreenRect());
                        if (isStreet)
                        {
                            const TRect<float> arrow = junctions->GetArrowCoverRect(label.GetPosition());
                            EXPECT_FALSE(rect.Overlaps(arrow)) << where << " covers the arrow " << Describe(arrow);
                        }
                        for (size_t j = i + 1; j < drawn.size(); ++j)
                            EXPECT_FALSE(rect.Overlaps(drawn[j]->GetCoverRect()))
                                << where << " covers label " << j << " " << Describe(drawn[j]->GetCoverRect());
                        // On its anchor: the bottom-left corner, mirrored with the bubble.
                        Library::Point2 anchor;
                        ASSERT_TRUE(view.GeoToScreen(anchor, label.GetPosition())) << where;
                        const Library::Point2 flip = label.GetFlips()[label.GetCurrentFlip()];
                        figures.mirrored += flip.x < 0.0f || flip.y < 0.0f ? 1 : 0;
                        EXPECT_NEAR(flip.x < 0.0f ? rect.right : rect.left, anchor.x, 0.01f) << where;
                        EXPECT_NEAR(flip.y < 0.0f ? rect.top : rect.bottom, anchor.y, 0.01f) << where;
                    }
                    figures.framesWithStreetLabels += street ? 1 : 0;
                });
            if (HasFatalFailure())
                return;
        }
    }
    // Each junction's label was drawn on the way to it, and the application's label along the route (its anchor
    // needs a piece of the route wholly in view).
    OnEngine(
        [&]
        {
            for (const auto& label : Labels().GetStreetLabels())
                EXPECT_EQ(figures.shown.count(label.get()), 1u)
                    << "the label " << label->GetDistanceFromRouteStart() << " m along was never drawn";
        });
    EXPECT_GT(figures.customLabelsDrawn, 0);
    RecordProperty("frames", figures.frames);
    RecordProperty("frames_with_street_labels", figures.framesWithStreetLabels);
    RecordProperty("street_labels", static_cast<int>(named.size()));
    RecordProperty("street_labels_drawn", figures.streetLabelsDrawn);
    RecordProperty("custom_labels_drawn", figures.customLabelsDrawn);
    RecordProperty("mirrored", figures.mirrored);
}

INSTANTIATE_TEST_SUITE_P(Extracts, SmartLabelReplayTest, ::testing::ValuesIn(kDrives),
                         [](const ::testing::TestParamInfo<ExtractDrive>& info)
                         { return MorvaTest::TestName(info.param.extract.name); });

// The route announced again leaves the street labels as they are; with the camera free no street label is drawn,
// and a street label of a junction already passed is not drawn.
TEST_F(SmartLabelGroupMonacoTest, StreetLabelsFollowTheAnnouncedRouteAndTheCamera)
{
    Navigate();
    const std::vector<double> named = NamedJunctions();
    ASSERT_FALSE(named.empty());
    std::vector<const Map::StreetSmartLabel*> made;
    OnEngine(
        [&]
        {
            for (const auto& label : Labels().GetStreetLabels())
                made.push_back(label.get());
            m_Navigation.m_currentRouteChanged(m_route);
            ASSERT_EQ(Labels().GetStreetLabels().size(), made.size());
            for (size_t i = 0; i < made.size(); ++i)
                EXPECT_EQ(Labels().GetStreetLabels()[i].get(), made[i]);
        });
    // Up to 80 m before the first named junction, then free.
    FeedAlong(m_route, std::max(named.front() - 80.0, 0.0));
    Frames(10, 40ms);
    size_t drawnFollowing = 0;
    OnEngine([&] { drawnFollowing = Labels().GetDrawnLabels().size(); });
    EXPECT_GT(drawnFollowing, 0u);
    OnEngine([&] { View().GetViewCamera().SetMovementMode(Map::CameraMovementMode::Free); });
    Frames(2, 40ms);
    OnEngine([&] { EXPECT_TRUE(Labels().GetDrawnLabels().empty()); });
    // Past the first junction, following again: its label is no longer drawn.
    OnEngine([&] { View().GetViewCamera().SetMovementMode(Map::CameraMovementMode::FollowPosition); });
    FeedAlong(m_route, named.front() + 20.0);
    Frames(10, 40ms);
    OnEngine(
        [&]
        {
            const Map::StreetSmartLabel* first = Labels().GetStreetLabels().front().get();
            const auto& drawn = Labels().GetDrawnLabels();
            EXPECT_EQ(std::find(drawn.begin(), drawn.end(), first), drawn.end());
        });
}

// With the camera still following once the drive ended (no route trace left), the application's labels are drawn
// and its removed records leave the model; navigation dropping its route drops the street labels, and the same route
// announced again makes them anew.
TEST_F(SmartLabelGroupMonacoTest, AfterTheDriveTheApplicationsLabelsAreDrawnAndRemoved)
{
    Navigate();
    const Library::DOUBLEPOSITION at = Along(m_route, 150.0);
    Map::MapSmartLabel record(Map::CMapObject{}, m_route);
    record.m_position = at;
    record.m_styledText.m_text = Root::CStringHashKey("Port");
    AddRecord(record);
    OnEngine([&] { m_engine->Position().SetCurrentRoute(nullptr, 0.0); });
    FeedAlong(m_route, 40.0);
    Frames(3, 40ms);
    OnEngine(
        [&]
        {
            EXPECT_FALSE(Labels().GetStreetLabels().empty());
            ASSERT_EQ(Labels().GetDrawnLabels().size(), 1u);
            EXPECT_EQ(Labels().GetDrawnLabels()[0]->GetType(), Map::ESmartLabelType::Custom);
            const std::lock_guard lock(m_pRig->model->m_lock);
            m_pRig->model->GetObjects(Map::MapSmartLabel::Tag{}).front().m_removed = true;
        });
    Frames(1, 40ms);
    OnEngine(
        [&]
        {
            EXPECT_TRUE(Labels().GetDrawnLabels().empty());
            {
                const std::lock_guard lock(m_pRig->model->m_lock);
                EXPECT_TRUE(m_pRig->model->GetObjects(Map::MapSmartLabel::Tag{}).empty());
            }
            const size_t made = Labels().GetStreetLabels().size();
            m_Navigation.m_currentRouteChanged(nullptr);
            EXPECT_TRUE(Labels().GetStreetLabels().empty());
            m_Navigation.m_currentRouteChanged(m_route);
            EXPECT_EQ(Labels().GetStreetLabels().size(), made);
        });
}

// A record added with its changed flag gets a label in the next frame, drawn at its position with its picking
// rectangle (the label's rectangle moved in by the record's insets); its removed flag takes the label away in the
// next frame and the record out of the model at the end of it.
TEST_F(SmartLabelGroupMonacoTest, ApplicationLabelsFollowTheirRecords)
{
    const Library::DOUBLEPOSITION at = Along(m_route, 60.0);
    Map::MapSmartLabel record(Map::CMapObject{}, m_route);
    record.m_position = at;
    record.m_styledText.m_text = Root::CStringHashKey("Port");
    record.m_styledText.m_style.m_fontStyle = Map::CMapTextStyle::Bold;
    record.m_clickableInsets = {10, 5, 10, 5};
    record.m_horizontalMirroring = true;
    AddRecord(record);
    LookDown(at, kLow);
    Frames(1, 40ms);
    OnEngine(
        [&]
        {
            ASSERT_EQ(Labels().GetCustomLabels().size(), 1u);
            const Map::CustomSmartLabel& label = *Labels().GetCustomLabels().begin()->second;
            EXPECT_EQ(label.GetPosition(), at.l());
            EXPECT_EQ(label.GetFlips().size(), 2u);
            ASSERT_EQ(Labels().GetDrawnLabels().size(), 1u);
            const TRect<float> rect = label.GetCoverRect();
            const auto& screen = View().GetScreenLabels().Labels();
            const auto picking =
                std::find_if(screen.begin(), screen.end(),
                             [](const Map::CScreenLabel& l) { return l.GetType() == Map::ELabelType::LtSmartLabel; });
            ASSERT_NE(picking, screen.end());
            EXPECT_EQ(picking->GetViewSelection(), static_cast<uint64_t>(record.GetId()));
            const Library::CRect expected(static_cast<int32_t>(rect.left) + 10, static_cast<int32_t>(rect.top) + 5,
                                          static_cast<int32_t>(rect.right) - 10, static_cast<int32_t>(rect.bottom) - 5);
            EXPECT_EQ(picking->GetRect(), expected);
            const std::lock_guard lock(m_pRig->model->m_lock);
            m_pRig->model->GetObjects(Map::MapSmartLabel::Tag{}).front().m_removed = true;
        });
    Frames(1, 40ms);
    OnEngine(
        [&]
        {
            EXPECT_TRUE(Labels().GetCustomLabels().empty());
            EXPECT_TRUE(Labels().GetDrawnLabels().empty());
            const std::lock_guard lock(m_pRig->model->m_lock);
            EXPECT_TRUE(m_pRig->model->GetObjects(Map::MapSmartLabel::Tag{}).empty());
        });
}

// A label at a point of its own needs no route to be shown, and a record moved moves its label (a label whose anchor
// stayed where it was made would not follow its record).
TEST_F(SmartLabelGroupMonacoTest, ALabelWithoutARouteShowsAndAMovedRecordMovesIt)
{
    const Library::DOUBLEPOSITION first = Along(m_route, 60.0);
    const Library::DOUBLEPOSITION second = Along(m_route, 90.0);
    Map::MapSmartLabel record;
    record.m_position = first;
    record.m_styledText.m_text = Root::CStringHashKey("Quai");
    AddRecord(record);
    LookDown(first, kLow);
    Frames(1, 40ms);
    OnEngine(
        [&]
        {
            ASSERT_EQ(Labels().GetDrawnLabels().size(), 1u);
            EXPECT_EQ(Labels().GetDrawnLabels().front()->GetPosition(), first.l());
            const std::lock_guard lock(m_pRig->model->m_lock);
            Map::MapSmartLabel& held = m_pRig->model->GetObjects(Map::MapSmartLabel::Tag{}).front();
            held.m_position = second;
            held.m_horizontalMirroring = true;
            held.m_changed = true;
        });
    Frames(1, 40ms);
    OnEngine(
        [&]
        {
            ASSERT_EQ(Labels().GetDrawnLabels().size(), 1u);
            const Map::SmartLabelBase& label = *Labels().GetDrawnLabels().front();
            EXPECT_EQ(label.GetPosition(), second.l());
            EXPECT_EQ(label.GetFlips().size(), 2u);
            Library::Point2 anchor;
            ASSERT_TRUE(View().GeoToScreen(anchor, second.l()));
            const Library::Point2 flip = label.GetFlips()[label.GetCurrentFlip()];
            EXPECT_NEAR(flip.x < 0.0f ? label.GetCoverRect().right : label.GetCoverRect().left, anchor.x, 0.01f);
        });
}

// Street label settings the layer cannot use, and a missing bubble effect, are refused with an error line: no street
// labels are made, and without the effect the labels made are not drawn at all (no text, no picking rectangle).
TEST_F(SmartLabelGroupMonacoTest, UnusableSkinEntriesAreRefusedWithAnErrorLine)
{
    const std::string shipped = []
    {
        std::ifstream in(MorvaTest::SourceFolder() / "Data/resources/res/skin/default.xml");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }();
    const std::regex settings(R"(<object name="streetLabelSettings"[\s\S]*?</object>)");
    const std::regex effect(R"(<object name="street" type="Library::CEffect">[\s\S]*?</object>)");
    const struct
    {
        const char* name;
        std::string skin;
        const char* line;
        bool streetLabels;
    } cases[] = {
        {"no text style",
         std::regex_replace(shipped, settings,
                            R"(<object name="streetLabelSettings" type="Map::SmartLabelSettings"></object>)"),
         "streetLabelSettings is missing or no Map::SmartLabelSettings", false},
        {"an anchor outside the bubble",
         std::regex_replace(shipped, settings,
                            R"(<object name="streetLabelSettings" type="Map::SmartLabelSettings">)"
                            R"(<text_style value="map/smartLabels/textstyle.street"/>)"
                            R"(<image_anchor><x value="2"/><y value="1"/></image_anchor></object>)"),
         "streetLabelSettings has an image_anchor outside 0 to 1", false},
        {"an entry of another type",
         std::regex_replace(shipped, settings,
                            R"(<object name="streetLabelSettings" type="Library::CFont">)"
                            R"(<font_name value="bold"/><size value="12"/></object>)"),
         "streetLabelSettings is missing or no Map::SmartLabelSettings", false},
        {"no entry", std::regex_replace(shipped, settings, ""),
         "streetLabelSettings is missing or no Map::SmartLabelSettings", false},
        {"no effect", std::regex_replace(shipped, effect, ""), "no effect map/smartLabels/effects/street", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.skin, shipped);
        {
            std::ofstream out(m_roots.Bundle("res/skin/default.xml"), std::ios::trunc);
            out << c.skin;
        }
        m_log.Take();
        // A new route for each case: the same one is not read again.
        const auto route = ComputeRoute(kFontvieille, kBeyondTheRoundabout);
        ASSERT_NE(route, nullptr);
        size_t made = 0;
        OnEngine(
            [&]
            {
                Skins().Reset();
                Labels().Init();
                m_Navigation.m_currentRouteChanged(route);
                made = Labels().GetStreetLabels().size();
            });
        EXPECT_EQ(m_log.CountContaining(c.line), 1u) << testing::PrintToString(m_log.Lines());
        EXPECT_EQ(made > 0, c.streetLabels) << made;
        OnEngine(
            [&]
            {
                m_engine->Position().SetCurrentRoute(route, 0.0);
                View().GetViewCamera().SetMovementMode(Map::CameraMovementMode::FollowPosition);
            });
        FeedAlong(route, 0.0);
        Frames(3, 40ms);
        OnEngine(
            [&]
            {
                EXPECT_TRUE(Labels().GetDrawnLabels().empty());
                const auto& screen = View().GetScreenLabels().Labels();
                EXPECT_TRUE(std::none_of(screen.begin(), screen.end(),
                                         [](const Map::CScreenLabel& label)
                                         { return label.GetType() == Map::ELabelType::LtSmartLabel; }));
            });
    }
}
}  // namespace
