// Gestures and camera moves: drags by a pixel delta or between two screen points, pinch-scaling around a focus,
// rotating and tilting, fitting a rectangle into the view, and the step moves forward, right and up.
#include "Map/Source/Map/Utils/Math/WrapPeriod.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace
{
using Curve = Map::AnimationProperties::Curve;
constexpr float kPi = 3.141592f;
// Tilt runs from 0 at the horizon down to this value, just short of a quarter turn, looking
// straight down.
constexpr float kSteepestTilt = -1.570796f;
// A shift longer than this (map units) releases a following camera.
constexpr float kFollowBreakShift = 3.0f;
// Floor for the longitude correction, which is used as a divisor: it keeps east-west shifts finite
// near the poles.
constexpr float kMinimumCorrection = 0.01f;
// A two-point drag moves at most this many real pixel sizes per axis.
constexpr float kDragClamp = 1000.0f;
constexpr float kDistanceTolerance = 0.0001f;
constexpr float kReferenceHeight = 480.0f;
// At the horizon a pixel row covers the whole ground behind it: a drag there reads the tilt as a degree above it.
constexpr float kFlattestDragTilt = -0.017453292f;

// A duration of 0 for moves that are applied without a visible transition.
const Map::AnimationProperties kAtOnce(Curve::Linear, 0, false);

// The tolerance grows with the larger distance but not below that of 1.0: at 1000 a difference of
// 0.05 counts as the same, since the limit is 0.1.
bool NearlySameDistance(float a, float b)
{
    return std::fabs(a - b) <= std::max({std::fabs(a), std::fabs(b), 1.0f}) * kDistanceTolerance;
}

// Units are hundred-thousandths of a degree, so 9000000 is 90 degrees and 18000000 is 180. The
// limits themselves are inside.
bool InGeographicRange(const Library::DOUBLEPOSITION& position)
{
    return !(position.lY > 9000000.0 || position.lY < -9000000.0 || position.lX < -18000000.0 ||
             position.lX > 18000000.0);
}

float CorrectionAt(const Library::DOUBLEPOSITION& position)
{
    return std::max(Renderer::CCamera::GetCorrectionX(static_cast<double>(static_cast<float>(position.lY))),
                    kMinimumCorrection);
}
}  // namespace

float C3DMapView::RealPixelSize() const
{
    return m_FlatCamera.GetRealGroundMpp();
}

// Turns a pixel delta into a ground shift: the vertical part is stretched for the tilt, both parts
// are rotated with the map and scaled by the pixel size.
Map::AnimationId C3DMapView::GestureDrag(float dx, float dy, const Map::AnimationProperties& properties)
{
    // Tilts are negative, so the smaller value is the steeper one. This also keeps the sine below
    // away from zero.
    const float tilt = std::min(m_ViewCamera.GetTilt(), kFlattestDragTilt);
    const float rotation = m_ViewCamera.GetRotation();
    const float pixel = RealPixelSize();
    // A tilted view squeezes the ground vertically: at a tilt of -30 degrees the sine is -0.5 and
    // 100 pixels become -200. The sign also flips, since screen y grows downwards and latitude
    // grows northwards.
    const float stretched = dy / std::sin(tilt);
    float ex = (std::cos(rotation) * dx - std::sin(rotation) * stretched) * pixel;
    const float ey = (std::sin(rotation) * dx + std::cos(rotation) * stretched) * pixel;
    // Longitude units get shorter on the ground away from the equator, so the same ground distance
    // takes more of them.
    ex /= CorrectionAt(m_ViewCamera.GetPosition());
    return GestureDragIntern(Library::Point2(ex, ey), properties);
}

// Both kinds of drag end here. While the camera follows, a small shift is ignored and returns 0,
// so a slight touch does not break the following; a shift of (3, 4), length 5, frees the camera
// and moves it.
Map::AnimationId C3DMapView::GestureDragIntern(const Library::Point2& shift, const Map::AnimationProperties& properties)
{
    if (m_ViewCamera.GetMovementMode() != Map::CameraMovementMode::Free && shift.Length() > kFollowBreakShift)
        m_ViewCamera.SetMovementMode(Map::CameraMovementMode::Free);
    // The mode is asked for again because the lines above may just have changed it.
    if (m_ViewCamera.GetMovementMode() != Map::CameraMovementMode::Free)
        return 0;
    const Library::DOUBLEPOSITION at = m_ViewCamera.GetPosition();
    return m_ViewCamera.SetPosition(Library::DOUBLEPOSITION(at.lX + shift.x, at.lY + shift.y), properties);
}

