#pragma once

#include "MapReader/Source/MapReader/Internal/TimeInterval.h"

#include <string>
#include <string_view>
#include <vector>

namespace MapReader::TimeDomain
{
// One bracketed term of a domain: its intervals; it holds when one of them does, or when it has none.
struct SIntervalGroup
{
    std::vector<SIntervalSpec> m_vecIntervals;
};

// A time domain as parsed: the offset in minutes written before the first "[", the groups in order, and the
// expression over them, for example "E((0)+(1))" for [(h8){h2}]+[(h20){h2}].
struct SParsedDomain
{
    double m_dOffsetMinutes = 0;
    std::vector<SIntervalGroup> m_vecGroups;
    std::string m_strExpression;
};

// Never fails: what it cannot read adds no interval (a term without a duration, an end or a known fuzzy name adds
// no group, yet its number stands in the expression).
SParsedDomain ParseDomain(std::string_view text);
}  // namespace MapReader::TimeDomain
