#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstdint>
#include <vector>

namespace MapReader
{
// One road of a junction after the facade's filters: usable or not, and which ways it is open.
struct GraphElmentWithDir
{
    bool m_bValid = false;
    CGraphElement m_graphElement;
    uint32_t m_nDirection = 0;  // 1 along, 2 against, 3 both, 4 closed; 0 when not usable
};

// Whether a road with these flags passes a direction mode (0 any, 1 open along, 2 open against, 3 open some way,
// 4 closed); a mode above 4 throws std::logic_error "Unhandled enum type".
bool PassesDirectionMode(int32_t mode, bool forward, bool backward);
// 1 along only, 2 against only, 3 both, 4 neither.
uint32_t DirectionCode(bool forward, bool backward);
// Whether a manoeuvre list (runs of road ids, each closed by an empty id) forbids entering from the road: the road
// stands alone, between empty ids or the list's ends.
bool ForbidsEnteringFrom(const std::vector<CObjectId>& manoeuvres, const CObjectId& from);
}  // namespace MapReader
