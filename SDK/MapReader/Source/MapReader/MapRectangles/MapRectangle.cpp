/*
 * Compares selected rectangles field by field and cuts single element slots out of a header that
 * was read, so a slot can be used without its handle.
 */
#include "MapReader/Source/MapReader/MapRectangles/MapRectangle.h"

bool AreaRectangle::operator==(const AreaRectangle& other) const
{
    return m_iso == other.m_iso && m_nIndex == other.m_nIndex && m_dwOffset == other.m_dwOffset
        && m_rect == other.m_rect && m_byTimeZoneFlag == other.m_byTimeZoneFlag;
}

bool MapRectangle::operator==(const MapRectangle& other) const
{
    return AreaRectangle::operator==(other) && m_tileIso == other.m_tileIso
        && m_nCityNameOffset == other.m_nCityNameOffset && m_nBuiltUpAreaNameOffset == other.m_nBuiltUpAreaNameOffset;
}

MapRectangleRecord::MapRectangleRecord(const MapRectangleHandle& handle, int elementId)
    : MapRectangle(handle)
{
    // Must precede the cast to uint8_t below, which would turn 256 into slot 0. The rectangle part
    // is already copied by then; only m_record stays invalid.
    if (elementId < 0 || elementId >= static_cast<int>(RectangleHandle::kSlots))
        return;
    const RectangleHandle& header = handle.m_handle;
    const RECTELEMENT& slot = header.m_records[elementId];
    // An absent slot loses its stored id, which makes IsValid() false although its range and file
    // are still copied.
    const uint8_t id = header.IsPresent(static_cast<uint8_t>(elementId)) ? slot.m_byId : RECTELEMENT::kNoElement;
    m_record = RectangleRecord{id, slot.m_dwBegin, slot.m_dwEnd, header.m_pFile, header.m_iso};
}
