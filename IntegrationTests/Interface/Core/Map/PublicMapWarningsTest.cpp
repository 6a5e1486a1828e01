// The warnings a public map view draws by itself while navigation runs, over the built Monaco: navigation's results
// given to the engine's navigation module as its analyzers give them, on the engine thread, and the markers that
// reach the engine view's model: the next speed limit in the view's units, the next speed camera with the picture of
// its kind, a dangerous turn's arrows and advisory speed; each kind switched off and on; a view opened while
// navigation runs.
#include "Interface/Core/Map/PublicMapViewFixture.h"

#include "Core/Map/Objects/ImageConversions.h"
#include "Core/Navigation/WarningConversions.h"

#include "Navigation/Source/Analyzers/Results/CRadarInfo.h"
#include "Navigation/Source/Analyzers/Results/CSpeedLimitInfo.h"
#include "Navigation/Source/Analyzers/Results/CTurnInfo.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"

#include "Root/Source/String/CString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace
{
using Morva::Map::EWarningsType;
using Morva::Position::GeoCoordinates;
using PublicImage = std::shared_ptr<const Morva::Map::Image>;
using EngineImage = std::shared_ptr<Library::CImage>;

const Library::LONGPOSITION kSign{742460, 4373840};
const Library::LONGPOSITION kCamera{742400, 4373900};

EngineImage EngineOf(const PublicImage& image)
{
    return Morva::TypeLinkerTempl<PublicImage, EngineImage>()(image);
}

::Navigation::CSpeedLimitInfo SpeedLimit(double metresPerSecond, Library::LONGPOSITION at = kSign)
{
    ::Navigation::CSpeedLimitInfo info;
    info.m_nextLimit = Library::SpeedT<double>(metresPerSecond);
    info.m_nextLimitPosition = at;
    return info;
}

::Navigation::CRadarInfo CameraAhead(Morva::Navigation::ERadarType kind, Library::LONGPOSITION at = kCamera)
{
    ::Navigation::CRadarInfo info;
    info.m_position = at;
    info.m_eRadarType =
        Morva::TypeLinkerTempl<Morva::Navigation::ERadarType, MapReader::CSpeedCamera::ERadarType>()(kind);
    return info;
}

// Northwards from the sign, 100 units a step.
::Navigation::CTurnInfo Turn(int points, double advisoryMetresPerSecond, ::Navigation::CTurnInfo::EDirection direction)
{
    ::Navigation::CTurnInfo info;
    info.m_eDirection = direction;
    info.m_speed = Library::SpeedT<double>(advisoryMetresPerSecond);
    info.m_distance = 150.0;
    for (int k = 0; k < points; ++k)
        info.m_geometry.emplace_back(kSign.lX, kSign.lY + 100 * k);
    return info;
}

std::string Text(const Map::CMapMarker& marker)
{
    return marker.m_styledText.m_text.GetText().GetBuffer();
}

class PublicMapWarningsTest : public InterfaceTest::PublicMapViewFixture
{
protected:
    PublicMapWarningsTest() : PublicMapViewFixture(InterfaceTest::StraightDown(), {Context::EModule::Navigation}) {}

    void SetUp() override
    {
        PublicMapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_pictures.turn = InterfaceTest::Square(2, {10, 10, 10, 255});
        m_pictures.speedLimitAdvisory = InterfaceTest::Square(2, {20, 20, 20, 255});
        m_pictures.speedLimitEu = InterfaceTest::Square(2, {30, 30, 30, 255});
        m_pictures.speedLimitUs = InterfaceTest::Square(2, {40, 40, 40, 255});
        m_pView->SetMapWarningSettings(m_pictures);
        m_cameras.images[Morva::Navigation::ERadarType::RadarStaticSpeed] = InterfaceTest::Square(2, {50, 50, 50, 255});
        m_cameras.images[Morva::Navigation::ERadarType::Unspecified] = InterfaceTest::Square(2, {60, 60, 60, 255});
        m_cameras.anchor = {0.5f, 1.0f};
        m_pView->SetRadarWarningSettings(m_cameras);
    }

    // As navigation's analyzers publish their results, on the engine thread.
    void Publish(const ::Navigation::CSpeedLimitInfo& info) const
    {
        m_engine->OnEngine([&] { m_engine->Navigation().m_speedLimitChanged.emit(info); });
    }
    void Publish(const ::Navigation::CRadarInfo& info) const
    {
        m_engine->OnEngine([&] { m_engine->Navigation().m_radarChanged.emit(info); });
    }
    void Publish(const ::Navigation::CTurnInfo& info) const
    {
        m_engine->OnEngine([&] { m_engine->Navigation().m_dangerTurnChanged.emit(info); });
    }

    // The markers the engine model holds and has not marked removed, in the order added.
    std::vector<Map::CMapMarker> Markers() const
    {
        Map::ISDKMapModel& model = *EngineModel();
        std::vector<Map::CMapMarker> live;
        const std::lock_guard lock(model.m_lock);
        for (const Map::CMapMarker& marker : model.GetObjects(Map::CMapMarker::Tag{}))
            if (!marker.m_removed)
                live.push_back(marker);
        return live;
    }

    Morva::Map::MapWarningSettings m_pictures;
    Morva::Map::RadarWarningSettings m_cameras;
};

// The sign of the next limit stands at its position with the limit in the view's units, the nearest whole number; a
// limit of 0 leaves the sign as it was; no position removes it; switched off it goes at once, and switched on it
// shows the last limit again; new units show it in them at once.
TEST_F(PublicMapWarningsTest, TheSpeedLimitSignShowsTheNextLimit)
{
    Publish(SpeedLimit(12.5));
    std::vector<Map::CMapMarker> markers = Markers();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(Text(markers[0]), "45");
    EXPECT_TRUE(markers[0].GetPosition() == kSign.d());
    EXPECT_EQ(markers[0].m_image, EngineOf(m_pictures.speedLimitEu));
    EXPECT_EQ(markers[0].m_styledText.m_style.m_textColor, 0xFF000000u);
    EXPECT_EQ(markers[0].m_styledText.m_style.m_fontStyle, 1);
    EXPECT_FLOAT_EQ(markers[0].m_textAnchor.y, 0.484f);
    EXPECT_EQ(markers[0].m_minZoom, 10.0f);
    EXPECT_TRUE(markers[0].m_imageCollision);
    const int32_t sign = markers[0].GetId();

    // Miles: the same sign, in miles per hour; an American sign of a country in miles.
    m_pView->SetUnits(Morva::Map::EUnits::Miles);
    Publish(SpeedLimit(12.5));
    markers = Markers();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].GetId(), sign);
    EXPECT_EQ(Text(markers[0]), "28");
    // A 30 mph limit, which is 13.4112 m/s, and a 50 km/h one, 13.8889 m/s: each as it is posted.
    Publish(SpeedLimit(30 * 0.44704));
    EXPECT_EQ(Text(Markers()[0]), "30");
    m_pView->SetUnits(Morva::Map::EUnits::Kilometers);
    m_engine->OnEngine([] {});
    EXPECT_EQ(Text(Markers()[0]), "48");
    Publish(SpeedLimit(50 / 3.6));
    EXPECT_EQ(Text(Markers()[0]), "50");
    m_pView->SetUnits(Morva::Map::EUnits::Native);
    ::Navigation::CSpeedLimitInfo american = SpeedLimit(22.4);
    american.m_eCountrySignage = ::Navigation::CSpeedLimitInfo::America;
    american.m_eSpeedUnits = ::Navigation::CSpeedLimitInfo::Mph;
    Publish(american);
    markers = Markers();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(Text(markers[0]), "50");
    EXPECT_EQ(markers[0].m_image, EngineOf(m_pictures.speedLimitUs));
    EXPECT_EQ(markers[0].m_styledText.m_style.m_textColor, 0xFF45312Au);

    Publish(SpeedLimit(0.0));
    ASSERT_EQ(Markers().size(), 1u);
    EXPECT_EQ(Text(Markers()[0]), "50");
    Publish(SpeedLimit(12.5, Library::LONGPOSITION::Invalid));
    EXPECT_TRUE(Markers().empty());

    m_pView->SetUnits(Morva::Map::EUnits::Kilometers);
    Publish(SpeedLimit(12.5));
    ASSERT_EQ(Markers().size(), 1u);
    m_pView->ToggleWarnings(EWarningsType::SpeedLimit, false);
    EXPECT_TRUE(Markers().empty());
    Publish(SpeedLimit(12.5));
    EXPECT_TRUE(Markers().empty());
    m_pView->ToggleWarnings(EWarningsType::SpeedLimit, true);
    ASSERT_EQ(Markers().size(), 1u);
    EXPECT_EQ(Text(Markers()[0]), "45");
    Publish(SpeedLimit(13.9));
    ASSERT_EQ(Markers().size(), 1u);
    EXPECT_EQ(Text(Markers()[0]), "50");
}

