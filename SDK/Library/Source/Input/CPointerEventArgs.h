#pragma once

#include <cstdint>

namespace Library
{
// One touch event as the map view received it, in pixels relative to the view.
struct CPointerEventArgs
{
    enum EType : uint32_t
    {
        Pressed = 1,
        Moved = 2,
        Released = 3,
        Zoom = 4,  // the camera distance travels in m_iY
        Cancelled = 5,
    };

    bool m_bHandled = false;  // set by the view that consumes the event
    int32_t m_iX = 0;
    int32_t m_iY = 0;
    uint32_t m_eType = 0;
    uint32_t m_nPointerId = 0;  // one finger keeps its id from press to release
    uint32_t m_dwTime = 0;      // application tick in milliseconds
};
}  // namespace Library
