/*
 * Converts between house numbers and places along a road, in both directions. FindNumber looks a
 * number up in one interval and gives a distance (0 when found), a position from 0 at the first
 * bound to 1 at the last, and whether the hit is exact. It goes by the interval's type: irregular
 * intervals are compared by their bounds alone, the others as ranges of numbers or of formatted
 * texts. The other way, GetRoadAddressAt picks the interval on each side of the road and sets
 * where it ends, and GetNumberAt interpolates a house number within one interval.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/AddressInterval/AddressInterval.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/AddressInterval/HouseNumFormat.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include "PAL/System/CLowString.h"
#include "Root/Source/String/CStringConversion.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Search
{
namespace
{
// With this type the numbers go in steps of two. A type that is neither this nor irregular counts
// by one.
constexpr uint8_t kOneParity = 0;
constexpr uint8_t kIrregular = 2;
// FindIrregular skips a numeric bound that has this value.
constexpr uint32_t kMissingNumber = 65535;

std::u32string Upper(std::u32string text)
{
    for (char32_t& c : text)
        c = CLowString::StrToUpper(c);
    return text;
}

bool EqualNoCase(const std::u32string& a, const std::u32string& b)
{
    return Upper(a) == Upper(b);
}

bool ContainsNoCase(const std::u32string& text, const std::u32string& part)
{
    return Upper(text).find(Upper(part)) != std::u32string::npos;
}

// The number the text starts with, and whether the text is that number alone.
uint32_t LeadingNumber(const std::u32string& text, bool& alone)
{
    size_t end = 0;
    const uint32_t value = ReadHouseNumber(text, 0, end);
    alone = end == text.size();
    return value;
}

Root::CString Text(const std::u32string& text)
{
    return Root::CStringConversion::ToUtf8(text);
}

std::u32string Code(const Root::CString& text)
{
    return Root::CStringConversion::ToUtf32(text);
}

int32_t Clamped(int64_t distance)
{
    // The cap is applied in 64 bits, before the cast could cut the value.
    return static_cast<int32_t>(std::min<int64_t>(distance, AddressInterval::kNoDistance));
}

// Slots of a range of delta, signed; the step of a fraction within [start, end].
int64_t Step(float fraction, float start, float end, int64_t delta)
{
    // Each number gets an equal share of the stretch, both bounds included: a delta of 4 makes 5
    // slots, and a fraction of 0.5 over 0 to 1 gives step 2; a delta of -4 gives -2. The fraction
    // must lie below end, or the step would pass the last slot, and end must lie above start.
    const int64_t slots = delta >= 0 ? delta + 1 : delta - 1;
    return static_cast<int64_t>((fraction - start) / ((end - start) / static_cast<float>(slots)));
}
}  // namespace

// Bounds may run either way: the position is measured from first, so in a descending range larger
// numbers lie nearer 0.
AddressInterval::Result FindInRange(int64_t n, int64_t first, int64_t last, bool oneParity)
{
    AddressInterval::Result result;
    const int64_t low = std::min(first, last);
    const int64_t high = std::max(first, last);
    if (n >= low && n <= high)
    {
        // A number of the other parity is not in a one-parity range, so the next higher one stands
        // in for it at distance 1: 13 in 10 to 20 takes the place of 14.
        const int64_t adjusted = oneParity && n % 2 != low % 2 ? n + 1 : n;
        if (high == low)
            result.m_position = 0.5f;
        else
        {
            // The position is the middle of the number's slot. For 14 in 10 to 20 the share is
            // 1/11 and the position 4.5/11, about 0.41; from 20 down to 10 it is 6.5/11, about
            // 0.59.
            const float share = 1.0f / static_cast<float>(high - low + 1);
            result.m_position = static_cast<float>(std::llabs(adjusted - first)) * share + 0.5f * share;
        }
        result.m_nDistance = adjusted != n ? 1 : 0;
        return result;
    }
    const int64_t toFirst = std::llabs(n - first);
    const int64_t toLast = std::llabs(n - last);
    // Outside the range the nearer bound gives distance and position: 25 against 10 to 20 is 5
    // away at position 1. Callers compare this distance with 0 to tell a hit from a near miss.
    result.m_nDistance = Clamped(std::min(toFirst, toLast));
    result.m_position = toFirst > toLast ? 1.0f : 0.0f;
    return result;
}

bool GetNumbersFromString(const Root::CString& text, std::vector<int64_t>& numbers)
{
    numbers.clear();
    const std::u32string code = Code(text);
    for (size_t at = 0; at < code.size();)
    {
        if (!StringUtils::IsAsciiDigit(code[at]))
        {
            ++at;
            continue;
        }
        // The scan resumes where the number ended, so its later digits do not start numbers of
        // their own.
        size_t end = 0;
        numbers.push_back(static_cast<int32_t>(ReadHouseNumber(code, at, end)));
        at = end;
    }
    return !numbers.empty();
}

int64_t GetNumberFromString(const Root::CString& text)
{
    std::vector<int64_t> numbers;
    // A result of 0 also stands for a text without digits.
    return GetNumbersFromString(text, numbers) ? numbers.front() : 0;
}

const Root::CString& AddressInterval::GetFirstNumberConv()
{
    // The text is built on the first call and kept; an empty m_firstText means not built yet. The
    // returned reference is to this member.
    if (m_firstText.IsEmpty())
        m_firstText = GetIsString() ? GetFirstNumberStr() : Root::CString(std::to_string(GetFirstNumber()));
    return m_firstText;
}

const Root::CString& AddressInterval::GetLastNumberConv()
{
    if (m_lastText.IsEmpty())
        m_lastText = GetIsString() ? GetLastNumberStr() : Root::CString(std::to_string(GetLastNumber()));
    return m_lastText;
}

AddressInterval::Result AddressInterval::FindNumber(const Root::CString& houseText, int32_t number)
{
    const std::u32string house = Code(houseText);
    // The irregular type is tested before the text form, because such an interval promises nothing
    // about the numbers between its bounds.
    if (GetHouseNumberType() == kIrregular)
        return FindIrregular(house, number);
    if (GetIsString())
        return FindInTextRange(house, number);
    int64_t requested = number;
    // A number of 0 means none was given, so the first one in the house text is used; without
    // digits the answer is the default Result.
    if (requested == 0)
    {
        std::vector<int64_t> numbers;
        if (!GetNumbersFromString(houseText, numbers))
            return {};
        requested = numbers.front();
    }
    Result result = FindInRange(requested, GetFirstNumber(), GetLastNumber(), GetHouseNumberType() == kOneParity);
    // A numeric interval cannot confirm any further text: 12 with a house text of "12A" is found
    // at distance 0 but is not exact.
    result.m_bExact = result.m_nDistance == 0 && house.empty();
    return result;
}

AddressInterval::Result AddressInterval::FindInTextRange(const std::u32string& house, int64_t number)
{
    const std::u32string first = Code(GetFirstNumberConv());
    const std::u32string last = Code(GetLastNumberConv());
    // The format splits the bounds into a common frame and the part that varies. When they have no
    // such form, only the bounds themselves can be matched.
    const HouseNumFormat format(first, last);
    if (!format.m_bValid)
        return FindIrregular(house, number);
    const bool oneParity = GetHouseNumberType() == kOneParity;
    if (house.empty())
    {
        // A bare number has no place among letters, so it is only compared with the bounds.
        if (format.m_bLetterRange)
            return FindIrregular(house, number);
        Result result = FindInRange(number, format.m_nFirst, format.m_nLast, oneParity);
        if (result.m_nDistance != 0)
        {
            // The request names the building whose numbers the range frames (12 of 12/1 to 12/9).
            size_t end = 0;
            const uint32_t building = format.m_prefix.empty() ? 0 : ReadHouseNumber(format.m_prefix, 0, end);
            if (building != 0 && building == number)
            {
                result.m_nDistance = 0;
                result.m_position = 0;
            }
            return result;
        }
        bool alone = false;
        result.m_bExact = true;
        // A bound may carry more than its number. With "10A" as the first bound, 10 is found there
        // but is not exact, because the text does not end after the number.
        if (number == format.m_nFirst)
            result.m_bExact = LeadingNumber(first, alone) == number && alone;
        else if (number == format.m_nLast)
            result.m_bExact = LeadingNumber(last, alone) == number && alone;
        return result;
    }
    size_t start = 0;
    // The common prefix is skipped, so "12/5" is looked up as 5 in 12/1 to 12/9. The house text
    // must be longer than the prefix, or house[start] would lie past its end.
    if (!format.m_prefix.empty() && house.size() > format.m_prefix.size() &&
        EqualNoCase(house.substr(0, format.m_prefix.size()), format.m_prefix))
        start = format.m_prefix.size();
    const char32_t c = house[start];
    Result result;
    int64_t value = 0;
    if (!StringUtils::IsAsciiDigit(c) && format.m_bLetterRange)
    {
        // Letters are compared by code point, in upper case: "c" in A to F is 67 between 65 and
        // 70, at position 2.5/6. Parity does not apply to them.
        value = c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
        result = FindInRange(value, format.m_nFirst, format.m_nLast, false);
    }
    else if (StringUtils::IsAsciiDigit(c) && !format.m_bLetterRange)
    {
        size_t end = 0;
        const uint32_t typed = ReadHouseNumber(house, start, end);
        // When the typed digits give 0, the separate number is used; if that is 0 too, there is
        // nothing to look up.
        value = typed != 0 ? typed : number;
        if (value == 0)
            return result;
        result = FindInRange(value, format.m_nFirst, format.m_nLast, oneParity);
    }
    else
        return FindIrregular(house, number);
    if (result.m_nDistance != 0)
        return result;
    // At a bound the whole text has to agree, case aside: "1" against the bound 12/1 is found but
    // not exact. Between the bounds the value alone is enough.
    result.m_bExact = !(value == format.m_nFirst && !EqualNoCase(house, first)) &&
                      !(value == format.m_nLast && !EqualNoCase(house, last));
    return result;
}

// Matches the bounds only, at position 0 or 1, and never estimates a place between them. Text
// bounds are tried by equality, then by containment, then by number, so the strictest match wins.
AddressInterval::Result AddressInterval::FindIrregular(const std::u32string& house, int64_t number)
{
    Result result;
    const auto hit = [&result, &house](float position, bool exactWhenTyped)
    {
        // A hit by number is exact only when no house text came with the request.
        result.m_bExact = exactWhenTyped && house.empty();
        result.m_nDistance = 0;
        result.m_position = position;
    };
    if (!GetIsString())
    {
        if (number < 1)
            return result;
        if (GetFirstNumber() != kMissingNumber && GetFirstNumber() == number)
            hit(0.0f, true);
        else if (GetLastNumber() != kMissingNumber && GetLastNumber() == number)
            hit(1.0f, true);
        return result;
    }
    const std::u32string first = Code(GetFirstNumberConv());
    const std::u32string last = Code(GetLastNumberConv());
    // Equal bounds are one address, so the second is not tested again.
    const bool twoSided = first != last;
    if (!house.empty())
    {
        // Both bounds are tested for equality before either is tested for containment: for "12" in
        // an interval from "12A" to "12", the last bound is the answer, though the first contains
        // the text as well.
        if (EqualNoCase(house, first) || (twoSided && EqualNoCase(house, last)))
        {
            result = {true, 0, EqualNoCase(house, first) ? 0.0f : 1.0f};
            return result;
        }
        if (ContainsNoCase(first, house) || (twoSided && ContainsNoCase(last, house)))
        {
            result = {false, 0, ContainsNoCase(first, house) ? 0.0f : 1.0f};
            return result;
        }
    }
    // A bound that is the number, or holds it among its numbers.
    const auto bound = [&](const std::u32string& text, float position)
    {
        bool alone = false;
        const uint32_t leading = LeadingNumber(text, alone);
        // A bound that does not start with a number above 0 is left out, even if digits follow
        // later.
        if (leading == 0)
            return;
        std::vector<int64_t> numbers;
        GetNumbersFromString(Text(text), numbers);
        if (leading == number && alone)
            hit(position, true);
        else if (std::find(numbers.begin(), numbers.end(), number) != numbers.end())
        {
            result.m_nDistance = 0;
            result.m_position = position;
        }
    };
    if (number != 0)
        bound(first, 0.0f);
    // The last bound is tried only while there is no hit yet, so the first one wins when both hold
    // the number. This relies on a fresh Result having a distance other than 0.
    if (result.m_nDistance != 0 && twoSided && number != 0)
        bound(last, 1.0f);
    return result;
}

// The inverse of the lookup: every path fills out and returns true.
bool AddressInterval::GetNumberAt(float fraction, Root::CString& out)
{
    const float start = StartFraction();
    const float end = std::max(start, std::min(1.0f, m_endFraction));
    // Taking both ends here also covers an empty stretch: below this point end is greater than
    // start, so the divisions by their difference are sound.
    if (fraction <= start || fraction >= end)
    {
        out = fraction <= start ? GetFirstNumberConv() : GetLastNumberConv();
        return true;
    }
    const float relative = (fraction - start) / (end - start);
    const bool oneParity = GetHouseNumberType() == kOneParity;
    if (GetHouseNumberType() == kIrregular)
    {
        // Nothing is known of the numbers between irregular bounds, so the nearer bound is given.
        out = relative < 0.5f ? GetFirstNumberConv() : GetLastNumberConv();
        return true;
    }
    if (!GetIsString())
    {
        int64_t value = GetFirstNumber();
        if (GetFirstNumber() != GetLastNumber())
        {
            // With one parity both the range and the step count in twos: 10 to 20 has delta 5 and
            // 6 slots, so halfway along 0 to 1 the step is 3 and the number 16. From 20 down to 10
            // it is 14.
            const int64_t delta = (int64_t(GetLastNumber()) - GetFirstNumber()) / (oneParity ? 2 : 1);
            value += Step(fraction, start, end, delta) * (oneParity ? 2 : 1);
        }
        out = Root::CString(std::to_string(value));
        return true;
    }
    const Root::CString& firstText = GetFirstNumberConv();
    // Equal bounds leave nothing to interpolate, and a first text of a single space is handed back
    // as it is.
    if (firstText == " " || firstText == GetLastNumberConv())
    {
        out = firstText;
        return true;
    }
    const HouseNumFormat format(Code(firstText), Code(GetLastNumberConv()));
    if (!format.m_bValid)
    {
        out = relative <= 0.5f ? firstText : GetLastNumberConv();
        return true;
    }
    int64_t delta = format.m_nLast - format.m_nFirst;
    // A difference of one is not halved: it would become 0 and the last bound could not be
    // reached.
    const bool halve = oneParity && std::llabs(delta) > 1;
    if (halve)
        delta /= 2;
    const int64_t step = Step(fraction, start, end, delta) * (halve ? 2 : 1);
    const int64_t value = format.m_nFirst + step;
    // On a bound its own text is returned, which keeps its spelling; only numbers in between are
    // put together.
    if (step == 0)
        out = firstText;
    else if (value == format.m_nLast)
        out = GetLastNumberConv();
    else
    {
        // For 12/1 to 12/9 with one parity, delta 8 is halved to 4, which makes 5 slots; halfway
        // along 0 to 1 the step is 2 times 2, and the value 5 gives "12/5".
        std::u32string text = format.m_prefix;
        if (format.m_bLetterRange)
            text += static_cast<char32_t>(value);
        else
            text += Code(Root::CString(std::to_string(value)));
        out = Text(text + format.m_suffix);
    }
    return true;
}

bool GetRoadAddressAt(const AddressIntervals& intervals, float fraction, std::shared_ptr<AddressInterval>& left,
                      std::shared_ptr<AddressInterval>& right)
{
    left.reset();
    right.reset();
    float endLeft = 1.0f;
    float endRight = 1.0f;
    // On each side this keeps the last start at or before the fraction and the nearest start
    // beyond it, so the list need not be sorted. With starts 0, 0.4 and 0.7 and a fraction of 0.5,
    // the interval at 0.4 is chosen and ends at 0.7. Of equal starts the later in the list wins.
    for (const std::shared_ptr<AddressInterval>& interval : intervals)
    {
        const bool onLeft = interval->GetRoadSide() == MapReader::CAddress::Left;
        std::shared_ptr<AddressInterval>& choice = onLeft ? left : right;
        float& end = onLeft ? endLeft : endRight;
        const float start = interval->StartFraction();
        if (fraction < start)
            end = std::min(end, start);
        else if (!choice || start >= choice->StartFraction())
            choice = interval;
    }
    // The end is written to the shared interval itself once all starts are seen, so a call with
    // another fraction can change it. Call GetNumberAt after this, with the same fraction.
    if (left)
        left->SetEndFraction(endLeft);
    if (right)
        right->SetEndFraction(endRight);
    // False when no interval on either side starts at or before the fraction.
    return left || right;
}
}  // namespace Search
