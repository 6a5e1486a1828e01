/*
 * Turns navigation results into markers in the engine view's model. The result handlers store what
 * arrives under m_lock and, while a view is attached, call the matching Draw method, which builds
 * its markers from the stored result, the pictures, the switches and the view's units. New
 * pictures, switches and units run the same Draw methods on the stored results. Drawing reaches
 * the model only through Show and Remove, which need m_pView to be set; without a view, state is
 * kept and nothing is drawn.
 */
#include "Core/Map/Warnings/CInMapWarnings.h"

#include "Core/Map/Objects/ImageConversions.h"
#include "Core/Map/Warnings/TurnArrows.h"
#include "Core/Navigation/WarningConversions.h"
#include "Core/Routing/WholeUnits.h"

#include "Map/Source/Map/MapModel/ISDKMapModel.h"
#include "Map/Source/MapView/ISDKMapView.h"
#include "Navigation/Source/Analyzers/Results/CRadarInfo.h"
#include "Navigation/Source/Analyzers/Results/CSpeedLimitInfo.h"
#include "Navigation/Source/Analyzers/Results/CTurnInfo.h"
#include "Navigation/Source/Interface/ISDKNavigation.h"
#include "Renderer/Source/3D/Resources/CImage.h"

#include "Root/Source/String/CString.h"
#include "Root/Source/String/CStringHashKey.h"

#include <cmath>
#include <string>

