/*
 * Keeps the curves of loaded maps in memory and shares those that the set m_curves regards as
 * equal. m_mapCurves holds a list of pointers for each map key, and Insert takes each pointer from
 * the set. Lookups hold the shared lock, changes the exclusive one. Insert and FreeUnusedCurves do
 * not lock and rely on their caller holding the exclusive lock.
 */
#include "MapReader/Source/MapReader/SpeedProfiles/SpeedProfileCurvesCache.h"

#include "MapReader/Source/MapReader/SpeedProfiles/DefaultSpeedCurves.h"

#include <mutex>

namespace MapReader
{
bool SpeedProfileCurvesCache::IsLoaded(const SpeedProfileMapKey& key) const
{
    const std::shared_lock<std::shared_timed_mutex> lock(m_lock);
    return m_mapCurves.count(key) != 0;
}

// A loader that returns no curves still enters the map, with an empty list, so it is not asked
// again until the map is dropped. One that throws leaves the cache as it was.
void SpeedProfileCurvesCache::TryUpdateSpeedProfileCache(const SpeedProfileMapKey& key, const CurveLoader& loader)
{
    if (IsLoaded(key))
        return;
    // Read without the lock, so that readers of other maps do not wait for the file; a second reader of the same
    // map may read it too, and the first to finish is kept.
    const std::vector<SpeedProfileCurve> curves = loader();
    const std::unique_lock<std::shared_timed_mutex> lock(m_lock);
    // Asked again because another thread may have inserted the map since the first check; a second
    // Insert would append the curves to the same list.
    if (m_mapCurves.count(key) == 0)
        Insert(key, curves);
}

std::shared_ptr<const SpeedProfileCurve> SpeedProfileCurvesCache::Get(const SpeedProfileMapKey& key,
                                                                      uint16_t index) const
{
    const std::shared_lock<std::shared_timed_mutex> lock(m_lock);
    const auto found = m_mapCurves.find(key);
    if (found == m_mapCurves.end() || index >= found->second.size())
        return nullptr;
    // The returned pointer keeps the curve alive even after Drop or Release.
    return found->second[index];
}

SpeedProfileCurvesCache::ShareLookup SpeedProfileCurvesCache::FindShare(const SpeedProfileMapKey& key,
                                                                       uint16_t index, int slot) const
{
    const std::shared_lock<std::shared_timed_mutex> lock(m_lock);
    const auto found = m_mapCurves.find(key);
    // Tells a map that is not loaded from a loaded one without a curve of that index, both under
    // one lock, so that no Drop can come between the two answers.
    if (found == m_mapCurves.end())
        return {};
    if (index >= found->second.size())
        return {true, std::nullopt};
    // at() throws std::out_of_range for a slot outside 0 to 95; a negative one becomes a huge
    // index and throws too.
    return {true, found->second[index]->m_values.at(static_cast<size_t>(slot))};
}

void SpeedProfileCurvesCache::Drop(const Library::CIso& iso)
{
    const std::unique_lock<std::shared_timed_mutex> lock(m_lock);
    // The lists must go first, as their pointers keep the use counts above 1.
    std::erase_if(m_mapCurves, [&iso](const auto& entry) { return entry.first.iso == iso; });
    FreeUnusedCurves();
}

void SpeedProfileCurvesCache::Release()
{
    const std::unique_lock<std::shared_timed_mutex> lock(m_lock);
    m_mapCurves.clear();
    m_curves.clear();
}

uint16_t SpeedProfileCurvesCache::GetDefaultCurveValue(int type, int slot)
{
    return DefaultSpeedCurves::Value(type, slot);
}

void SpeedProfileCurvesCache::Insert(const SpeedProfileMapKey& key, const std::vector<SpeedProfileCurve>& curves)
{
    std::vector<CurvePtr>& list = m_mapCurves[key];
    list.reserve(curves.size());
    for (const SpeedProfileCurve& curve : curves)
    {
        CurvePtr stored = std::make_shared<const SpeedProfileCurve>(curve);
        // insert returns the element already in the set when there is an equal one, and the new
        // copy is then freed. The list still gets an entry for each curve, so an index stays the
        // curve's position in the loaded vector.
        list.push_back(*m_curves.insert(std::move(stored)).first);
    }
}

void SpeedProfileCurvesCache::FreeUnusedCurves()
{
    // Held only by the set (a reader may still hold one: it goes at a later drop).
    std::erase_if(m_curves, [](const CurvePtr& curve) { return curve.use_count() == 1; });
}
}  // namespace MapReader
