/*
 * Walks two house-number texts in step, passing over equal numbers and equal characters until the
 * first difference, which becomes the varying part. The constructor fills the fields only there;
 * on any other way out m_bValid stays false and the rest keep their defaults.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/AddressInterval/HouseNumFormat.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include "PAL/System/CLowString.h"

namespace Search
{
uint32_t ReadHouseNumber(const std::u32string& text, size_t at, size_t& end)
{
    // Without a digit at the start the result is 0 and end equals at.
    uint32_t value = 0;
    for (end = at; end < text.size() && StringUtils::IsAsciiDigit(text[end]); ++end)
        value = value * 10u + static_cast<uint32_t>(text[end] - U'0');
    return value;
}

HouseNumFormat::HouseNumFormat(const std::u32string& first, const std::u32string& last)
{
    if (first.empty() || last.empty() || first == last)
        return;
    size_t i = 0;
    // Two positions, since equal numbers may differ in length: 07 and 7 both read as 7, leaving i
    // at 2 and j at 1.
    size_t j = 0;
    for (;;)
    {
        const bool digitFirst = StringUtils::IsAsciiDigit(first[i]);
        if (digitFirst != StringUtils::IsAsciiDigit(last[j]))
            return;
        if (digitFirst)
        {
            size_t endFirst = 0;
            size_t endLast = 0;
            m_nFirst = ReadHouseNumber(first, i, endFirst);
            m_nLast = ReadHouseNumber(last, j, endLast);
            if (m_nFirst != m_nLast)
            {
                m_prefix = first.substr(0, i);
                m_bCommonSuffix = first.substr(endFirst) == last.substr(endLast);
                if (m_bCommonSuffix)
                    m_suffix = first.substr(endFirst);
                m_bValid = true;
                return;
            }
            i = endFirst;
            j = endLast;
        }
        // Neither side stands on a digit here: 7A and 7F pass the 7 and give 65 and 70.
        if (i < first.size() && j < last.size() && first[i] != last[j])
        {
            m_bLetterRange = true;
            m_prefix = first.substr(0, i);
            m_nFirst = CLowString::StrToUpper(first[i]);
            m_nLast = CLowString::StrToUpper(last[j]);
            m_bCommonSuffix = first.substr(i + 1) == last.substr(j + 1);
            if (m_bCommonSuffix)
                m_suffix = first.substr(i + 1);
            m_bValid = true;
            return;
        }
        // Reached with equal characters or an ended text: 12 and 12a stop with i at 2.
        if (i >= first.size() || j >= last.size() || ++i >= first.size() || ++j >= last.size())
            return;
    }
}
}  // namespace Search
