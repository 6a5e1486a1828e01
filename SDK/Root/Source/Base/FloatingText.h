#pragma once

#include "Root/Source/String/CString.h"

#include <concepts>

namespace Root
{
// Floating-point member values as text: the shortest text that reads back to the very same value ("0.1",
// "2.5", "1e+56", "-1.7976931348623157e+308"), so that markers such as -DBL_MAX survive a save and a load.
//
//   CString text = FloatingToText(-DBL_MAX);
//   double same = FloatingFromText<double>(text);  // == -DBL_MAX
template <std::floating_point T> CString FloatingToText(T value);
// Exact for the text FloatingToText writes; other forms (leading blanks, hexadecimal, "%f" text of older files)
// read as CStringConversion::ToDouble reads them; text that is no number reads as 0.
template <std::floating_point T> T FloatingFromText(CString const& text);
}  // namespace Root