// The next camera shows the picture of its kind with the settings' anchor, else that of Unspecified; settings only
// for the engine's camera layer leave the view's pictures as they were, new ones show at once; switched off, a result
// leaves the marker, and switched on the last camera shows.
TEST_F(PublicMapWarningsTest, TheNextSpeedCameraShowsThePictureOfItsKind)
{
    Publish(CameraAhead(Morva::Navigation::ERadarType::RadarStaticSpeed));
    std::vector<Map::CMapMarker> markers = Markers();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].m_image, EngineOf(m_cameras.images[Morva::Navigation::ERadarType::RadarStaticSpeed]));
    EXPECT_EQ(markers[0].m_imageAnchor.y, 1.0f);
    EXPECT_TRUE(markers[0].GetPosition() == kCamera.d());

    Publish(CameraAhead(Morva::Navigation::ERadarType::Police));
    ASSERT_EQ(Markers().size(), 1u);
    EXPECT_EQ(Markers()[0].m_image, EngineOf(m_cameras.images[Morva::Navigation::ERadarType::Unspecified]));

    Morva::Map::RadarWarningSettings layerOnly;
    layerOnly.target = Morva::Map::RadarWarningSettings::ETarget::SpeedCamLayer;
    m_pView->SetRadarWarningSettings(layerOnly);
    Publish(CameraAhead(Morva::Navigation::ERadarType::RadarStaticSpeed));
    EXPECT_EQ(Markers()[0].m_image, EngineOf(m_cameras.images[Morva::Navigation::ERadarType::RadarStaticSpeed]));

    m_pView->ToggleWarnings(EWarningsType::SpeedCam, false);
    EXPECT_TRUE(Markers().empty());
    Publish(CameraAhead(Morva::Navigation::ERadarType::Police));
    EXPECT_TRUE(Markers().empty());
    m_pView->ToggleWarnings(EWarningsType::SpeedCam, true);
    ASSERT_EQ(Markers().size(), 1u);
    EXPECT_EQ(Markers()[0].m_image, EngineOf(m_cameras.images[Morva::Navigation::ERadarType::Unspecified]));

    // Settings without pictures for the view: the camera shows without one.
    Morva::Map::RadarWarningSettings none;
    m_pView->SetRadarWarningSettings(none);
    m_engine->OnEngine([] {});
    ASSERT_EQ(Markers().size(), 1u);
    EXPECT_EQ(Markers()[0].m_image, nullptr);
    Publish(CameraAhead(Morva::Navigation::ERadarType::Police, Library::LONGPOSITION::Invalid));
    EXPECT_TRUE(Markers().empty());
}

