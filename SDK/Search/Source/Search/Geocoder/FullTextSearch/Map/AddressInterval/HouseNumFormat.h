#pragma once

#include <cstdint>
#include <string>

namespace Search
{
// Two house-number texts split into the frame they share and the part that varies: 12/1 and 12/9 are the prefix
// "12/" with the numbers 1 and 9; 7A and 7F the prefix "7" with the letters A and F (upper case); 12 and 12a
// cannot be framed. Code points.
struct HouseNumFormat
{
    HouseNumFormat(const std::u32string& first, const std::u32string& last);

    bool m_bValid = false;
    std::u32string m_prefix;
    // The text after the varying part, when it is the same in both.
    std::u32string m_suffix;
    bool m_bLetterRange = false;
    bool m_bCommonSuffix = false;
    int64_t m_nFirst = 0;
    int64_t m_nLast = 0;
};

// The value of the digits from at on (modulo 2^32, as the index's number reader); end receives the first
// non-digit.
uint32_t ReadHouseNumber(const std::u32string& text, size_t at, size_t& end);
}  // namespace Search
