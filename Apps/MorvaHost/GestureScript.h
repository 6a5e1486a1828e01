#pragma once

#include "MorvaHost/MapArguments.h"

#include "Library/Source/Input/CPointerEventArgs.h"

#include <vector>

// The pointer events that make the map command's gestures, frame by frame, as fingers would send them to the view:
// the gestures one after the other, each over its share of the frames (at least one), its fingers' moves spread
// evenly over them in steps of at most 4 pixels a finger and 10 degrees a turn (the detector takes one finger's move
// at a time, so that smaller steps stray less from the gesture meant). Positions are pixels of the view; the events'
// times are left for the sender, which stamps them with the engine's clock and, before each gesture after the
// first, lets the fingers rest longer than a double tap's interval, so that the gesture starts anew.
//
//   const auto frames = MorvaHost::GestureEvents(arguments.gestures, arguments.frames, 1024, 768, 1.0f);
//   for (const MorvaHost::ScriptedEvent& scripted : frames[0]) window.PointerEvent(scripted.event);
namespace MorvaHost
{
struct ScriptedEvent
{
    Library::CPointerEventArgs event;
    bool rest = false;  // the fingers rest before it: it starts a gesture after another
    bool tap = false;   // it ends a tap: what lies under it is asked once the frame is drawn
};

// frames of events, each possibly empty; scale is the device's points per pixel (tilt moves count in points).
std::vector<std::vector<ScriptedEvent>> GestureEvents(const std::vector<MapGesture>& gestures, int frames, int width,
                                                      int height, float scale);
}  // namespace MorvaHost
