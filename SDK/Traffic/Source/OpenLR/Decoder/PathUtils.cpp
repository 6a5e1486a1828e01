/*
 * Turns the backward links left by a route search into a path in driving order, and measures such
 * paths or checks that their lines join.
 */
#include "Traffic/Source/OpenLR/Decoder/PathUtils.h"

#include <algorithm>
#include <unordered_set>

namespace OpenLR::CPathUtils
{
Path ConstructPath(const CLineLinkedListElement* element)
{
    if (!element)
        return {};
    Path path{element->GetLine()};
    std::unordered_set<MapReader::CObjectId> seen{element->GetLine()->GetID()};
    for (const CLineLinkedListElement* previous = element->GetPrevious(); previous;
         previous = previous->GetPrevious())
    {
        // The walk goes from the end to the start. A repeated id stops it, and without this test
        // looping links would never end.
        if (!seen.insert(previous->GetLine()->GetID()).second)
            return {};
        path.push_back(previous->GetLine());
    }
    std::reverse(path.begin(), path.end());
    return path;
}

double GetLength(const Path& path, const CAbstractOpenLRLine& from, const CAbstractOpenLRLine& to)
{
    // An empty path gives 0, not the -1 of a missing line.
    if (path.empty())
        return 0.0;
    double length = 0;
    bool counting = false;
    for (const CAbstractOpenLRLine::Ptr& line : path)
    {
        // Once from is met, counting stays on: for lines of 100, 50 and 80 m, second to third
        // gives 130.
        counting = counting || line->GetID() == from.GetID();
        if (!counting)
            continue;
        length += line->GetLineLength();
        if (line->GetID() == to.GetID())
            return length;
    }
    return -1.0;
}

double GetLength(const Path& path)
{
    // A plain sum: a path that comes back onto its last line would end the stretch form early.
    double length = 0;
    for (const CAbstractOpenLRLine::Ptr& line : path)
        length += line->GetLineLength();
    return length;
}

bool CheckPathConnection(const Path& path)
{
    // Paths of no line or one line count as connected.
    for (size_t i = 1; i < path.size(); ++i)
    {
        if (path[i - 1]->GetEndNode() != path[i]->GetStartNode())
            return false;
    }
    return true;
}
}  // namespace OpenLR::CPathUtils
