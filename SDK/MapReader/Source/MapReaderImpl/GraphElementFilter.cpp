/*
 * Holds the plain rules that decide whether a road of a junction may be used: its open directions
 * against the requested mode, and the manoeuvres that forbid entering it.
 */
#include "MapReader/Source/MapReaderImpl/GraphElementFilter.h"

#include <stdexcept>

namespace MapReader
{
bool PassesDirectionMode(int32_t mode, bool forward, bool backward)
{
    switch (mode)
    {
    case 0:
        return true;
    case 1:
        return forward;
    case 2:
        return backward;
    case 3:
        return forward || backward;
    case 4:
        return !forward && !backward;
    default:
        throw std::logic_error("Unhandled enum type");
    }
}

uint32_t DirectionCode(bool forward, bool backward)
{
    // Tested first, or a road open both ways would be taken for code 1.
    if (forward && backward)
        return 3;
    if (forward)
        return 1;
    return backward ? 2 : 4;
}

bool ForbidsEnteringFrom(const std::vector<CObjectId>& manoeuvres, const CObjectId& from)
{
    const auto isSeparator = [](const CObjectId& id) { return !id.IsValid() || id.IsEmpty(); };
    for (size_t i = 0; i < manoeuvres.size(); ++i)
    {
        const bool aloneBefore = i == 0 || isSeparator(manoeuvres[i - 1]);
        const bool aloneAfter = i + 1 == manoeuvres.size() || isSeparator(manoeuvres[i + 1]);
        // In the list A, empty, B, C, empty the road A is forbidden, but B and C are not, as each
        // has the other for a neighbour.
        if (manoeuvres[i] == from && aloneBefore && aloneAfter)
            return true;
    }
    return false;
}
}  // namespace MapReader
