#pragma once

#include "Root/Source/String/CString.h"

#include <vector>

namespace Library
{
struct LONGPOSITION;

// The encoded polyline text format of the online routing services: per point the latitude, then the
// longitude difference to the previous point (0, 0 before the first), in 1e-5 degree, zig-zag mapped and
// written in 5-bit groups, least significant first, each as a character from 63 up, 32 added to every group
// but the last.
//
//   std::vector<Library::LONGPOSITION> route{{100000, 200000}, {100100, 199900}};
//   Root::CString text = Library::CGooglePolyline::Encode(route);  // "_seK_ibEfEgE"
//   Library::CGooglePolyline::Decode(text, route);                 // appends the two points again
class CGooglePolyline
{
public:
    CGooglePolyline() = delete;

    static Root::CString Encode(const std::vector<LONGPOSITION>& positions);
    // Appends the points to positions. Never fails: a cut text gives the points read so far (a point without
    // its longitude is dropped, a longitude cut short is used as it is). Differences wrap in 32 bits.
    static void Decode(const Root::CString& text, std::vector<LONGPOSITION>& positions);
    // The text of one signed difference.
    static Root::CString EncodeDiff(int value);
};
}  // namespace Library