Map::AnimationId C3DMapView::GestureDrag(const Library::Point2& from, const Library::Point2& to,
                                         const Map::AnimationProperties& properties)
{
    const Library::DOUBLEPOSITION start =
        ScreenToGeo(Library::Point2i(static_cast<int32_t>(from.x), static_cast<int32_t>(from.y)));
    const Library::DOUBLEPOSITION end =
        ScreenToGeo(Library::Point2i(static_cast<int32_t>(to.x), static_cast<int32_t>(to.y)));
    // A point that does not hit the ground, such as one in the sky, leaves no geographic shift to
    // measure, so the pixel delta is used instead.
    if (Map::IsNoPosition(start) || Map::IsNoPosition(end))
        return GestureDrag(from.x - to.x, from.y - to.y, properties);
    const Library::DOUBLEPOSITION d = end.DifferenceTo(start);
    // Near the horizon two close pixels can lie far apart on the ground, so the shift is capped.
    // With a pixel size of 2 the cap is 2000 north-south, and at a correction of 0.5 it is 4000 in
    // longitude.
    const float limit = kDragClamp * RealPixelSize();
    const float limitX = limit / CorrectionAt(m_ViewCamera.GetPosition());
    return GestureDragIntern(Library::Point2(std::clamp(static_cast<float>(d.lX), -limitX, limitX),
                                             std::clamp(static_cast<float>(d.lY), -limit, limit)),
                             properties);
}

// Divides the distance by the factor and shifts the target so that the ground under the focus
// stays about where it is on screen. The focus is a fraction of the viewport: 0.5 of a width of
// 800 is pixel 400.
Map::AnimationId C3DMapView::GestureScale(float scale, const Library::Point2& focus,
                                          const Map::AnimationProperties& properties)
{
    // Fingers that cross or meet give no usable factor.
    if (!(scale > 0.0f) || !std::isfinite(scale))
        return 0;
    // Starting from the wanted distance lets quick pinches add up while an earlier animation is
    // still running.
    const float before = m_ViewCamera.GetWantedDistance();
    const float after = ClampDistance(before / scale);
    // Also ends here when the distance already sits at its limit, so the target does not drift
    // while nothing zooms.
    if (NearlySameDistance(before, after))
        return 0;
    const Library::DOUBLEPOSITION target = m_ViewCamera.GetPosition();
    const Library::CSize& viewport = m_FlatCamera.m_FOV.m_Size;
    const Library::Point2i pixel(static_cast<int32_t>(static_cast<float>(viewport.cx) * focus.x),
                                 static_cast<int32_t>(static_cast<float>(viewport.cy) * focus.y));
    const Library::DOUBLEPOSITION anchor = ScreenToGeo(pixel);
    if (!InGeographicRange(anchor))
    {
        // Without ground under the focus there is nothing to hold in place, so only the distance
        // changes, and no animation id is returned.
        m_ViewCamera.SetDistance(after, kAtOnce);
        return 0;
    }
    // Kept for MoveCameraUp, which falls back on it when the pointer is off the map.
    m_ScaleGestureAnchor = anchor;
    const double dx = Map::WrapPeriod(anchor.lX - target.lX, 18000000.0);
    const double dy = Map::WrapPeriod(anchor.lY - target.lY, 9000000.0);
    if (m_ViewCamera.GetMovementMode() == Map::CameraMovementMode::Free)
    {
        // The share of the way to the anchor. From 1000 to 500 the pull is 0.5 and the target goes
        // halfway there; from 1000 to 2000 it is -1 and the target backs off by the full offset.
        const float pull = 1.0f - after / before;
        m_ViewCamera.SetPosition(Library::DOUBLEPOSITION(target.lX + pull * dx, target.lY + pull * dy), properties);
    }
    return m_ViewCamera.SetDistance(after, properties);
}

// The turn is about the camera's target; the focus is not used.
Map::AnimationId C3DMapView::GestureRotate(float delta, const Library::Point2& /*focus*/,
                                           const Map::AnimationProperties& properties)
{
    return m_ViewCamera.SetRotation(m_ViewCamera.GetRotation() + delta, properties);
}

Map::AnimationId C3DMapView::GestureTilt(float delta, const Map::AnimationProperties& properties)
{
    // A positive delta tilts the view further down. From -1.5 a delta of 0.2 would give -1.7,
    // which is held at the steepest tilt.
    float tilt = std::min(0.0f, m_ViewCamera.GetTilt() - delta);
    if (tilt < kSteepestTilt)
        tilt = kSteepestTilt;
    return m_ViewCamera.SetTilt(tilt, properties);
}

