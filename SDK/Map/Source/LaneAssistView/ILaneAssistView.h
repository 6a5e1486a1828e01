#pragma once

#include "Map/Source/Map/Views/LaneAssist3D/CLaneAssist3D.h"
#include "Map/Source/ViewRegistry/IBasicView.h"

#include <cstdint>

namespace Map
{
// The kinds of pointer event a lane-assist view passes on; any other value arrives as 0.
enum class EPointerEventType : int32_t
{
    None = 0,
    Pressed = 1,
    Moved = 2,
    Released = 3,
    Zoom = 4,
    Cancelled = 5,
};

// A view of the lane-assist picture of the next junction on a drawing target of its own, drawn every 32 ms by the
// view registry. Made and destroyed through the map view manager.
//
//   Map::ILaneAssistView* view = Map::ILaneAssistView::CreateImpl(&hostView, Map::LatSimple);
//   view->Resize(240, 160);
//   Map::ILaneAssistView::Delete(view);
//
// Engine thread only.
class ILaneAssistView : public IBasicView
{
public:
    // Through the map view manager of the engine that runs; null when it cannot draw on the target.
    static ILaneAssistView* CreateImpl(PAL::Graphics::IHostView* nativeView, ELaneAssistType type);
    static void Delete(ILaneAssistView* view);

    // Type 6 key down (and the character when not 0), 7 key up; to the developer GUI only.
    virtual void KeyboardEvent(int key, int character, int type) = 0;
    virtual void PointerEvent(EPointerEventType type, int x, int y, int pointerId) = 0;
};
}  // namespace Map
