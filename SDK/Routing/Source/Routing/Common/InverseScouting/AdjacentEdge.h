#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <cstdint>

namespace RouteCompute
{
// What the backward search knows of the junction where it met a road, beside the road itself.
struct AdjacentEdgeContext
{
    AdjacentEdgeContext() = default;
    explicit AdjacentEdgeContext(uint16_t nodeFlags) : m_wNodeFlags(nodeFlags) {}

    uint32_t m_nProhibitedOffset = CGraphElement::kNoOffset;  // the junction's prohibited-manoeuvre record
    uint16_t m_wNodeFlags = 0;                                // of the entry the junction was reached by
    // Walked against traffic: positive is open towards the junction (driven into it), negative away from it.
    bool m_bPositiveDirection = false;
    bool m_bNegativeDirection = false;
    bool m_bJunctionOfMoreThanTwo = false;
};

// A road at a junction of the backward search: driven into the junction, then onto the entry expanded there.
struct AdjacentEdge
{
    AdjacentEdge(const CGraphElement& element, const AdjacentEdgeContext& context)
        : m_element(element), m_context(context)
    {
    }

    CGraphElement m_element;
    AdjacentEdgeContext m_context;
};
}  // namespace RouteCompute
