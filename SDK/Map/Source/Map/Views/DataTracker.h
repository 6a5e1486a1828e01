#pragma once

#include "Map/Source/Map/Groups/GroupDataState.h"

#include "PAL/System/Sigslot.h"

#include <utility>
#include <vector>

class C3DMapView;

namespace Map
{
// Whether the map data of the tracked layers of a view has finished loading: each frame it turns the layers'
// resource counts into their data states, reports each change, and announces map ready once per move into the loaded
// state (when every tracked layer that counted resources this frame is loaded, after some layer had a state): the
// first time, and again after every frame in which a layer was loading.
//
//   tracker.RegisterGroup(view, Map::EGeometryGroup::Roads);
//   tracker.ResetFrameData();     // before the layers update
//   tracker.Evaluate();           // after the engine's update
//
// The entries are kept sorted by kind and point at the layers' own records. Engine thread only.
class DataTracker
{
public:
    // Nothing when the kind is tracked already; an Error when the view has no layer of it.
    void RegisterGroup(const C3DMapView& view, EGeometryGroup group);
    void UnregisterGroup(EGeometryGroup group);
    void UnregisterAllGroups() { m_vecGroups.clear(); }
    void ResetFrameData();
    EDataState Evaluate();

    bool IsTracked(EGeometryGroup group) const;
    EDataState GetState() const { return m_eState; }
    const std::vector<std::pair<EGeometryGroup, GroupDataState*>>& Groups() const { return m_vecGroups; }

    sigslot::signal<EGeometryGroup, EDataState> m_sigDataStateChanged;
    sigslot::signal<> m_sigMapReady;

private:
    std::vector<std::pair<EGeometryGroup, GroupDataState*>> m_vecGroups;
    EDataState m_eState = EDataState::Nothing;
    // Map ready was announced since the last frame in which a tracked layer was loading.
    bool m_bReadyAnnounced = false;
};
}  // namespace Map