namespace Morva::Map
{
namespace
{
constexpr double kMilesPerHourPerMetrePerSecond = 2.236936292054402;
constexpr double kKilometresPerHourPerMetrePerSecond = 3.6;
// The band of zoom levels in which the warnings show, both ends left out.
constexpr float kLeastZoom = 10.0f;
constexpr float kMostZoom = 21.0f;
constexpr float kSignTextSize = 20.0f;
// Colours packed red lowest, alpha highest.
constexpr uint32_t kUsSignText = 0xFF45312Au;  // red 42, green 49, blue 69
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// Where the number stands in a sign's picture, as a fraction of its height.
constexpr float kUsSignTextY = 0.57f;
constexpr float kRoundSignTextY = 0.484f;
// The public view's units whose speeds are in miles per hour, by their numbers (the engine view only keeps them).
constexpr int32_t kUnitsMiles = 1;
constexpr int32_t kUnitsNative = 2;

using Analyzer = ::Navigation::ISDKNavigation::ENaviAnalyzer;

// Metres per second in kilometres or miles per hour.
double SpeedIn(double metresPerSecond, bool miles)
{
    // 10 m/s gives 36 km/h or about 22.4 mph.
    return metresPerSecond * (miles ? kMilesPerHourPerMetrePerSecond : kKilometresPerHourPerMetrePerSecond);
}

// A dangerous turn's speed in steps of 5 of its units, never above it; the hundredths are dropped first, so that a
// 25 mph advisory that reaches here 24.9999 mph fast stays 25.
int32_t AdvisorySpeed(double speed)
{
    // 24.996 rounds to 2500 hundredths and stays 25, while 24.99 keeps its hundredths, is floored
    // to 24 and ends as 20.
    const int32_t whole = Router::TruncatedToInt32(std::floor(std::round(speed * 100.0) / 100.0));
    // Integer division drops the remainder: 48 / 5 is 9, so 48 gives 45.
    return whole / 5 * 5;
}

std::shared_ptr<Library::CImage> EngineImage(const std::shared_ptr<const Image>& image)
{
    return TypeLinkerTempl<std::shared_ptr<const Image>, std::shared_ptr<Library::CImage>>()(image);
}

void SetText(::Map::CMapMarker& marker, int32_t number, uint32_t textColor, uint32_t borderColor)
{
    marker.m_styledText.m_text = Root::CStringHashKey(Root::CString(std::to_string(number).c_str()));
    ::Map::CMapTextStyle& style = marker.m_styledText.m_style;
    style.m_fontSize = kSignTextSize;
    style.m_borderSize = 0.0f;
    style.m_fontStyle = ::Map::CMapTextStyle::Bold;
    style.m_textColor = textColor;
    style.m_borderColor = borderColor;
}

// A marker of a warning: its picture centred on the position, shown only where it covers no label.
::Map::CMapMarker WarningMarker(const Library::LONGPOSITION& position, std::shared_ptr<Library::CImage> picture)
{
    ::Map::CMapMarker marker;
    marker.m_position = position.d();
    marker.m_image = std::move(picture);
    marker.m_imageAnchor = Library::Point2(0.5f, 0.5f);
    marker.m_imageCollision = true;
    return marker;
}
}  // namespace

void CInMapWarnings::Attach(::Map::ISDKMapView& view, ::Navigation::INavigationSignals* navigation)
{
    {
        // The scope frees m_lock before the last results are requested below: the handlers take
        // this same non-recursive mutex, so a result delivered within that call would deadlock.
        const std::lock_guard lock(m_lock);
        m_pView = &view;
    }
    if (navigation == nullptr)
        return;
    // Connected before the last results are requested, so that these reach the handlers. The speed
    // limit is requested before the turn because its handler sets m_nativeMiles, which the turn's
    // advisory speed reads.
    navigation->m_speedLimitChanged.connect(this, &CInMapWarnings::OnSpeedLimit);
    navigation->m_dangerTurnChanged.connect(this, &CInMapWarnings::OnTurn);
    navigation->m_radarChanged.connect(this, &CInMapWarnings::OnSpeedCam);
    // A view opened while driving shows what navigation knows already.
    if (auto* const module = dynamic_cast<::Navigation::ISDKNavigation*>(navigation))
        for (const Analyzer analyzer : {Analyzer::SpeedLimit, Analyzer::Radar, Analyzer::DangerTurn})
            module->NotifyWithLastValue(analyzer);
}

void CInMapWarnings::Detach()
{
    // Done before m_lock is taken, so a handler waiting for that lock is not held up by this call.
    disconnect_all();
    const std::lock_guard lock(m_lock);
    m_pView = nullptr;
}

void CInMapWarnings::SetMapWarningSettings(const MapWarningSettings& settings)
{
    const std::lock_guard lock(m_lock);
    m_pictures.speedLimitEu = EngineImage(settings.speedLimitEu);
    m_pictures.speedLimitAdvisory = EngineImage(settings.speedLimitAdvisory);
    m_pictures.speedLimitUs = EngineImage(settings.speedLimitUs);
    m_pictures.speedLimitChange = EngineImage(settings.speedLimitChange);
    m_pictures.turn = EngineImage(settings.turn);
    // Cleared first, so that settings without a turn picture leave no mirrored arrow from earlier
    // ones.
    m_pictures.turnMirrored.reset();
    if (m_pictures.turn)
    {
        // FlipX changes the image it is called on, so it gets a copy and m_pictures.turn keeps its
        // direction.
        auto mirrored = std::make_shared<Library::CImage>(m_pictures.turn->Copy());
        mirrored->FlipX();
        m_pictures.turnMirrored = std::move(mirrored);
    }
    if (m_pView == nullptr)
        return;
    // The speed camera is not redrawn, as its pictures come from m_radar.
    DrawSpeedLimit();
    DrawTurn();
}

void CInMapWarnings::SetRadarWarningSettings(const RadarWarningSettings& settings)
{
    ::Map::RadarWarningSettings engine;
    for (const auto& [kind, picture] : settings.images)
        engine.mImages[::Map::ToRadarType(
            TypeLinkerTempl<Navigation::ERadarType, MapReader::CSpeedCamera::ERadarType>()(kind))] =
            EngineImage(picture);
    engine.mAnchor = Library::Point2(settings.anchor.x, settings.anchor.y);
    const std::lock_guard lock(m_lock);
    // The two tests leave out one target each: InMapWarning passes only this one, SpeedCamLayer
    // only the one below, and another value passes both.
    if (settings.target != RadarWarningSettings::ETarget::SpeedCamLayer)
    {
        m_radar = engine;
        if (m_pView != nullptr)
            DrawSpeedCam();
    }
    if (settings.target != RadarWarningSettings::ETarget::InMapWarning && m_pView != nullptr)
        m_pView->SetWarningSettings(engine);
}

void CInMapWarnings::Toggle(EWarningsType type, bool enabled)
{
    // A negative or too large number becomes an index past the array and is ignored; Enabled does
    // no such check.
    const auto index = static_cast<std::size_t>(type);
    if (index >= m_enabled.size())
        return;
    const std::lock_guard lock(m_lock);
    // Stored even without a view, so a kind switched off before Attach stays off when results
    // arrive.
    m_enabled[index] = enabled;
    if (m_pView == nullptr)
        return;
    // The Draw methods test the switch themselves, so one call serves both ways: off removes the
    // markers, on rebuilds them.
    switch (type)
    {
    case EWarningsType::SpeedLimit:
        DrawSpeedLimit();
        break;
    case EWarningsType::SpeedCam:
        DrawSpeedCam();
        break;
    case EWarningsType::Turn:
        DrawTurn();
        break;
    }
}

void CInMapWarnings::OnUnitsChanged()
{
    const std::lock_guard lock(m_lock);
    if (m_pView == nullptr)
        return;
    // Only these two show a number; the speed camera is a picture alone.
    DrawSpeedLimit();
    DrawTurn();
}

void CInMapWarnings::OnSpeedLimit(const ::Navigation::CSpeedLimitInfo& info)
{
    const std::lock_guard lock(m_lock);
    // No limit: the sign on the map stays as it was.
    if (info.m_nextLimitPosition.IsValid() && info.m_nextLimit.value() == 0.0)
        return;
    // A result without a valid position gets here even with a limit of 0, and DrawSpeedLimit then
    // removes the sign. m_nativeMiles must be set before the draw, which reads it through InMiles.
    m_lastSpeedLimit = info;
    m_nativeMiles = info.m_eSpeedUnits == ::Navigation::CSpeedLimitInfo::Mph;
    if (m_pView != nullptr)
        DrawSpeedLimit();
}

void CInMapWarnings::OnSpeedCam(const ::Navigation::CRadarInfo& info)
{
    const std::lock_guard lock(m_lock);
    m_lastSpeedCam = info;
    if (m_pView != nullptr)
        DrawSpeedCam();
}

void CInMapWarnings::OnTurn(const ::Navigation::CTurnInfo& info)
{
    const std::lock_guard lock(m_lock);
    m_lastTurn = info;
    if (m_pView != nullptr)
        DrawTurn();
}

bool CInMapWarnings::InMiles(bool nativeMiles) const
{
    // m_pView is not tested here, so callers must have done it. The view's own choice comes first,
    // and nativeMiles counts only for Native. Until a speed limit has been stored m_nativeMiles is
    // false, so Native gives km/h.
    const auto units = static_cast<int32_t>(m_pView->GetUnits());
    return units == kUnitsMiles || (units == kUnitsNative && nativeMiles);
}

void CInMapWarnings::DrawSpeedLimit()
{
    if (!m_lastSpeedLimit || !m_lastSpeedLimit->m_nextLimitPosition.IsValid() || !Enabled(EWarningsType::SpeedLimit))
        return Remove(m_speedLimit);
    const ::Navigation::CSpeedLimitInfo& info = *m_lastSpeedLimit;
    // Signage picks the picture, text height and text colour, while InMiles picks the number, so
    // an American sign can show km/h: 13.41 m/s reads 30 in miles and 48 in kilometres.
    const bool american = info.m_eCountrySignage == ::Navigation::CSpeedLimitInfo::America;
    // One marker is refilled for each limit, so whatever depends on the country must be set again
    // here or the former sign's value would stay.
    m_speedLimit.m_position = info.m_nextLimitPosition.d();
    m_speedLimit.m_imageAnchor = Library::Point2(0.5f, 0.5f);
    m_speedLimit.m_imageCollision = true;
    m_speedLimit.m_textAnchor = Library::Point2(0.5f, american ? kUsSignTextY : kRoundSignTextY);
    m_speedLimit.m_image = american ? m_pictures.speedLimitUs : m_pictures.speedLimitEu;
    m_speedLimit.m_minZoom = kLeastZoom;
    m_speedLimit.m_maxZoom = kMostZoom;
    m_speedLimit.m_textPivot = Library::Point2(0.5f, 0.5f);
    // A posted limit is a whole number in its units: the nearest one, as a 30 mph limit reaches here 29.99 mph fast.
    const double speed = SpeedIn(info.m_nextLimit.value(), InMiles(m_nativeMiles));
    SetText(m_speedLimit, Router::TruncatedToInt32(std::round(speed)), american ? kUsSignText : kBlack, kBlack);
    Show(m_speedLimit);
}

void CInMapWarnings::DrawSpeedCam()
{
    if (!m_lastSpeedCam || !m_lastSpeedCam->m_position.IsValid() || !Enabled(EWarningsType::SpeedCam))
        return Remove(m_speedCam);
    // A kind without a picture of its own takes that of Unspecified; if that is missing too, the
    // marker's picture is null.
    std::shared_ptr<Library::CImage> picture = m_radar.mImages[::Map::ToRadarType(m_lastSpeedCam->m_eRadarType)];
    if (!picture)
        picture = m_radar.mImages[::Map::ERadarType::Unspecified];
    m_speedCam.m_position = m_lastSpeedCam->m_position.d();
    m_speedCam.m_imageAnchor = m_radar.mAnchor;
    m_speedCam.m_imageCollision = true;
    m_speedCam.m_image = std::move(picture);
    m_speedCam.m_minZoom = kLeastZoom;
    m_speedCam.m_maxZoom = kMostZoom;
    Show(m_speedCam);
}

void CInMapWarnings::DrawTurn()
{
    // The number of arrows can differ from turn to turn, so the old markers are taken off before
    // new ones are built. Remove must run before clear, as the ids it needs live in these
    // elements.
    for (::Map::CMapMarker& marker : m_turn)
        Remove(marker);
    m_turn.clear();
    if (!m_lastTurn || !Enabled(EWarningsType::Turn))
        return;
    const ::Navigation::CTurnInfo& info = *m_lastTurn;
    // front() needs a non-empty geometry. At distance 0 the advisory is left out, while the arrows
    // below are still placed.
    if (!info.m_geometry.empty() && info.m_distance > 0.0)
    {
        ::Map::CMapMarker advisory = WarningMarker(info.m_geometry.front(), m_pictures.speedLimitAdvisory);
        advisory.m_textAnchor = Library::Point2(0.5f, kRoundSignTextY);
        advisory.m_textPivot = Library::Point2(0.5f, 0.5f);
        // 13 m/s shows as 45 in kilometres (46.8) and 25 in miles (29.08).
        SetText(advisory, AdvisorySpeed(SpeedIn(info.m_speed.value(), InMiles(m_nativeMiles))), kWhite, kWhite);
        // Stored first and shown from the vector, so that the model call works on the element
        // whose id Remove reads later.
        m_turn.push_back(std::move(advisory));
        Show(m_turn.back());
    }
    // Any direction other than Left gets the picture as supplied.
    const std::shared_ptr<Library::CImage>& arrow =
        info.m_eDirection == ::Navigation::CTurnInfo::Left ? m_pictures.turnMirrored : m_pictures.turn;
    for (const Library::LONGPOSITION& at : TurnArrowPositions(info.m_geometry, info.m_eDirection))
    {
        ::Map::CMapMarker marker = WarningMarker(at, arrow);
        marker.m_minZoom = kLeastZoom;
        marker.m_maxZoom = kMostZoom;
        m_turn.push_back(std::move(marker));
        Show(m_turn.back());
    }
}

void CInMapWarnings::Show(::Map::CMapMarker& marker)
{
    ::Map::ISDKMapModel& model = m_pView->MapModel();
    // Taken while m_lock is held. Code that takes both must keep this order, or two threads could
    // block each other.
    const std::lock_guard lock(model.m_lock);
    model.AddObjectImpl(marker);
}

void CInMapWarnings::Remove(::Map::CMapMarker& marker)
{
    // Id 0 stands for a marker that is not in the model, so removing one never shown does nothing.
    if (marker.GetId() == 0)
        return;
    ::Map::ISDKMapModel& model = m_pView->MapModel();
    const std::lock_guard lock(model.m_lock);
    model.ClearObjectImpl(marker.GetId(), ::Map::CMapMarker::Tag{});
    // Back to 0, so that a second Remove does not clear the same id again.
    marker.SetId(0);
}
}  // namespace Morva::Map
