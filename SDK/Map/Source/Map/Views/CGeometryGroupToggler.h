#pragma once

#include "Map/Source/Map/Groups/MapLayerKinds.h"

#include <unordered_map>

namespace Root
{
class CClassInfo;
}  // namespace Root

namespace Map
{
// What a layer kind is wanted as: switched on, and followed by the data tracker. A new entry holds false, false.
struct ToggleData
{
    bool m_bEnabled = false;
    bool m_bTracking = false;
};

// The layer kinds of the map views: class-wide, the class each kind was made of (the first record stays, shared by
// every view); per view, the wanted state of each kind, which the view's frame applies to its layers at its start.
//
//   Map::CGeometryGroupToggler::Register(Map::EGeometryGroup::Roads, &Map::CRoadsGroup::m_ClassInfo);
//   toggler.Toggle(Map::EGeometryGroup::Roads, false);   // the roads layer is off from the next frame
//
// Engine thread only.
class CGeometryGroupToggler
{
public:
    using State = std::unordered_map<EGeometryGroup, ToggleData>;

    static void Register(EGeometryGroup group, const Root::CClassInfo* classInfo);
    // Null when none is recorded.
    static const Root::CClassInfo* GetGroupClassInfo(EGeometryGroup group);
    // The kind recorded with exactly that class; 0 when none.
    static EGeometryGroup GetGroupByClassInfo(const Root::CClassInfo* classInfo);

    void Toggle(EGeometryGroup group, bool enable) { m_State[group].m_bEnabled = enable; }
    void ToggleTracking(EGeometryGroup group, bool track) { m_State[group].m_bTracking = track; }
    // Callers may change its entries.
    State& GetState() { return m_State; }

private:
    State m_State;
};
}  // namespace Map
