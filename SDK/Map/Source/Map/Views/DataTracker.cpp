/*
 * Turns the resource counts of the registered layers into one loading state and two signals.
 * ResetFrameData starts a frame's count, the layers count during their update, and Evaluate then
 * reads the result, so the three must run in that order. The tracker points into the layers
 * without owning them: a group has to be unregistered before its layer is destroyed.
 */
#include "Map/Source/Map/Views/DataTracker.h"

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Map
{
namespace
{
// Gives the group's own entry or, when it has none, the position where inserting it keeps the list
// sorted; callers must compare the kind to tell the two apart.
auto PlaceOf(std::vector<std::pair<EGeometryGroup, GroupDataState*>>& groups, EGeometryGroup group)
{
    return std::lower_bound(groups.begin(), groups.end(), group,
                            [](const auto& entry, EGeometryGroup kind) { return entry.first < kind; });
}
}  // namespace

bool DataTracker::IsTracked(EGeometryGroup group) const
{
    return std::binary_search(m_vecGroups.begin(), m_vecGroups.end(),
                              std::pair<EGeometryGroup, GroupDataState*>{group, nullptr},
                              [](const auto& a, const auto& b) { return a.first < b.first; });
}

void DataTracker::RegisterGroup(const C3DMapView& view, EGeometryGroup group)
{
    const auto place = PlaceOf(m_vecGroups, group);
    if (place != m_vecGroups.end() && place->first == group)
        return;
    // An unknown kind, a view without such a layer and a layer of another type all leave this null
    // and end in the same error.
    C3DMapBaseGroup* layer = nullptr;
    if (const LayerKind* kind = FindLayerKind(group))
        layer = dynamic_cast<C3DMapBaseGroup*>(
            view.GetGeometryGroupByClass(Root::CRTTI::GetClassInfo(Root::CString(kind->m_szClassName))));
    if (layer == nullptr)
    {
        MORVA_LOG(Error) << "Failed to register group in data tracker!";
        return;
    }
    m_vecGroups.insert(place, {group, &layer->m_DataState});
}

void DataTracker::UnregisterGroup(EGeometryGroup group)
{
    const auto place = PlaceOf(m_vecGroups, group);
    if (place != m_vecGroups.end() && place->first == group)
        m_vecGroups.erase(place);
}

void DataTracker::ResetFrameData()
{
    for (const auto& [group, state] : m_vecGroups)
        state->ResetResourceCounters();
}

EDataState DataTracker::Evaluate()
{
    if (m_vecGroups.empty())
    {
        m_eState = EDataState::Loaded;
        return m_eState;
    }
    bool allLoaded = true;
    bool anyState = false;
    for (const auto& [group, state] : m_vecGroups)
    {
        // Taken before Update, so the test below uses the count the frame gathered, whatever
        // Update does to the record.
        const bool counted = state->m_nResourceCount > 0;
        // Slots run inside the loop over m_vecGroups, so they must not register or unregister
        // groups.
        if (state->Update())
            m_sigDataStateChanged.emit(group, state->m_eCurrentState);
        if (state->m_eCurrentState != EDataState::Nothing)
            anyState = true;
        // A layer that counted nothing cannot hold the map back: with counts 4 (Loaded) and 0
        // (Loading), allLoaded stays true.
        if (counted && state->m_eCurrentState != EDataState::Loaded)
            allLoaded = false;
    }
    if (anyState && allLoaded)
    {
        // Also when the first data counted was loaded at once, after frames that counted none: map ready is
        // announced once after every phase without it.
        if (!m_bReadyAnnounced)
            m_sigMapReady.emit();
        m_bReadyAnnounced = true;
        m_eState = EDataState::Loaded;
    }
    else
    {
        // Loaded is reached here when no layer has a state or a count; map ready is then not
        // announced.
        m_eState = allLoaded ? EDataState::Loaded : EDataState::Loading;
        if (!allLoaded)
            m_bReadyAnnounced = false;
    }
    return m_eState;
}
}  // namespace Map
