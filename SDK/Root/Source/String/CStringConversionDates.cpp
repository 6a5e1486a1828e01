/*
 * Turns dotted date texts into engine times. DottedNumbers splits the text into integers, the
 * public functions assign them to fields by position, and LocalTime passes them to CLowTime. The
 * failure value is a parameter because the plain dates report 0 and the dynamic date reports
 * 0xFFFFFFFF.
 */
#include "Root/Source/String/CStringConversion.h"

#include "Root/Source/String/CStringTokenizer.h"

#include "PAL/System/CLowTime.h"

#include <array>

namespace Root
{
namespace
{
constexpr uint32_t kInvalidDynamicDate = 0xFFFFFFFF;
constexpr uint8_t kSmallestDynamicDay = 3;
constexpr uint8_t kRaisedDynamicDay = 2;

// The first count dot-separated numbers of text; missing ones are 0.
template <size_t Count> std::array<int, Count> DottedNumbers(const CString& text)
{
    std::array<int, Count> numbers{};
    CStringTokenizer tokens(text, /*keepDelimiter=*/false, ".");
    for (int& number : numbers)
    {
        // Each call takes the next token, so the array fills in text order, which the structured
        // bindings of the callers depend on.
        number = CStringConversion::ToInt(tokens.NextToken());
    }
    return numbers;
}

uint32_t LocalTime(int year, int month, int day, int hour, int minute, int second, uint32_t failure)
{
    uint32_t time = 0;
    const bool converted = CLowTime::TimeConvertTime(time, uint32_t(year), uint8_t(month), uint8_t(day), uint8_t(hour),
                                                     uint8_t(minute), uint8_t(second));
    return converted ? time : failure;
}

uint32_t DatedTime(int year, int month, int day, int hour, int minute, int second)
{
    // Day and month are tested after narrowing to the eight bits that LocalTime passes on, so a
    // day of 256 counts as 0 and is refused.
    if (uint8_t(day) == 0 || uint8_t(month) == 0 || year == 0)
    {
        return 0;
    }
    return LocalTime(year, month, day, hour, minute, second, 0);
}

// Offsets "1y2m3d": a character other than y, m and d sets the current value to its digit value.
std::array<uint8_t, 3> DateOffsets(const char* text)
{
    std::array<uint8_t, 3> offsets{};  // year, month, day
    // Holds the last value read until a letter assigns it, so the digit comes before its letter:
    // "1y2m" sets the year offset to 1 and the month offset to 2.
    uint8_t current = 0;
    for (const char* p = text; *p != 0; ++p)
    {
        switch (*p)
        {
        case 'y':
            offsets[0] = current;
            break;
        case 'm':
            offsets[1] = current;
            break;
        case 'd':
            offsets[2] = current;
            break;
        default:
            current = uint8_t(*p - '0');
        }
    }
    return offsets;
}
}  // namespace

uint32_t CStringConversion::ToTimeFromGmt(const CString& s)
{
    // Differs from ToTimeFromString only in the order of the first three fields; both go through
    // the same conversion.
    const auto [day, month, year, hour, minute, second] = DottedNumbers<6>(s);
    return DatedTime(year, month, day, hour, minute, second);
}

uint32_t CStringConversion::ToTimeFromString(const CString& s)
{
    const auto [year, month, day, hour, minute, second] = DottedNumbers<6>(s);
    return DatedTime(year, month, day, hour, minute, second);
}

uint32_t CStringConversion::ToTimeFromDynamicDate(const CString& s)
{
    if (s.IsEmpty())
    {
        return kInvalidDynamicDate;
    }
    const Utf8Iterator plus = s.Find(U'+');
    const std::array<uint8_t, 3> offsets =
        plus == s.end() ? std::array<uint8_t, 3>{} : DateOffsets((plus + 1).GetEfectiveIndex());
    // Without a plus sign, Left(end()) is the whole text and the offsets stay 0.
    const auto [year, month, day] = DottedNumbers<3>(s.Left(plus));
    uint8_t dayWithOffset = uint8_t(day + offsets[2]);
    // Days 0, 1 and 2 all end up as 2. A text without a day, such as "2024.5", therefore means the
    // 2nd of that month.
    if (dayWithOffset < kSmallestDynamicDay)
    {
        dayWithOffset = kRaisedDynamicDay;
    }
    return LocalTime(year + offsets[0], uint8_t(month + offsets[1]), dayWithOffset, 0, 0, 0, kInvalidDynamicDate);
}
}  // namespace Root
