#include "PAL/Filesystem/Internal/WildcardMatch.h"

namespace PAL::Filesystem
{
bool MatchesWildcard(std::string_view name, std::string_view pattern)
{
    constexpr size_t kNoStar = std::string_view::npos;
    size_t n = 0;
    size_t p = 0;
    // The last "*" seen and where its run would end: on a mismatch, that run takes one character more.
    size_t star = kNoStar;
    size_t starRunEnd = 0;
    while (n < name.size())
    {
        if (p < pattern.size() && pattern[p] == '*')
        {
            star = p++;
            starRunEnd = n;
        }
        else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n]))
        {
            ++n;
            ++p;
        }
        else if (star != kNoStar)
        {
            p = star + 1;
            n = ++starRunEnd;
        }
        else
        {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}
}  // namespace PAL::Filesystem
