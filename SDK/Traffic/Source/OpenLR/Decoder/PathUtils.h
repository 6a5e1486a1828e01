#pragma once

#include "Traffic/Source/OpenLR/Map/OpenLRLine.h"

#include <vector>

namespace OpenLR
{
using Path = std::vector<CAbstractOpenLRLine::Ptr>;

// An element of a found path, linked to the one it was reached from.
class CLineLinkedListElement
{
public:
    virtual ~CLineLinkedListElement() = default;
    virtual CAbstractOpenLRLine::Ptr GetLine() const = 0;
    virtual const CLineLinkedListElement* GetPrevious() const = 0;  // null for the start
};

namespace CPathUtils
{
// The lines from the start to the element; empty when the links loop back to a line already on the path.
Path ConstructPath(const CLineLinkedListElement* element);
// Metres of the lines from the first line with from's id through the first later one with to's id, both whole; -1
// when either is missing (or to comes before from).
double GetLength(const Path& path, const CAbstractOpenLRLine& from, const CAbstractOpenLRLine& to);
// Metres of all lines; 0 for no lines.
double GetLength(const Path& path);
// Every line ends where the next starts.
bool CheckPathConnection(const Path& path);
}  // namespace CPathUtils
}  // namespace OpenLR
