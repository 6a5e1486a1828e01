#pragma once

namespace Library
{
// The input events a host hands the developer GUI: a (and b) carry the position in viewport pixels, the key code
// or the character.
enum EInput : int
{
    InputPointerDown = 0,
    InputPointerUp = 1,
    InputSecondaryDown = 2,
    InputSecondaryUp = 3,
    InputWheel = 4,  // a > 0 scrolls up one step, else down
    InputPointerMove = 5,
    InputKeyDown = 6,
    InputKeyUp = 7,
    InputChar = 8,
};
}  // namespace Library
