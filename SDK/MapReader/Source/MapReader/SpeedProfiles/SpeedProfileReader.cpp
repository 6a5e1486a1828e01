/*
 * Works out the speed to expect on a road at a given moment: the road's element gives the
 * free-flow speed and a curve index for the weekday, and the curve gives the part of that speed to
 * apply. GetProfiledSpeed reads the element from the map's file, lets SlotOf place the time in the
 * week and asks the cache for the share. When the map is not cached yet, it has the curve table
 * read and asks again. SpeedAt does the final multiplication and chooses between map curve,
 * default curve and plain free flow.
 */
#include "MapReader/Source/MapReader/SpeedProfiles/SpeedProfileReader.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/SpeedProfiles/DefaultSpeedCurves.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace MapReader
{
namespace
{
constexpr float kUnreadable = -1.0f;
constexpr uint32_t kCurveCountAt = 8;
constexpr int64_t kSecondsPerDay = 86400;

// Reads size bytes at offset whole.
bool ReadWhole(Library::CFile& file, int64_t offset, void* buffer, uint32_t size)
{
    // Seek takes an int, so a larger offset would be cut by the cast and land elsewhere in the
    // file.
    if (offset < 0 || offset > INT_MAX)
        return false;
    unsigned int got = 0;
    file.Seek(static_cast<int>(offset), Library::CFile::ESeekMode::Begin);
    // A read that succeeds but stops at the end of the file is a failure too, since the rest of
    // the buffer would keep its old content.
    return file.Read(buffer, size, &got).IsSuccess() && got == size;
}

// The offset in whole seconds, truncated toward zero; an offset beyond a year counts as none.
int64_t OffsetSeconds(units::time::minute_t offset)
{
    const double seconds = std::trunc(offset.value() * 60.0);
    // The comparison is false for NaN as well, so the cast only sees values that fit.
    return std::fabs(seconds) <= 366.0 * kSecondsPerDay ? static_cast<int64_t>(seconds) : 0;
}

int64_t FloorDivide(int64_t value, int64_t divisor)
{
    // C++ division truncates toward zero: -1 / 86400 is 0, and as 0 * 86400 lies above -1 the
    // result is lowered to -1, the day before day 0.
    const int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}
}  // namespace

float SpeedProfileReader::GetProfiledSpeed(IMapServices& services, const Library::CIso& iso, int position, int time,
                                           units::time::minute_t offset, SpeedProfileElement& element)
{
    // The local pointers hold the map, and with it the header, and the file until the speed has
    // been worked out.
    const std::shared_ptr<const CMMFMap> map = services.FindMap(iso);
    const MAPHEADER* header = map ? map->GetMapHeader() : nullptr;
    const std::shared_ptr<Library::CFile> file = header ? map->GetFileHandle(MfpSpeedProfileGraphFile) : nullptr;
    if (!file)
        return kUnreadable;
    if (!SpeedProfileDetail::ReadSpeedProfileElement(*file, position, element))
        return kUnreadable;
    const SpeedProfileMapKey key{iso, header->m_dwVersion};
    SpeedProfileCurvesCache& cache = services.GetSpeedProfileCache();
    const SpeedProfileDetail::ProfileSlot slot = SpeedProfileDetail::SlotOf(element, time, offset);
    SpeedProfileCurvesCache::ShareLookup found = cache.FindShare(key, slot.type, slot.quarter);
    // An uncached map and a cached map without this curve both give no share; only the first is a
    // reason to read the table.
    if (!found.mapCached)
    {
        try
        {
            cache.TryUpdateSpeedProfileCache(key, [&file] { return SpeedProfileDetail::ReadCurves(*file); });
        }
        catch (const Library::CFile::read_error&)
        {
            return kUnreadable;
        }
        found = cache.FindShare(key, slot.type, slot.quarter);
    }
    return SpeedProfileDetail::SpeedAt(element, slot, found.share);
}

namespace SpeedProfileDetail
{
bool ReadSpeedProfileElement(Library::CFile& file, int position, SpeedProfileElement& element)
{
    // The position is widened before 1 is added, so INT_MAX does not overflow and ReadWhole
    // refuses it.
    return position >= 0 && ReadWhole(file, int64_t{position} + 1, &element, sizeof(element));
}

std::vector<SpeedProfileCurve> ReadCurves(Library::CFile& file)
{
    uint16_t count = 0;
    if (!ReadWhole(file, kCurveCountAt, &count, sizeof(count)))
        throw Library::CFile::read_error();
    std::vector<SpeedProfileCurve> curves(count);
    // With at most 65535 curves of 100 bytes the size stays below 6.6 million.
    const uint32_t bytes = uint32_t{count} * sizeof(SpeedProfileCurve);
    if (count != 0 && !ReadWhole(file, kCurveCountAt + sizeof(count), curves.data(), bytes))
        throw Library::CFile::read_error();
    return curves;
}

ProfileSlot SlotOf(const SpeedProfileElement& element, int time, units::time::minute_t offset)
{
    // Day 0, 2001-01-01, was a Monday. Days before it count down, so that the weekday and slot stay in range.
    const int64_t t = int64_t{time} + OffsetSeconds(offset);
    const int64_t day = FloorDivide(t, kSecondsPerDay);
    const int64_t secondOfDay = t - day * kSecondsPerDay;
    // Adding 1 turns Monday-based days into Sunday-based ones, and adding 7 lifts a negative
    // remainder: day 0 gives 1, Monday, and day -1 gives (-1 + 7 + 1) % 7 = 0, Sunday.
    const auto weekDay = static_cast<SpeedProfileWeekDay>((day % 7 + 7 + 1) % 7);
    const int minute = static_cast<int>(secondOfDay / 60 % 60);
    const int hour = static_cast<int>(secondOfDay / 3600);
    // At 08:20 the quarter is 20 / 15 + 4 * 8 = 33 and the five-minute slot is 20 / 5 + 12 * 8 =
    // 100.
    return {element.GetProfileType(weekDay), minute / 15 + 4 * hour, minute / 5 + 12 * hour};
}

float SpeedAt(const SpeedProfileElement& element, const ProfileSlot& slot, std::optional<uint8_t> mapShare)
{
    const float freeFlow = element.GetFreeFlow();
    // Map curves hold per cent, default curves per thousand: a free flow of 80 gives 60 for a map
    // share of 75 or a default value of 750.
    if (mapShare)
        return freeFlow * (static_cast<float>(*mapShare) * 0.01f);
    // The default table has no row for such a type, so the free-flow speed stands unreduced.
    if (slot.type >= DefaultSpeedCurves::kTypes)
        return freeFlow;
    return freeFlow * (static_cast<float>(DefaultSpeedCurves::Value(slot.type, slot.fiveMinutes)) * 0.001f);
}

float GetProfiledSpeed(const SpeedProfileCurvesCache& cache, const SpeedProfileMapKey& key,
                       const SpeedProfileElement& element, int time, units::time::minute_t offset)
{
    const ProfileSlot slot = SlotOf(element, time, offset);
    // Nothing is loaded here: a map that is not cached is treated like one without the curve.
    return SpeedAt(element, slot, cache.FindShare(key, slot.type, slot.quarter).share);
}
}  // namespace SpeedProfileDetail
}  // namespace MapReader
