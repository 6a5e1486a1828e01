#pragma once

#include <string>

// The scalars of a JSON text that passed the strict check, read into the text the object model stores. Each reader
// starts at the scalar's first byte, moves the cursor behind its last and returns the text; the check
// guarantees that a string ends with its closing quote and that a number inside a container is followed by
// another byte.
namespace Root::Json
{
// The string's text with its escapes decoded. A node's text is a C string, so it ends at a decoded NUL
// ("a\u0000b" gives "a").
std::string ReadString(const char*& cursor);

// The number's text as the object model stores it: the decimal integer when the value is whole and within int's
// range, else the value with six decimals as printf's "%lf" writes it ("3" and "3.0" give "3", "-0" gives "0",
// "2.5" gives "2.500000", "1e10" gives "10000000000.000000", "1e400" gives "inf").
std::string ReadNumber(const char*& cursor);
}  // namespace Root::Json
