/*
 * Parses a visibility text into inclusive level ranges and tests levels against them. The text is
 * split at commas, each piece at "-", and Level turns each part into a number or into the open end
 * its caller passes. One bad piece refuses the whole text.
 */
#include "MapReader/Source/MapReader/CustomContent/Internal/VisibilityRanges.h"

#include "Root/Source/String/CStringConversion.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace MapReader::CustomSparsePoi
{
namespace
{
// The ends an open range stands for: below the most detailed level, beyond the least.
constexpr int kOpenLo = 0;
constexpr int kOpenHi = 4;

// Every piece between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;)
    {
        const size_t end = text.find(separator, start);
        // For the last piece end is npos, and substr cuts the oversized length to what is left.
        // "1," therefore gives "1" and an empty piece.
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

std::optional<int> Level(std::string_view part, int open)
{
    if (part.empty())
        return open;
    bool ok = false;
    const int level = Root::CStringConversion::ToInt(Root::CString(std::string(part)), &ok);
    return ok ? std::optional<int>(level) : std::nullopt;
}

std::optional<CVisibilityRanges::Range> ParseRange(std::string_view piece)
{
    const std::vector<std::string_view> parts = Split(piece, '-');
    // The empty piece needs its own test: it splits into one empty part, which Level would read as
    // level 0. A lone "-" has two empty parts and passes as 0 to 4.
    if (piece.empty() || parts.size() > 2)
        return std::nullopt;
    if (parts.size() == 1)
    {
        const std::optional<int> level = Level(parts[0], kOpenLo);
        return level ? std::optional<CVisibilityRanges::Range>({*level, *level}) : std::nullopt;
    }
    const std::optional<int> lo = Level(parts[0], kOpenLo);
    const std::optional<int> hi = Level(parts[1], kOpenHi);
    return lo && hi ? std::optional<CVisibilityRanges::Range>({*lo, *hi}) : std::nullopt;
}
}  // namespace

bool CVisibilityRanges::Contains(int level) const
{
    // One matching range is enough, so ranges may overlap and stand in any order.
    return m_ranges.empty() ||
           std::any_of(m_ranges.begin(), m_ranges.end(),
                       [level](const Range& range) { return range.lo <= level && level <= range.hi; });
}

std::optional<CVisibilityRanges> ParseVisibility(const Root::CString& text)
{
    if (text.IsEmpty())
        return CVisibilityRanges();
    std::vector<CVisibilityRanges::Range> ranges;
    // The pieces are views into the buffer of text, which the caller keeps alive during the call.
    for (const std::string_view piece : Split(text.GetBuffer(), ','))
    {
        const std::optional<CVisibilityRanges::Range> range = ParseRange(piece);
        if (!range)
            return std::nullopt;
        ranges.push_back(*range);
    }
    return CVisibilityRanges(std::move(ranges));
}
}  // namespace MapReader::CustomSparsePoi
