#pragma once

#include "MorvaHost/MapArguments.h"

// The host's map view: the engine's map view of the first map (its camera where the words put it, its layers those
// the words name, today's roads as lines in place of the roads layer), in a map window on the renderer of a PNG, the
// gestures sent to it as pointer events through its input queue, frame by frame on a virtual clock (40 ms a frame),
// so that the pictures are the same on one loaded core as on many:
//
//   MorvaHost map monaco.png --zoom 15 --rotate 30 --tilt 40 --size 800x600
//   MorvaHost map pinch.png --gesture pinch:2 --gesture rotate:45 --frames 10     # pinch-0001.png ... pinch-0010.png
//   MorvaHost map route.png --route "Rue Grimaldi" "Place du Casino" --alternatives   # the route layer draws them
//
// It prints the routes shown with their lengths, the camera, the level of detail, the visible area, the layers drawn, the frame times and, for each tap,
// what lies under it.
namespace MorvaHost
{
// False when no map is loaded, the route cannot be computed, the skin set or its colours cannot be read, no context can be made, the roads'
// shaders do not compile or a picture cannot be written, each printed with its reason.
bool DrawMap(const MapArguments& arguments);
}  // namespace MorvaHost
