#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/SpeedProfiles/SpeedProfileCurve.h"
#include "MapReader/Source/MapReader/SpeedProfiles/SpeedProfileCurvesCache.h"
#include "MapReader/Source/MapReader/SpeedProfiles/SpeedProfileElement.h"

#include <units.h>

#include <optional>
#include <vector>

namespace Library
{
class CFile;
}  // namespace Library

namespace MapReader
{
class IMapServices;

// The speed to expect on a road at a time of day, from the road's speed profile in the map's ".spg" file:
//
//   0   8 bytes        not read
//   8   u16 N          number of curves
//   10  N × 100 bytes  the curves (SpeedProfileCurve), curve index 0 first
//   elsewhere          16-byte elements (SpeedProfileElement) at the offsets that roads refer to
//
// A road refers to its element by r > 0; callers pass r − 1, the element lies at offset r. The map's curves are
// read once into the services' SpeedProfileCurvesCache; a profile type the map has no curve for takes the
// built-in default curves.
//
//   SpeedProfileElement element;
//   const float speed = SpeedProfileReader::GetProfiledSpeed(services, iso, index, now, units::time::minute_t(60),
//   element); if (speed >= 0) Use(speed, element.GetFreeFlow());
class SpeedProfileReader
{
public:
    // In the unit of the free-flow speed; −1 when the element or the map's curves cannot be read (no map of iso
    // loaded in the services, no speed-profile file, a failed or short read). time: seconds since 2001-01-01 00:00 (a
    // Monday), in the road's local time once offset is added; the weekday and time of day come from that sum.
    static float GetProfiledSpeed(IMapServices& services, const Library::CIso& iso, int position, int time,
                                  units::time::minute_t offset, SpeedProfileElement& element);
};

namespace SpeedProfileDetail
{
// The element at position + 1; false for a position outside the file or a failed or short read.
bool ReadSpeedProfileElement(Library::CFile& file, int position, SpeedProfileElement& element);
// The curve table; throws Library::CFile::read_error for a failed or short read.
std::vector<SpeedProfileCurve> ReadCurves(Library::CFile& file);
// Where time + offset falls for element: its profile type for that weekday, the quarter hour (0..95) and the five
// minutes (0..287) of the day.
struct ProfileSlot
{
    uint16_t type = 0;
    int quarter = 0;
    int fiveMinutes = 0;
};
ProfileSlot SlotOf(const SpeedProfileElement& element, int time, units::time::minute_t offset);
// The free-flow speed of element times the map curve's share, else the default curve's, at slot.
float SpeedAt(const SpeedProfileElement& element, const ProfileSlot& slot, std::optional<uint8_t> mapShare);
// The expected speed of element at time + offset, with the map's cached curves or the default ones.
float GetProfiledSpeed(const SpeedProfileCurvesCache& cache, const SpeedProfileMapKey& key,
                       const SpeedProfileElement& element, int time, units::time::minute_t offset);
}  // namespace SpeedProfileDetail
}  // namespace MapReader
