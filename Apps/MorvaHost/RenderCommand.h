#pragma once

#include "MorvaHost/RenderArguments.h"

// The host's frame: the roads around the first map's centre (the roads the route picture draws) as lines by class
// in one geometry group, seen top-down, drawn by the engine with the objects' bounds into a PNG; with the developer
// GUI, its engine panels and the log open over the frame (the GUI's third frame, the first in which automatic sizes
// are known):
//
//   MorvaHost render frame.png --size 1024x768 --samples 4 --gui
//
// The labels command draws the roads' street names over them instead of the bounds (StreetLabels.h):
//
//   MorvaHost labels labels.png
//
// It prints the frame's time, the objects drawn and the resource totals; with labels, how many were drawn and the
// atlases that hold their pictures.
namespace MorvaHost
{
// False when no map is loaded, no context can be made or the picture cannot be written, each printed.
bool RenderFrame(const RenderArguments& arguments);
}  // namespace MorvaHost
