#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/SpeedProfiles/SpeedProfileCurve.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace MapReader
{
// The map whose curves are cached: a map loaded again in another version has other curves.
struct SpeedProfileMapKey
{
    Library::CIso iso;
    uint32_t mapVersion = 0;

    bool operator==(const SpeedProfileMapKey& other) const = default;
};

// The speed-profile curves of the loaded maps, in each map's curve-index order; a curve that several maps hold
// is stored once. Owned by the map manager, which drops a map's curves when the map is unloaded. Only a whole
// read of a map's curve table is kept: a failed one is tried again by the next reader.
//
//   cache.TryUpdateSpeedProfileCache(key, [&] { return ReadCurves(file); });
//   if (auto curve = cache.Get(key, profileType)) share = curve->m_values[slot];
class SpeedProfileCurvesCache
{
public:
    // The map's curves; throws when they cannot be read whole.
    using CurveLoader = std::function<std::vector<SpeedProfileCurve>()>;

    SpeedProfileCurvesCache() = default;
    SpeedProfileCurvesCache(const SpeedProfileCurvesCache&) = delete;
    SpeedProfileCurvesCache& operator=(const SpeedProfileCurvesCache&) = delete;
    ~SpeedProfileCurvesCache() { Release(); }

    bool IsLoaded(const SpeedProfileMapKey& key) const;
    // Loads and keeps the map's curves unless present. The loader runs outside the lock; an exception from it
    // keeps nothing and reaches the caller.
    void TryUpdateSpeedProfileCache(const SpeedProfileMapKey& key, const CurveLoader& loader);
    // Null when the map has no cached curves or index is not below its curve count. The curve stays valid while
    // held, also after its map has been dropped.
    std::shared_ptr<const SpeedProfileCurve> Get(const SpeedProfileMapKey& key, uint16_t index) const;

    struct ShareLookup
    {
        bool mapCached = false;
        std::optional<uint8_t> share;  // none when the map has no curve of that index
    };
    // The share of curve index in quarter-hour slot (below 96), in one look under the lock: the route search asks
    // for every element it expands.
    ShareLookup FindShare(const SpeedProfileMapKey& key, uint16_t index, int slot) const;
    // Forgets the curves of every version of the map; curves that no other map holds are freed.
    void Drop(const Library::CIso& iso);
    void Release();

    // DefaultSpeedCurves::Value; type below 98, slot below 288.
    static uint16_t GetDefaultCurveValue(int type, int slot);

private:
    using CurvePtr = std::shared_ptr<const SpeedProfileCurve>;

    struct KeyHash
    {
        size_t operator()(const SpeedProfileMapKey& key) const noexcept
        {
            return (static_cast<size_t>(key.iso.GetPacked()) << 32) ^ key.mapVersion;
        }
    };
    // The file's key is the curve's hash; equal curves are equal whole records.
    struct CurveHash
    {
        size_t operator()(const CurvePtr& curve) const noexcept { return curve->m_dwKey; }
    };
    struct CurveEqual
    {
        bool operator()(const CurvePtr& a, const CurvePtr& b) const noexcept { return *a == *b; }
    };

    // The exclusive lock is held.
    void Insert(const SpeedProfileMapKey& key, const std::vector<SpeedProfileCurve>& curves);
    void FreeUnusedCurves();

    std::unordered_set<CurvePtr, CurveHash, CurveEqual> m_curves;
    std::unordered_map<SpeedProfileMapKey, std::vector<CurvePtr>, KeyHash> m_mapCurves;
    mutable std::shared_timed_mutex m_lock;
};
}  // namespace MapReader
