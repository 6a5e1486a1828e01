#pragma once

#include "MorvaHost/TextArguments.h"

// The host's text command: a text drawn by the platform text engine with the fonts of the resources folder's
// "res/fonts", dark on transparent with a white outline when one is asked for, written as a PNG:
//
//   MorvaHost text "Boulevard Albert 1er" OUT.png --font bold --size 16 --outline 1.5
//
// It prints the font, the area and the picture written.
namespace MorvaHost
{
// False when the text cannot be laid out or the picture cannot be written; each is printed with its reason.
bool DrawText(const TextArguments& arguments);
}  // namespace MorvaHost
