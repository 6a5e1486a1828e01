#pragma once

#include "MorvaHost/RenderArguments.h"

// The host's frame: the roads around the first map's centre (the roads the route picture draws) as lines by class
// in one geometry group, seen top-down, drawn by the engine with the objects' bounds into a PNG; with the developer
// GUI, its engine panels open over the frame (the GUI's third frame, the first in which automatic sizes are known):
//
//   MorvaHost render frame.png --size 1024x768 --samples 4 --gui
//
// It prints the frame's time, the objects drawn and the resource totals.
namespace MorvaHost
{
// False when no map is loaded, no context can be made or the picture cannot be written, each printed.
bool RenderFrame(const RenderArguments& arguments);
}  // namespace MorvaHost