// Finds the distance at which the padded rectangle fits both fields of view, then animates to a
// north-up view from straight above. Margins are fractions of the view. Invalid angles or a bottom
// above the top return 0 without moving the camera.
Map::AnimationId C3DMapView::SetMapRectangle(const Library::LONGRECT& rect, const Library::TMargin<float>& margin,
                                             const Map::AnimationProperties& properties)
{
    const float hFov = m_FlatCamera.m_FOV.m_fFOVX;
    const float vFov = m_FlatCamera.m_FOV.m_fFOVY;
    if (!(hFov > 0.0f) || !(vFov > 0.0f))
    {
        MORVA_LOG(Error) << "SetMapRectangle: Invalid FOV angles";
        return 0;
    }
    if (rect.lBottom > rect.lTop)
    {
        MORVA_LOG(Error) << "SetMapRectangle: Invalid rectangle " << rect;
        return 0;
    }
    // A rectangle across the 180th meridian runs east from its left edge: its width is the arc.
    const int64_t x1 = rect.lLeft;
    // For example, left 17900000 and right -17900000 give x2 = 18100000, a width of 200000 instead
    // of a negative one.
    const int64_t x2 = rect.lRight >= rect.lLeft ? int64_t{rect.lRight} : int64_t{rect.lRight} + 36000000;
    const int64_t y1 = rect.lTop;
    const int64_t y2 = rect.lBottom;
    int64_t px1 = x1;
    int64_t px2 = x2;
    int64_t py1 = y1;
    int64_t py2 = y2;
    const float l = margin.left;
    const float t = margin.top;
    const float r = margin.right;
    const float b = margin.bottom;
    // Margins that fill the whole view would make the divisors below zero or negative. They are
    // logged and this padding step is skipped, but the fit goes on.
    if (l + r >= 1.0f || t + b >= 1.0f)
    {
        std::ostringstream text;
        text << std::fixed << std::setprecision(3) << "SetMapRectangle: Invalid rectangle padding [left=" << l
             << ", top=" << t << ", right=" << r << ", bottom=" << b << "]";
        MORVA_LOG(Error) << text.str();
    }
    else
    {
        // Widens the rectangle so that the original fills what the margins leave. A width of 1000
        // with margins 0.1 and 0.3 becomes 1666, starting 166 before the left edge and ending 500
        // after the right one.
        const auto width = static_cast<int64_t>(static_cast<float>(x2 - x1) / (1.0f - l - r));
        px1 = x1 - static_cast<int64_t>(static_cast<float>(width) * l);
        px2 = px1 + width;
        const auto height = static_cast<int64_t>(static_cast<float>(y1 - y2) / (1.0f - t - b));
        py2 = y2 - static_cast<int64_t>(static_cast<float>(height) * b);
        py1 = py2 + height;
    }
    const Library::LONGRECT padded(static_cast<int32_t>(px1), static_cast<int32_t>(py1), static_cast<int32_t>(px2),
                                   static_cast<int32_t>(py2));
    const float tanH = std::tan(hFov * kPi / 180.0f / 2.0f);
    const float tanV = std::tan(vFov * kPi / 180.0f / 2.0f);
    // Half the extent over the tangent of half the angle is the distance that just shows it: with
    // a 90 degree field, a correction of 1 and a width of 2000, that is 1000.
    const float fitWidth = static_cast<float>(px2 - px1) * Renderer::CCamera::GetCorrectionX(padded) * 0.5f / tanH;
    const float fitHeight = static_cast<float>(py1 - py2) * 0.5f / tanV;
    const auto [nearest, farthest] = GetMinMaxDistance();
    // The larger distance shows both extents; the smaller would cut one off. The camera's limits
    // still come first.
    const float wanted = std::max(fitWidth, fitHeight);
    const float distance = nearest > wanted ? nearest : (wanted > farthest ? farthest : wanted);
    if (distance > fitHeight)
    {
        const auto visible = static_cast<int64_t>(2.0f * distance * tanV);
        // The spare height is split evenly outside the margins. With 2000 visible, a height of
        // 1000 and margins of 0.1 top and 0.2 bottom, 400 is spare: the view starts 200 + 400 =
        // 600 below the rectangle.
        py2 = y2 - static_cast<int64_t>((static_cast<float>(visible) - (t + b) * static_cast<float>(visible) -
                                         static_cast<float>(y1 - y2)) *
                                            0.5f +
                                        b * static_cast<float>(visible));
        py1 = py2 + visible;
    }
    if (distance > fitWidth)
    {
        const auto visible = static_cast<int64_t>(2.0f * distance * tanH);
        px1 = x1 - static_cast<int64_t>((static_cast<float>(visible) - (l + r) * static_cast<float>(visible) -
                                         static_cast<float>(x2 - x1)) *
                                            0.5f +
                                        l * static_cast<float>(visible));
        px2 = px1 + visible;
    }
    // The target need not sit mid-screen. The fractions count from the left and bottom edges of
    // the visible area, and 0.5 is its middle.
    const Library::Point2 centre = m_ViewCamera.GetCenterToDistance(distance);
    const float targetX = static_cast<float>(px1) + static_cast<float>(px2 - px1) * centre.x;
    const float targetY = static_cast<float>(py2) + static_cast<float>(py1 - py2) * centre.y;
    // One batch moves all four values with the same curve and duration. Tilt and rotation belong
    // to it because the distance was worked out for a north-up view from above.
    Map::BatchAnimation fit(properties.m_eCurve, properties.m_dwDuration);
    fit.m_Values[Map::AnimationValueType::Position] = Map::AnimationValue(Library::DOUBLEPOSITION(targetX, targetY));
    fit.m_Values[Map::AnimationValueType::Tilt] = Map::AnimationValue(kSteepestTilt);
    fit.m_Values[Map::AnimationValueType::Rotation] = Map::AnimationValue(0.0f);
    fit.m_Values[Map::AnimationValueType::Zoom] = Map::AnimationValue(distance);
    return m_ViewCamera.Animate({fit});
}

