/*
 * Passes camera calls on to one borrowed view and sends the camera model's signals back out to
 * this object's own listeners. Settings and animations go to the view's camera model, while map
 * rectangles, gestures and the forward, right and up moves go to the view itself. SetView has to
 * come first, because the other calls use the view pointer without checking it. Callers speak in
 * zoom levels but the camera model works in distances, so the conversion happens here on the way
 * in, and zoom is read back from the view rather than from the model.
 */
#include "Map/Source/CSDKCamera.h"

#include "Map/Source/Map/Views/C3DMapView.h"

#include <algorithm>

// Cuts the connections while the object is still whole, so that a camera signal emitted later
// finds no slot here.
CSDKCamera::~CSDKCamera()
{
    disconnect_all();
}

// The view must not be null and is not owned, so it has to stay alive for as long as calls are
// made through this object. Call this once: earlier connections are not dropped, so a second call
// would leave the relays listening to the earlier camera as well.
void CSDKCamera::SetView(C3DMapView* view)
{
    // Set ahead of the connections because OnPositionChanged reads the zoom level through this
    // pointer.
    m_pView = view;
    Map::CViewCamera& camera = view->GetViewCamera();
    camera.m_sigMovementModeChanged.connect(this, &CSDKCamera::OnMovementModeChanged);
    camera.m_sigRotationModeChanged.connect(this, &CSDKCamera::OnRotationModeChanged);
    camera.m_sigPositionChanged.connect(this, &CSDKCamera::OnPositionChanged);
    camera.m_sigAnimationCompleted.connect(this, &CSDKCamera::OnAnimationCompleted);
    camera.m_sigPositionChangeCompleted.connect(this, &CSDKCamera::OnPositionChangeCompleted);
}

void CSDKCamera::OnPositionChanged(const Map::CCameraPosition& position)
{
    const Library::DOUBLEPOSITION where = position.GetPosition();
    // Zoom is the view's value at the moment of the relay, whereas position, rotation and tilt
    // come from the signalled camera position.
    const float zoom = m_pView->GetZoomLevel();
    const float rotation = position.GetRotation();
    const float tilt = position.GetTilt();
    m_sigPositionChanged.emit(where, zoom, rotation, tilt);
}

Map::AnimationId CSDKCamera::SetScreenCenterSettings(const Map::ScreenCenterSettings& settings,
                                                     const Map::AnimationProperties& properties)
{
    return m_pView->GetViewCamera().SetScreenCenterSettings(settings, properties);
}

Map::AnimationId CSDKCamera::SetPosition(const Library::DOUBLEPOSITION& position,
                                         const Map::AnimationProperties& properties)
{
    return m_pView->GetViewCamera().SetPosition(position, properties);
}

Map::AnimationId CSDKCamera::SetZoomLevel(float zoom, const Map::AnimationProperties& properties)
{
    // The level is converted at the time of the call, so the camera model is given a distance as
    // its target and never sees the level.
    return m_pView->GetViewCamera().SetDistance(m_pView->ConvertZoomLevelToDistance(zoom), properties);
}

Map::AnimationId CSDKCamera::SetRotation(float rotation, const Map::AnimationProperties& properties)
{
    return m_pView->GetViewCamera().SetRotation(rotation, properties);
}

Map::AnimationId CSDKCamera::SetTilt(float tilt, const Map::AnimationProperties& properties)
{
    return m_pView->GetViewCamera().SetTilt(tilt, properties);
}

Map::AnimationId CSDKCamera::SetPadding(float left, float top, float right, float bottom,
                                        const Map::AnimationProperties& properties)
{
    return m_pView->GetViewCamera().SetPadding(Library::TMargin<float>{left, top, right, bottom}, properties);
}

Map::AnimationId CSDKCamera::SetMapRectangle(const Library::LONGRECT& rect, const Library::TMargin<float>& margin,
                                             const Map::AnimationProperties& properties)
{
    return m_pView->SetMapRectangle(rect, margin, properties);
}

Map::AnimationId CSDKCamera::DragBy(float dx, float dy, const Map::AnimationProperties& properties)
{
    return m_pView->GestureDrag(dx, dy, properties);
}

Map::AnimationId CSDKCamera::Drag(const Library::Point2& from, const Library::Point2& to,
                                  const Map::AnimationProperties& properties)
{
    return m_pView->GestureDrag(from, to, properties);
}

Map::AnimationId CSDKCamera::ZoomBy(float factor, const Library::Point2& focus,
                                    const Map::AnimationProperties& properties)
{
    return m_pView->GestureScale(factor, focus, properties);
}

