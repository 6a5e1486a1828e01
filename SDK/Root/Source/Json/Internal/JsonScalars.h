#pragma once

#include <string>

// The scalars of a JSON text, checked strictly (RFC 8259) and read into the text the object model stores. Each
// reader starts at the scalar's first byte and never reads at or past end; when the scalar is well-formed it moves
// the cursor behind its last byte, replaces what text held by the scalar's and returns true.
namespace Root::Json
{
// The string at the cursor's quote with its escapes decoded. Strings hold no raw control characters, only the
// standard escapes, \u escapes whose surrogates pair up, and well-formed UTF-8. A node's text is a C string, so
// it ends at a decoded NUL ("a\u0000b" gives "a").
bool ReadString(const char*& cursor, const char* end, std::string& text);

// The number's text as the object model stores it: the decimal integer when the value is whole and within int's
// range, else the value with six decimals as printf's "%lf" writes it ("3" and "3.0" give "3", "-0" gives "0",
// "2.5" gives "2.500000", "1e10" gives "10000000000.000000", "1e400" gives "inf"). Numbers have no leading zeros
// and digits after a point or exponent.
bool ReadNumber(const char*& cursor, const char* end, std::string& text);
}  // namespace Root::Json
