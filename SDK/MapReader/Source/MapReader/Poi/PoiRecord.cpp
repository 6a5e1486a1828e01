/*
 * Decodes a 26-byte POI record from a stream, works out the two points it stands for and can wrap
 * it as a POI in a one-element list.
 */
#include "MapReader/Source/MapReader/Poi/PoiRecord.h"

#include "MapReader/Source/MapReader/Poi/PoiList.h"

namespace MapReader
{
namespace
{
int32_t WrappingSum(int32_t value, int32_t delta)
{
    // Signed overflow is undefined, so the sum is formed unsigned: 2147483647 + 1 gives
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(delta));
}
}  // namespace

TPoiRecord ReadPoiRecord(Library::IStream<unsigned char>& stream)
{
    TPoiRecord record;
    // The reads follow the stored field order, as each one advances the stream.
    record.category = static_cast<EPoiType>(stream.Read<uint16_t>());
    record.brandNameOffset = stream.Read<int32_t>();
    record.nameOffset = stream.Read<int32_t>();
    record.detailOffset = stream.Read<int32_t>();
    record.x = stream.Read<int32_t>();
    record.y = stream.Read<int32_t>();
    record.dx = stream.Read<int16_t>();
    record.dy = stream.Read<int16_t>();
    return record;
}

TPoiPlaces PoiPlacesOf(const TPoiRecord& record, bool entryPointAsMainPosition)
{
    const Library::LONGPOSITION stored(record.x, record.y);
    // With x 1000 and dx 30, this yields position 1030 and entry point 1000; otherwise position
    // 1000 and entry point 970.
    if (entryPointAsMainPosition)
        return {Library::LONGPOSITION(WrappingSum(record.x, record.dx), WrappingSum(record.y, record.dy)), stored};
    return {stored, Library::LONGPOSITION(WrappingSum(record.x, -record.dx), WrappingSum(record.y, -record.dy))};
}

IPoi::Ptr MakePoi(const MapServicesPtr& services, const TPoiRecord& record, short providerId, int32_t offset,
                  int32_t multilangTableOffset, const Library::CIso& iso, bool entryPointAsMainPosition,
                  bool deprecated)
{
    return MakeSharedPoi(TPoiSource{services, iso, multilangTableOffset, providerId, deprecated}, record, offset,
                         entryPointAsMainPosition);
}
}  // namespace MapReader
