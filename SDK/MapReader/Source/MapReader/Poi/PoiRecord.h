#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/File/IStream.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"
#include "MapReader/Source/MapReader/Poi/Poi.h"
#include "MapReader/Source/PoiTypes.h"

#include <cstdint>

namespace MapReader
{
// One POI record of a POI tree file, 26 bytes, little-endian:
//
//   0   u16  category (EPoiType)
//   2   i32  brand name offset (-1: none)
//   6   i32  name offset (-1: none)
//   10  i32  detail offset (0 or -1: none)
//   14  i32  x, 18 i32 y: the stored point, 1e-5 degree
//   22  i16  dx, 24 i16 dy: position minus entry point
struct TPoiRecord
{
    static constexpr uint32_t kSize = 26;

    EPoiType category = EPoiType::Unknown;
    int32_t brandNameOffset = -1;
    int32_t nameOffset = -1;
    int32_t detailOffset = 0;
    int32_t x = 0;
    int32_t y = 0;
    int16_t dx = 0;
    int16_t dy = 0;
};

// Throws the stream's out_of_range when fewer than 26 bytes remain.
TPoiRecord ReadPoiRecord(Library::IStream<unsigned char>& stream);

// Where the record puts a POI in its map, in wrapping 32-bit sums: the stored point is the position (entry point
// = stored point - delta), or, with entryPointAsMainPosition, the entry point (position = stored point + delta).
struct TPoiPlaces
{
    Library::LONGPOSITION position;
    Library::LONGPOSITION entryPoint;
};
TPoiPlaces PoiPlacesOf(const TPoiRecord& record, bool entryPointAsMainPosition);

// The map POI of a record (CPoi's record constructor) in a list of its own.
IPoi::Ptr MakePoi(const MapServicesPtr& services, const TPoiRecord& record, short providerId, int32_t offset,
                  int32_t multilangTableOffset, const Library::CIso& iso, bool entryPointAsMainPosition,
                  bool deprecated);
}  // namespace MapReader
