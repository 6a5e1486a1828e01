#pragma once

#include <string>
#include <vector>

namespace MorvaTest
{
// One text of the UTF-8 decoder stress cases and the code points every decoder of the engine must read from it.
struct Utf8StressCase
{
    const char* name;
    std::string bytes;
    std::u32string decoded;  // U+FFFD for each malformed character
    bool wellFormed;
};

// Markus Kuhn's UTF-8 decoder capability and stress test (UTF-8-test.txt), by its section numbers, with a few
// cases of broken text around valid characters. No case holds a zero byte.
const std::vector<Utf8StressCase>& Utf8StressCases();

// The same code points in UTF-16, as a decoder to UTF-16 gives them.
std::u16string ToUtf16Units(const std::u32string& codePoints);
}  // namespace MorvaTest
