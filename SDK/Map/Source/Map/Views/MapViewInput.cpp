// The view's input: pointer events queued and handed to the gesture detector at the start of the next frame, the
// gestures turned into camera changes, the window's size, the tracker's signals passed on and the log lines of the
// developer GUI.
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Gui/CGui.h"

#include <imgui.h>

#include <algorithm>

namespace
{
// Slightly less steep than straight down (-pi/2 as the float 0xBFC90FD8).
constexpr float kSteepestTilt = -1.570796f;
}  // namespace

void C3DMapView::OnPointerEvent(Library::CPointerEventArgs& event)
{
    m_PointerEvents.push_back(event);
    event.m_bHandled = true;
}

void C3DMapView::HandleEvents()
{
    // The GUI's context is current from its frame's start, before the view's update.
    const bool guiHoldsPointer = m_pGui != nullptr && m_pGui->IsActive() && ImGui::GetCurrentContext() != nullptr &&
                                 ImGui::GetIO().WantCaptureMouse;
    if (!guiHoldsPointer && m_bGestureDetectorEnabled)
    {
        for (const Library::CPointerEventArgs& event : m_PointerEvents)
        {
            switch (event.m_eType)
            {
            case Library::CPointerEventArgs::Pressed:
                m_GestureDetector.PressEvent(event);
                break;
            case Library::CPointerEventArgs::Moved:
                m_GestureDetector.MoveEvent(event);
                break;
            case Library::CPointerEventArgs::Released:
                m_GestureDetector.ReleaseEvent(event);
                break;
            case Library::CPointerEventArgs::Cancelled:
                m_GestureDetector.CancelEvent();
                break;
            case Library::CPointerEventArgs::Zoom:
                m_ViewCamera.SetDistance(static_cast<float>(event.m_iY), Map::AnimationProperties{});
                break;
            default:
                break;
            }
        }
    }
    m_PointerEvents.clear();
}

void C3DMapView::OnSizeChanged(const Library::CSizeChangedEventArgs& size)
{
    const Library::TMargin<float> padding = m_ViewCamera.GetPadding();
    const auto left = static_cast<int32_t>(padding.left);
    const auto bottom = static_cast<int32_t>(padding.bottom);
    // A window of no size (hidden, minimised) would give the cameras no aspect: they keep a pixel each way, and the
    // view has no map on it (HasArea).
    const Library::CRect viewport(left, bottom,
                                  std::max(size.m_NewSize.cx - static_cast<int32_t>(padding.right), left + 1),
                                  std::max(size.m_NewSize.cy - static_cast<int32_t>(padding.top), bottom + 1));
    m_FlatCamera.OnViewportChanged(viewport);
    m_GlobeCamera.OnViewportChanged(viewport);
    m_ViewCamera.SetDistance(m_ViewCamera.GetDistance(), Map::AnimationProperties{});
}

void C3DMapView::OnDataStateChanged(Map::EGeometryGroup group, Map::EDataState state)
{
    m_sigDataStateChanged.emit(group, state);
}

void C3DMapView::OnMapReady()
{
    m_sigMapReady.emit();
}

void C3DMapView::OnGestureDrag(const Library::Point2& from, const Library::Point2& to)
{
    GestureDrag(from, to, Map::AnimationProperties{});
}

void C3DMapView::OnGestureScale(float ratio, const Library::Point2& centre)
{
    // The detector gives the fingers' previous distance over their current one and their centre in pixels; the
    // scale divides the distance by its factor around a focus relative to the viewport: fingers spread twice as far
    // apart bring the camera twice as near.
    if (!(ratio > 0.0f))
        return;
    const Library::CSize& viewport = m_FlatCamera.m_FOV.m_Size;
    const Library::Point2 focus(centre.x / static_cast<float>(std::max(viewport.cx, 1)),
                                centre.y / static_cast<float>(std::max(viewport.cy, 1)));
    GestureScale(1.0f / ratio, focus, Map::AnimationProperties{});
}

void C3DMapView::OnGestureRotate(float angle, const Library::Point2& /*centre*/)
{
    m_ViewCamera.SetRotation(m_ViewCamera.GetRotation() + angle, Map::AnimationProperties{});
}

void C3DMapView::OnGestureTilt(float change)
{
    const float tilt = std::clamp(m_ViewCamera.GetTilt() - change, kSteepestTilt, 0.0f);
    m_ViewCamera.SetTilt(tilt, Map::AnimationProperties{});
}

void C3DMapView::OnLogMessage(const char* text, Root::ELogLevel level)
{
    m_ImGuiLog.AddLog(text, level);
}
