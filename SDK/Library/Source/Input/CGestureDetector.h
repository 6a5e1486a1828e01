#pragma once

#include "Library/Source/Input/CPointerEventArgs.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/CPoint.h"

#include "PAL/System/Sigslot.h"

#include <cstdint>
#include <unordered_map>

namespace Library
{
// Turns the map view's pointer events into gestures: one-finger drag, two-finger drag, pinch scale, rotation,
// tilt (two fingers side by side moving up or down), single and double tap, and a notice on every release.
// The signals fire synchronously inside the event calls. Used from one thread.
//
//   Library::CGestureDetector detector;
//   detector.SignalScale.connect(&camera, &CCamera::OnScale);
//   for (const Library::CPointerEventArgs& event : queuedEvents)
//       if (event.m_eType == Library::CPointerEventArgs::Pressed)
//           detector.PressEvent(event);
//       ...
class CGestureDetector
{
public:
    using PointerMap = std::unordered_map<uint32_t, CPoint>;

    // The pointer id of no finger.
    static constexpr uint32_t NoPointer = 2147483647u;

    CGestureDetector();

    void PressEvent(const CPointerEventArgs& event);
    void MoveEvent(const CPointerEventArgs& event);
    void ReleaseEvent(const CPointerEventArgs& event);
    // Forgets every finger; emits nothing.
    void CancelEvent();

    // The two-finger step from the previous positions to these; nothing changes unless both tracked fingers
    // are in both maps.
    void SetContext(const PointerMap& current);
    // Clears the gesture state, keeping the fingers.
    void ResetValues();
    bool IsSingleTouch() const { return m_current.size() == 1; }
    bool IsDoubleTap(const CPointerEventArgs& firstPress, const CPointerEventArgs& firstRelease,
                     const CPointerEventArgs& secondPress) const;

    // Pixels.
    sigslot::signal<const Point2&, const Point2&> SignalDrag;
    // Previous finger distance over the current one.
    sigslot::signal<float, const Point2&> SignalScale;
    // Radians.
    sigslot::signal<float, const Point2&> SignalRotate;
    // Radians, half a degree per point of average vertical finger movement.
    sigslot::signal<float> SignalTilt;
    sigslot::signal<float, float> SignalDoubleTap;
    // The last finger was lifted without a pending double tap, also after a drag.
    sigslot::signal<float, float> SignalSingleTap;
    sigslot::signal<> SignalReleased;

private:
    bool IsDoubleTapPress(const CPointerEventArgs& press) const;
    void ReleaseOfTwoFingerGesture(const CPointerEventArgs& event, size_t fingers);

    bool m_bDoubleTapPending = false;
    int32_t m_nDoubleTapDistanceSq = 0;  // pixels squared
    CPointerEventArgs m_lastPress;       // of a single finger
    CPointerEventArgs m_lastRelease;     // of the last finger
    bool m_bTwoFingers = false;
    bool m_bTiltCandidate = false;
    bool m_bTilt = false;
    uint32_t m_nFirstId = NoPointer;
    uint32_t m_nSecondId = NoPointer;
    Point2 m_prevCenter = Point2::Invalid;
    Point2 m_curCenter = Point2::Invalid;
    float m_fScaleRatio = 0.0f;
    float m_fAngle = 0.0f;  // rotation, or tilt while tilting
    Point2 m_center = Point2::Invalid;
    PointerMap m_previous;
    PointerMap m_current;  // one entry per finger down
};
}  // namespace Library
