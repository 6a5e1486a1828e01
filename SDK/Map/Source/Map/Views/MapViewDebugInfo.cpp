// The lines and switches of the "Map view" developer window.
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Engine/CEngine.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kPi = 3.141592f;
// Has the value UpdateCameras uses for its straight-down tilt, so a camera placed there counts as
// already looking down.
constexpr float kHalfPi = 1.5707960f;

// The tolerance grows with the scale, which callers set to at least 1 and to the size of the
// compared values, since a float's rounding step grows with its value.
bool DiffersFrom(float value, float target, float scale)
{
    return std::fabs(value - target) > FLT_EPSILON * scale;
}

// A metres-per-pixel value: kilometres above 100.
void ScaleText(float mpp, bool first)
{
    if (mpp > 100.0f)
        ImGui::Text(first ? "km/p: %3.3f" : ", km/p: %3.3f", static_cast<double>(mpp * 0.001f));
    else
        ImGui::Text(first ? "m/p: %3.3f" : ", m/p: %3.3f", static_cast<double>(mpp));
}
}  // namespace

// Draws into the window that is current when it is called and also changes the view: level of
// detail, zoom, orientation and visibility lock can all be edited here.
void C3DMapView::DrawDebugInfo()
{
    // This can be either camera, while the ground distances and the position shown below are taken
    // from the flat one.
    const Renderer::CCamera& active = GetCamera();
    const float ground = m_FlatCamera.GetGroundDistance();
    ImGui::Bullet();
    ScaleText(m_FlatCamera.GetGroundMpp(), true);
    ImGui::SameLine(0.0f, -1.0f);
    ScaleText(m_FlatCamera.GetRealGroundMpp(), false);
    ImGui::SameLine(0.0f, -1.0f);
    ScaleText(active.m_FOV.m_fDistanceToRealMpp * m_ViewCamera.GetDistance(), false);
    ImGui::SameLine(0.0f, -1.0f);
    if (ground < 1000.0f)
        ImGui::BulletText("m: %.2f", static_cast<double>(ground));
    else
        ImGui::BulletText("km: %.2f", static_cast<double>(ground / 1000.0f));

    ImGui::BulletText("LOD: %d, prefered: %d", m_nLod, m_nPreferredLod);
    ImGui::SameLine();
    ImGui::Checkbox("dynamic", &m_bDynamicLods);
    ImGui::Checkbox("force", &m_bForceLod);
    ImGui::SameLine();
    // The text after ## is only an ID, so the slider shows no label beside the "force" box.
    ImGui::SliderInt("##forcedLod", &m_nForcedLod, 0, 3, "%d");

    const auto [minimum, maximum] = GetMinMaxZoomLevel();
    float zoom = ConvertDistanceToZoomLevel(m_ViewCamera.GetDistance());
    // The slider works on a converted copy. Writing back only on a change keeps the distance from
    // drifting through the two conversions on every frame.
    if (ImGui::SliderFloat("zoom level", &zoom, minimum, maximum, "%.3f"))
        m_ViewCamera.SetDistance(ConvertZoomLevelToDistance(zoom), Map::AnimationProperties{});

    const Library::LONGRECT& area = m_MaxVisibleArea;
    const float width = static_cast<float>(area.lRight - area.lLeft);
    const float height = static_cast<float>(area.lTop - area.lBottom);
    // The correction shrinks the width for the latitude, and units count as metres: a width of
    // 2000, a correction of 0.65 and a height of 1000 give 1.3 km^2. The brackets list left,
    // right, top, bottom.
    ImGui::BulletText("area: %0.3f km^2, [%d, %d, %d, %d]",
                      static_cast<double>(width * Renderer::CCamera::GetCorrectionX(area) * 0.001f * (height * 0.001f)),
                      area.lLeft, area.lRight, area.lTop, area.lBottom);

    const Library::Point3& position = m_FlatCamera.m_vTranslation;
    const Library::Point3& offset = m_FlatCamera.m_vWorldOffset;
    // Undoes the x correction and flips z to get longitude and latitude, as PreloadHeightmap does,
    // but without wrapping.
    ImGui::BulletText("cam nf[%.2f, %.2f] pos[%.2f, %.2f]", static_cast<double>(active.m_FOV.m_fNear),
                      static_cast<double>(active.m_FOV.m_fFar),
                      static_cast<double>(position.x / m_FlatCamera.m_fCorrectionX + offset.x),
                      static_cast<double>(-(position.z + offset.z)));

    const Library::DOUBLEPOSITION target = m_ViewCamera.GetPosition();
    const float rotation = m_ViewCamera.GetRotation();
    const float tilt = m_ViewCamera.GetTilt();
    ImGui::BulletText("look at [%d, %d] dist [%.2f] rot [%.2f] tilt [%.2f]", static_cast<int>(target.lX),
                      static_cast<int>(target.lY), static_cast<double>(m_ViewCamera.GetDistance()),
                      static_cast<double>(rotation * 180.0f / kPi), static_cast<double>(tilt * 180.0f / kPi));
    // Refers to the item drawn last, the "look at" line, so no widget may be put between the two.
    if (ImGui::IsItemClicked(0))
    {
        // North up first, then straight down.
        const Map::AnimationProperties turn(Map::AnimationProperties::Curve::AccelerateDecelerate, 100, false);
        // One click does one step: with the map turned, the first click brings north up and a
        // later one, once the rotation is 0, levels the tilt to straight down.
        if (DiffersFrom(rotation, 0.0f, std::max(1.0f, std::fabs(rotation))))
            m_ViewCamera.SetRotation(0.0f, turn);
        else if (DiffersFrom(tilt, -kHalfPi, std::max({1.0f, std::fabs(tilt), kHalfPi})))
            m_ViewCamera.SetTilt(-kHalfPi, turn);
    }

    Library::Point3 surface;
    Library::Point3 screen;
    if (!m_CurrentGeoPoint.IsValid())
        ImGui::Text("cursor pos [?????????, ?????????], [????, ????]");
    else if (GetSurface3DCoord(surface, m_CurrentGeoPoint.lX, m_CurrentGeoPoint.lY) &&
             active.GLToScreen(screen, surface))
        ImGui::Text("cursor pos [%d, %d], [%d, %d]", m_CurrentGeoPoint.lX, m_CurrentGeoPoint.lY,
                    static_cast<int>(screen.x), static_cast<int>(screen.y));
    else
        ImGui::Text("cursor pos [%d, %d], [????, ????]", m_CurrentGeoPoint.lX, m_CurrentGeoPoint.lY);

    // Averaged over the last 100 milliseconds to steady the number. The value is in km/h, so
    // dividing by 3.6 gives m/s: 72 becomes 20.
    const float speed = GetAverageCameraSpeed(100.0f);
    if (speed != -FLT_MAX)
        ImGui::Text("camera speed %8d km/h (%8d m/s)", static_cast<int>(speed), static_cast<int>(speed / 3.6f));
    else
        ImGui::Text("camera speed ???????? m/s");

    const bool wasLocked = m_bLockCameraVisibility;
    ImGui::Checkbox("Lock camera visibility", &m_bLockCameraVisibility);
    // Everything below runs only in the frame in which the box was toggled.
    if (m_bLockCameraVisibility == wasLocked)
        return;
    Renderer::CCamera& shown = m_nLod > 0 ? static_cast<Renderer::CCamera&>(m_GlobeCamera) : m_FlatCamera;
    shown.LockVisibility(m_bLockCameraVisibility);
    if (m_bLockCameraVisibility)
    {
        // Remembers the camera model as it was when locked; it can then be moved to look around,
        // and unlocking puts these values back.
        m_LockedCameraValues = m_ViewCamera.GetValues();
        m_Engine.SetDebugCamera(m_FlatCamera);
    }
    else
    {
        m_ViewCamera.SetValues(m_LockedCameraValues);
    }
}