Map::AnimationId CSDKCamera::RotateBy(float angle, const Library::Point2& focus,
                                      const Map::AnimationProperties& properties)
{
    return m_pView->GestureRotate(angle, focus, properties);
}

Map::AnimationId CSDKCamera::TiltBy(float angle, const Map::AnimationProperties& properties)
{
    return m_pView->GestureTilt(angle, properties);
}

Library::DOUBLEPOSITION CSDKCamera::GetPosition() const
{
    return m_pView->GetViewCamera().GetPosition();
}

float CSDKCamera::GetZoomLevel() const
{
    return m_pView->GetZoomLevel();
}

std::pair<float, float> CSDKCamera::GetMinMaxZoomLevel() const
{
    return m_pView->GetMinMaxZoomLevel();
}

float CSDKCamera::GetRotation() const
{
    return m_pView->GetViewCamera().GetRotation();
}

float CSDKCamera::GetTilt() const
{
    return m_pView->GetViewCamera().GetTilt();
}

void CSDKCamera::GetScreenCenter(float& x, float& y) const
{
    const Library::Point2 centre = m_pView->GetViewCamera().GetCenter();
    x = centre.x;
    y = centre.y;
}

void CSDKCamera::GetPadding(float& left, float& top, float& right, float& bottom) const
{
    // Fetched once, so that the four sides come from the same reading.
    const Library::TMargin<float> padding = m_pView->GetViewCamera().GetPadding();
    left = padding.left;
    top = padding.top;
    right = padding.right;
    bottom = padding.bottom;
}

Map::ScreenCenterSettings CSDKCamera::GetScreenCenterSettings() const
{
    return m_pView->GetViewCamera().GetScreenCenterSettings();
}

// Answers with the view's maximum visible area, which need not equal the rectangle last given to
// SetMapRectangle.
Library::LONGRECT CSDKCamera::GetMapRectangle() const
{
    return m_pView->GetMaxVisibleArea();
}

void CSDKCamera::SetMovementMode(Map::CameraMovementMode mode)
{
    m_pView->GetViewCamera().SetMovementMode(mode);
}

void CSDKCamera::SetRotationMode(Map::CameraRotationMode mode)
{
    m_pView->GetViewCamera().SetRotationMode(mode);
}

Map::CameraMovementMode CSDKCamera::GetMovementMode() const
{
    return m_pView->GetViewCamera().GetMovementMode();
}

Map::CameraRotationMode CSDKCamera::GetRotationMode() const
{
    return m_pView->GetViewCamera().GetRotationMode();
}

// This move and the other moves and axis rotations below return no animation id, so a caller gets
// nothing to hand to CancelAnimation.
void CSDKCamera::MoveForward(float amount)
{
    m_pView->MoveCameraForward(amount);
}

void CSDKCamera::MoveRight(float amount)
{
    m_pView->MoveCameraRight(amount);
}

void CSDKCamera::MoveUp(float amount)
{
    m_pView->MoveCameraUp(amount);
}

void CSDKCamera::RotateX(float delta)
{
    m_pView->GetViewCamera().RotateX(delta);
}

void CSDKCamera::RotateY(float delta)
{
    m_pView->GetViewCamera().RotateY(delta);
}

// Zoom entries arrive as levels and leave as distances under the same Zoom key; the other entries
// pass through unchanged. An empty list skips the loop and is still handed to the camera model.
Map::AnimationId CSDKCamera::Animate(const std::vector<Map::BatchAnimation>& steps)
{
    // The steps are const and belong to the caller, so the distances are written into a copy.
    std::vector<Map::BatchAnimation> converted = steps;
    for (Map::BatchAnimation& step : converted)
    {
        const auto zoom = step.m_Values.find(Map::AnimationValueType::Zoom);
        if (zoom == step.m_Values.end())
            continue;
        const auto [minimum, maximum] = GetMinMaxZoomLevel();
        const float level = zoom->second.m_fValue;
        // Unlike SetZoomLevel, a batch step is held to the view's range before conversion: with a
        // range of 2 to 20, level 25 becomes 20 and level 1 becomes 2, while 16 stays as it is.
        const float clamped = level < minimum ? minimum : (level > maximum ? maximum : level);
        zoom->second = Map::AnimationValue(m_pView->ConvertZoomLevelToDistance(clamped));
    }
    return m_pView->GetViewCamera().Animate(converted);
}

void CSDKCamera::CancelAnimation(Map::AnimationId id)
{
    // Ids are not checked here; what an unknown or already finished one does is up to the camera
    // model.
    m_pView->GetViewCamera().CancelAnimation(id);
}

void CSDKCamera::CancelAllAnimations()
{
    m_pView->GetViewCamera().CancelAllAnimations();
}
