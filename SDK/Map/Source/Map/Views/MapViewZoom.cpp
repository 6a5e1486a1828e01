// The zoom model: a zoom level is the ground diagonal the view shows (zoom_level20_side at level 20, growing by the
// power base per level less), and a camera distance is where that diagonal fills the view.
#include "Map/Source/Map/Views/C3DMapView.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kPi = 3.141592f;
constexpr float kZoomBaseLevel = 20.0f;

float Aspect(const Renderer::CView& view)
{
    return static_cast<float>(std::max(view.ActualWidth(), 1)) / static_cast<float>(std::max(view.ActualHeight(), 1));
}

// tan of half the horizontal and of half the vertical field of view.
std::pair<float, float> HalfTangents(const C3DMapView& view)
{
    const float fovY = view.GetFovY();
    const float halfHorizontal = GetFovX(view) * 0.5f;
    return {std::tan(2.0f * halfHorizontal * 0.5f), std::tan(fovY * kPi / 180.0f * 0.5f)};
}
}  // namespace

float GetFovX(const C3DMapView& view)
{
    return 2.0f * std::atan(std::tan(view.GetFovY() * 0.5f * kPi / 180.0f) * Aspect(view));
}

float C3DMapView::GetFovY() const
{
    return Settings().GetCameraFovYAngle();
}

float C3DMapView::ConvertZoomLevelToDistance(float zoom) const
{
    const C3DMapViewSettings& settings = Settings();
    const float side =
        settings.GetZoomLevel20Side() *
        std::pow(settings.GetZoomLevelPowerBase(), (kZoomBaseLevel - zoom) * settings.GetZoomLevelPowerExpMultiplier());
    const auto [tanX, tanY] = HalfTangents(*this);
    return std::sqrt((side * 0.5f) * (side * 0.5f) / (tanX * tanX + tanY * tanY));
}

float C3DMapView::ConvertDistanceToZoomLevel(float distance) const
{
    const C3DMapViewSettings& settings = Settings();
    const auto [tanX, tanY] = HalfTangents(*this);
    const float diagonal =
        2.0f * std::sqrt((distance * tanX) * (distance * tanX) + (distance * tanY) * (distance * tanY));
    return kZoomBaseLevel -
           (std::log(diagonal / settings.GetZoomLevel20Side()) / std::log(settings.GetZoomLevelPowerBase())) /
               settings.GetZoomLevelPowerExpMultiplier();
}

float C3DMapView::GetZoomLevel() const
{
    return ConvertDistanceToZoomLevel(m_ViewCamera.GetDistance());
}

std::pair<float, float> C3DMapView::GetMinMaxZoomLevel() const
{
    const C3DMapViewSettings& settings = Settings();
    const CZoomLevelRange* range = m_ZoomLevelRange.Get();
    const CZoomLevelRange defaults;
    const CZoomLevelRange& limits = range != nullptr ? *range : defaults;
    return {std::max(ConvertDistanceToZoomLevel(settings.GetMaxCameraDistance()), limits.GetMin()),
            std::min(ConvertDistanceToZoomLevel(settings.GetMinCameraDistance()), limits.GetMax())};
}

std::pair<float, float> C3DMapView::GetMinMaxDistance() const
{
    const auto [zMin, zMax] = GetMinMaxZoomLevel();
    return {ConvertZoomLevelToDistance(zMax), ConvertZoomLevelToDistance(zMin)};
}

float C3DMapView::ClampDistance(float distance) const
{
    const auto [zMin, zMax] = GetMinMaxZoomLevel();
    // A distance of no length, or none at all, is nearer than any zoom level allows.
    const float zoom = distance > 0.0f ? ConvertDistanceToZoomLevel(distance) : zMax;
    const float limited = zMin > zoom ? zMin : (zoom > zMax ? zMax : zoom);
    return ConvertZoomLevelToDistance(limited);
}
