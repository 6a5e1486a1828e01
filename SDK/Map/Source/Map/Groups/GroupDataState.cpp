/*
 * Turns one frame's two counters into a data state and tells whether it differs from the last one;
 * a single pending resource is enough for Loading.
 */
#include "Map/Source/Map/Groups/GroupDataState.h"

namespace Map
{
bool GroupDataState::Update()
{
    // Copied before the early return too, so a frame that counted nothing reports no change and
    // leaves both states equal.
    m_ePreviousState = m_eCurrentState;
    EDataState state = EDataState::Nothing;
    if (m_nPendingCount > 0)
        state = EDataState::Loading;
    else if (m_nResourceCount > 0)
        state = EDataState::Loaded;
    else
        return false;
    m_eCurrentState = state;
    return m_eCurrentState != m_ePreviousState;
}
}  // namespace Map
