#pragma once

#include "Root/Source/String/CString.h"

#include <optional>
#include <vector>

namespace MapReader::CustomSparsePoi
{
// The levels of detail a custom POI shows at: ranges of levels, both ends inclusive. No range means every level.
//
//   ParseVisibility("0-1,3")->Contains(2);   // false
//   ParseVisibility("2-")->Contains(3);      // true: an open end is level 0 or 4
//   ParseVisibility("1-2-3");                // nullopt
class CVisibilityRanges
{
public:
    struct Range
    {
        int lo;
        int hi;
    };

    CVisibilityRanges() = default;
    explicit CVisibilityRanges(std::vector<Range> ranges) : m_ranges(std::move(ranges)) {}

    bool Contains(int level) const;

private:
    std::vector<Range> m_ranges;
};

// Ranges separated by ",", each "lo-hi" (either end may be left open) or a single level; levels are integers,
// decimal or "0x" hexadecimal. The empty text is every level. nullopt for any other text: an empty range, three
// parts, or a part that is no integer.
std::optional<CVisibilityRanges> ParseVisibility(const Root::CString& text);
}  // namespace MapReader::CustomSparsePoi
