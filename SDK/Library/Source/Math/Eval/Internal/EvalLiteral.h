#pragma once

#include "Library/Source/Math/Eval/CEvalClasses.h"

namespace Library
{
// Reads the literal at text and moves text past it: "0x" and hexadecimal digits (OtLong), 'quoted text'
// (OtString, the closing quote optional at the end), decimal digits (OtLong, wrapping in 64 bits) or digits
// with a '.' (OtFloat), or a run of ASCII letters, digits, '_' and '.' (OtName). False, text unchanged, when
// none starts there.
bool ScanEvalLiteral(const char*& text, CEvalClasses::CEvalOperand& out);
}  // namespace Library