// A dangerous turn: its advisory speed in steps of 5 of the view's units at its start, never above the speed, then
// its arrows beside the path with the picture of its direction; each turn replaces the last one's markers; switched
// off, the markers go, and switched on they come back.
TEST_F(PublicMapWarningsTest, ADangerousTurnShowsItsArrowsAndAdvisorySpeed)
{
    Publish(Turn(5, 13.9, ::Navigation::CTurnInfo::Left));
    std::vector<Map::CMapMarker> markers = Markers();
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(Text(markers[0]), "50");
    EXPECT_TRUE(markers[0].GetPosition() == kSign.d());
    EXPECT_EQ(markers[0].m_image, EngineOf(m_pictures.speedLimitAdvisory));
    EXPECT_EQ(markers[0].m_styledText.m_style.m_textColor, 0xFFFFFFFFu);
    EXPECT_EQ(markers[0].m_minZoom, 0.0f);
    for (size_t k = 1; k < 3; ++k)
    {
        SCOPED_TRACE(k);
        // Right of the northward path, which a left turn's arrows take, with the mirrored picture.
        EXPECT_GT(markers[k].GetPosition().lX, kSign.lX);
        EXPECT_EQ(markers[k].GetPosition().lY, kSign.lY + 100.0 * static_cast<double>(k));
        ASSERT_NE(markers[k].m_image, nullptr);
        EXPECT_NE(markers[k].m_image, EngineOf(m_pictures.turn));
        EXPECT_EQ(markers[k].m_minZoom, 10.0f);
        EXPECT_TRUE(Text(markers[k]).empty());
    }

    Publish(Turn(5, 13.8, ::Navigation::CTurnInfo::Right));
    markers = Markers();
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(Text(markers[0]), "45");
    EXPECT_LT(markers[1].GetPosition().lX, kSign.lX);
    EXPECT_EQ(markers[1].m_image, EngineOf(m_pictures.turn));

    Publish(Turn(1, 13.8, ::Navigation::CTurnInfo::Right));
    markers = Markers();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_TRUE(markers[1].GetPosition() == kSign.d());

    m_pView->ToggleWarnings(EWarningsType::Turn, false);
    EXPECT_TRUE(Markers().empty());
    m_pView->ToggleWarnings(EWarningsType::Turn, true);
    EXPECT_EQ(Markers().size(), 2u);
    Publish(Turn(5, 13.8, ::Navigation::CTurnInfo::Left));
    EXPECT_EQ(Markers().size(), 3u);

    // In miles: a 25 mph advisory speed (11.176 m/s) is 25, 24 mph is 20.
    m_pView->SetUnits(Morva::Map::EUnits::Miles);
    Publish(Turn(5, 25 * 0.44704, ::Navigation::CTurnInfo::Left));
    EXPECT_EQ(Text(Markers()[0]), "25");
    Publish(Turn(5, 24 * 0.44704, ::Navigation::CTurnInfo::Left));
    EXPECT_EQ(Text(Markers()[0]), "20");
    Publish(Turn(0, 0.0, ::Navigation::CTurnInfo::Left));
    EXPECT_TRUE(Markers().empty());
}
// A view opened while navigation runs asks it for its last results, so that it shows them before the next ones come.
TEST_F(PublicMapWarningsTest, AViewOpenedWhileNavigationRunsAsksForItsLastResults)
{
    struct Heard : sigslot::has_slots<>
    {
        void Limit(const ::Navigation::CSpeedLimitInfo&) { ++limits; }
        int limits = 0;
    } heard;
    m_engine->OnEngine(
        [&]
        {
            m_engine->Navigation().AddWarnAnalyzer(::Navigation::ISDKNavigation::ENaviAnalyzer::SpeedLimit);
            m_engine->Navigation().m_speedLimitChanged.connect(&heard, &Heard::Limit);
        });
    ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
    int before = 0;
    m_engine->OnEngine([&] { before = heard.limits; });
    MorvaTest::CMemoryHostView secondHost{320, 240};
    Morva::Map::MapView* const second = Create(secondHost, InterfaceTest::StraightDown());
    ASSERT_NE(second, nullptr);
    int after = 0;
    m_engine->OnEngine(
        [&]
        {
            after = heard.limits;
            heard.disconnect_all();
        });
    EXPECT_EQ(after, before + 1);
    ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
    Morva::Map::MapView::DestroyViewInstance(second);
}
}  // namespace
