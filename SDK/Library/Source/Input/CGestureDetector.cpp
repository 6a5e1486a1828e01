/*
 * Turns press, move and release calls into drag, scale, rotate, tilt and tap signals by comparing
 * two maps of finger positions. A move writes the finger into m_current, SetContext measures the
 * tracked pair against m_previous, and m_previous then catches up, so a signal carries one step
 * and not the total since the press. Drag, scale, rotate, tilt and tap signals fire before the
 * handler has finished updating its state, so a slot that calls back into the detector meets a
 * half-processed event.
 */
#include "Library/Source/Input/CGestureDetector.h"

#include "PAL/Device/CLowDevice.h"

#include <cmath>

namespace Library
{
namespace
{
constexpr float kPi = 3.141592f;
// A double tap's second press comes at most this long after the first release.
constexpr uint32_t kDoubleTapMilliseconds = 300;
// ... and within this many points of the first press.
constexpr float kDoubleTapPoints = 20.0f;

Point2 ToPoint2(const CPoint& point)
{
    return Point2(static_cast<float>(point.x), static_cast<float>(point.y));
}

CPoint PositionOf(const CPointerEventArgs& event)
{
    return CPoint(event.m_iX, event.m_iY);
}

// Measured from the y axis: the x difference comes first.
float AngleOf(const Point2& v)
{
    return std::atan2(v.x, v.y);
}

// Widened before the subtraction because pixel squares soon outgrow 32 bits: a difference of 50000
// squares to 2500000000.
int64_t DistanceSq(const CPointerEventArgs& a, const CPointerEventArgs& b)
{
    const int64_t dx = int64_t(a.m_iX) - b.m_iX;
    const int64_t dy = int64_t(a.m_iY) - b.m_iY;
    return dx * dx + dy * dy;
}
}  // namespace

CGestureDetector::CGestureDetector()
{
    // Cut to whole pixels before squaring: a scale factor of 1.5 gives 30 pixels, stored as 900,
    // so that IsDoubleTap needs no square root.
    const auto distance = static_cast<int32_t>(CLowDevice::DeviceGetScaleFactor() * kDoubleTapPoints);
    m_nDoubleTapDistanceSq = distance * distance;
}

// Leaves m_bTiltCandidate, both maps and the last press and release alone; PressEvent still needs
// the last two after calling this.
void CGestureDetector::ResetValues()
{
    m_bTwoFingers = false;
    m_nFirstId = NoPointer;
    m_nSecondId = NoPointer;
    m_prevCenter = Point2::Invalid;
    m_curCenter = Point2::Invalid;
    m_center = Point2::Invalid;
    m_fScaleRatio = 0.0f;
    m_fAngle = 0.0f;
    m_bDoubleTapPending = false;
    m_bTilt = false;
}

bool CGestureDetector::IsDoubleTap(const CPointerEventArgs& firstPress, const CPointerEventArgs& firstRelease,
                                   const CPointerEventArgs& secondPress) const
{
    // Unsigned subtraction stays right when the tick wraps past zero. After a release at 1000, a
    // press at 1300 passes and one at 1301 fails.
    if (secondPress.m_dwTime - firstRelease.m_dwTime > kDoubleTapMilliseconds)
        return false;
    return DistanceSq(secondPress, firstPress) < m_nDoubleTapDistanceSq;
}

bool CGestureDetector::IsDoubleTapPress(const CPointerEventArgs& press) const
{
    // Before the first release there is no tap to complete.
    return m_lastRelease.m_eType == CPointerEventArgs::Released && IsDoubleTap(m_lastPress, m_lastRelease, press);
}

void CGestureDetector::SetContext(const PointerMap& current)
{
    if (m_nFirstId == NoPointer || m_nSecondId == NoPointer)
        return;
    const auto p1 = m_previous.find(m_nFirstId);
    const auto p2 = m_previous.find(m_nSecondId);
    const auto c1 = current.find(m_nFirstId);
    const auto c2 = current.find(m_nSecondId);
    if (p1 == m_previous.end() || p2 == m_previous.end() || c1 == current.end() || c2 == current.end())
        return;
    const Point2 previous1 = ToPoint2(p1->second);
    const Point2 previous2 = ToPoint2(p2->second);
    const Point2 current1 = ToPoint2(c1->second);
    const Point2 current2 = ToPoint2(c2->second);
    const Point2 dp = previous2 - previous1;
    const Point2 dc = current2 - current1;

    m_center = current1 + dc / 2.0f;
    m_fScaleRatio = dp.Length() / dc.Length();
    m_fAngle = AngleOf(dp) - AngleOf(dc);
    if (m_bTilt)
    {
        // The sum covers both fingers, so a quarter of it is half their average. If y grows by 10
        // pixels for both at scale factor 1, 20 * 0.25 gives 5 degrees, about 0.087 radians.
        const float rise = (current1.y - previous1.y) + (current2.y - previous2.y);
        m_fAngle = rise * 0.25f / CLowDevice::DeviceGetScaleFactor() * kPi / 180.0f;
        return;
    }
    if (current1.y * current2.y < 0.0f)
    {
        m_bTiltCandidate = false;
    }
    else if (m_bTiltCandidate)
    {
        // Fingers side by side, within 15 degrees of horizontal.
        const float degrees = AngleOf(dc) * 180.0f / kPi;
        // AngleOf is 0 along the y axis, so a level pair reads 90 or -90, depending on the order
        // of the fingers. An offset of (100, 20) gives about 79 degrees and starts a tilt; (100,
        // 30) gives about 73 and ends the candidacy.
        if ((degrees > 75.0f && degrees < 105.0f) || (degrees > -105.0f && degrees < -75.0f))
            m_bTilt = true;
        else
            m_bTiltCandidate = false;
    }
    m_prevCenter = previous1 + dp / 2.0f;
    m_curCenter = current1 + dc / 2.0f;
}

void CGestureDetector::PressEvent(const CPointerEventArgs& event)
{
    const uint32_t id = event.m_nPointerId;
    m_current[id] = PositionOf(event);
    // Equal maps make the press itself a step without movement: for fingers that are apart,
    // SetContext below finds ratio 1 and angle 0.
    m_previous = m_current;

    if (m_current.size() == 1)
    {
        ResetValues();
        // Has to come before m_lastPress is overwritten, since it compares this press with the
        // former one.
        m_bDoubleTapPending = IsDoubleTapPress(event);
        m_lastPress = event;
        // With a double tap pending the first id stays NoPointer, so a further finger starts no
        // two-finger gesture.
        if (!m_bDoubleTapPending)
            m_nFirstId = id;
    }
    else if (!m_bTwoFingers)
    {
        m_nSecondId = id;
        if (m_nFirstId != NoPointer && m_nFirstId != id)
        {
            SetContext(m_current);
            m_bTwoFingers = true;
            m_bTiltCandidate = true;
        }
    }
    else
    {
        // A third finger: the newest two make the gesture.
        const uint32_t previousSecond = m_nSecondId;
        // Clears both ids, hence the copy above. With 1 and 2 tracked, finger 3 makes the pair 2
        // and 3.
        ResetValues();
        m_nFirstId = previousSecond;
        m_nSecondId = id;
        if (m_nFirstId != NoPointer && m_nFirstId != m_nSecondId)
        {
            SetContext(m_current);
            m_bTwoFingers = true;
        }
    }
}

void CGestureDetector::MoveEvent(const CPointerEventArgs& event)
{
    const uint32_t id = event.m_nPointerId;
    const CPoint position = PositionOf(event);
    m_current[id] = position;

    if (m_current.size() == 1)
    {
        // One-finger drag ignores the tracked ids, so it also runs while a double tap is pending.
        // A finger without a previous position is just recorded.
        const auto previous = m_previous.find(id);
        if (previous != m_previous.end() && previous->second != position)
            SignalDrag.emit(ToPoint2(previous->second), ToPoint2(position));
    }
    else
    {
        SetContext(m_current);
        if (m_bTilt)
        {
            if (m_fAngle != 0.0f)
                SignalTilt.emit(m_fAngle);
        }
        else
        {
            // Fingers that meet have no finite ratio: such a step scales nothing.
            if (m_fScaleRatio != 0.0f && std::isfinite(m_fScaleRatio))
                SignalScale.emit(m_fScaleRatio, m_center);
            if (m_fAngle != 0.0f)
                SignalRotate.emit(m_fAngle, m_center);
            if (m_prevCenter != Point2::Invalid && m_curCenter != Point2::Invalid && m_prevCenter != m_curCenter)
                SignalDrag.emit(m_prevCenter, m_curCenter);
        }
    }
    m_previous = m_current;
}

void CGestureDetector::ReleaseEvent(const CPointerEventArgs& event)
{
    const size_t fingers = m_current.size();
    if (fingers == 1)
    {
        if (m_bDoubleTapPending)
            SignalDoubleTap.emit(static_cast<float>(event.m_iX), static_cast<float>(event.m_iY));
        else
            SignalSingleTap.emit(static_cast<float>(event.m_iX), static_cast<float>(event.m_iY));
        m_lastRelease = event;
        ResetValues();
    }
    else if (fingers >= 2 && m_bTwoFingers)
    {
        ReleaseOfTwoFingerGesture(event, fingers);
    }
    m_bTiltCandidate = false;
    m_current.erase(event.m_nPointerId);
    SignalReleased.emit();
}

// Expects the lifted finger still in m_current; ReleaseEvent erases it afterwards.
void CGestureDetector::ReleaseOfTwoFingerGesture(const CPointerEventArgs& event, size_t fingers)
{
    const uint32_t id = event.m_nPointerId;
    if (fingers >= 3)
    {
        if (id == m_nFirstId || id == m_nSecondId)
        {
            // The first untracked finger in map order, which is unspecified, takes the free place.
            // With 1, 2 and 3 down and 2 and 3 tracked, lifting 2 leaves the pair 1 and 3.
            for (const auto& [other, position] : m_current)
            {
                if (other == m_nFirstId || other == m_nSecondId)
                    continue;
                (id == m_nFirstId ? m_nFirstId : m_nSecondId) = other;
                break;
            }
        }
        m_previous = m_current;
        SetContext(m_previous);
        return;
    }
    // The finger that stays goes on as a one-finger drag.
    uint32_t remaining = NoPointer;
    for (const auto& [other, position] : m_current)
        if (other != id)
            remaining = other;
    // Also clears the ids, so the remaining finger is set afterwards; the next press can then pair
    // with it.
    ResetValues();
    m_nFirstId = remaining;
}

void CGestureDetector::CancelEvent()
{
    m_previous.clear();
    m_current.clear();
    ResetValues();
}
}  // namespace Library