void C3DMapView::MoveCameraForward(float amount)
{
    const float step = m_FlatCamera.GetGroundMpp() * amount;
    const Library::Point3& forward = GetCamera().m_vViewDir;
    // Starting from the wanted position lets repeated steps add up. The view's z axis points
    // south, hence the minus for latitude.
    const Library::DOUBLEPOSITION at = m_ViewCamera.GetWantedPosition();
    m_ViewCamera.SetPosition(Library::DOUBLEPOSITION(at.lX + forward.x * step, at.lY - forward.z * step), kAtOnce);
}

void C3DMapView::MoveCameraRight(float amount)
{
    const float step = m_FlatCamera.GetGroundMpp() * amount;
    const Library::Point3& right = GetCamera().m_vAxisX;
    const Library::DOUBLEPOSITION at = m_ViewCamera.GetWantedPosition();
    m_ViewCamera.SetPosition(Library::DOUBLEPOSITION(at.lX + right.x * step, at.lY - right.z * step), kAtOnce);
}

void C3DMapView::MoveCameraUp(float amount)
{
    const float before = m_ViewCamera.GetDistance();
    // The ground height seen per unit of distance, divided over 480 rows. At 90 degrees it is 2 /
    // 480, so an amount of 48 takes 0.2 off the distance: 1000 becomes 800.
    const float factor = 2.0f * std::tan(GetFovY() * kPi / 180.0f / 2.0f) / kReferenceHeight;
    m_ViewCamera.SetDistance(ClampDistance(before - before * factor * amount), kAtOnce);
    const float after = m_ViewCamera.GetDistance();
    if (NearlySameDistance(before, after))
        return;
    const Library::DOUBLEPOSITION under = ScreenToGeo(m_CurrentScreenPoint);
    // With the pointer off the map the last anchor stays in use; if there is none, only the
    // distance changes.
    if (!Map::IsNoPosition(under))
        m_ScaleGestureAnchor = under;
    if (Map::IsNoPosition(m_ScaleGestureAnchor))
        return;
    const Library::DOUBLEPOSITION target = m_ViewCamera.GetPosition();
    const double dx = Map::WrapPeriod(m_ScaleGestureAnchor.lX - target.lX, 18000000.0);
    const double dy = Map::WrapPeriod(m_ScaleGestureAnchor.lY - target.lY, 9000000.0);
    // A following camera takes its position from the followed location, so only a free one is
    // pulled.
    if (m_ViewCamera.GetMovementMode() == Map::CameraMovementMode::Free)
    {
        const float pull = 1.0f - after / before;
        m_ViewCamera.SetPosition(Library::DOUBLEPOSITION(target.lX + pull * dx, target.lY + pull * dy), kAtOnce);
    }
}
