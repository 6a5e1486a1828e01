#pragma once

#include "Map/Source/Map/Groups/MapLayerKinds.h"

#include <cstdint>

namespace Map
{
// A layer's data state for the view's data tracker: the resources it needed in this frame and how many of them are
// not ready, counted while it updates, and the state they give (a frame that counted nothing keeps the state).
//
//   state.ResetResourceCounters();          // the view, before the layers update
//   state.AddResource(/*pending=*/true);    // the layer, for each cell it needs
//   const bool changed = state.Update();    // the tracker, after the update
struct GroupDataState
{
    void ResetResourceCounters()
    {
        m_nResourceCount = 0;
        m_nPendingCount = 0;
    }
    void AddResource(bool pending)
    {
        ++m_nResourceCount;
        if (pending)
            ++m_nPendingCount;
    }
    // Whether the state changed.
    bool Update();

    uint32_t m_nResourceCount = 0;
    uint32_t m_nPendingCount = 0;
    EDataState m_ePreviousState = EDataState::Nothing;
    EDataState m_eCurrentState = EDataState::Nothing;
};
}  // namespace Map
