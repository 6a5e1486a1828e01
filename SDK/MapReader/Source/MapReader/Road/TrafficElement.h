#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "MapReader/Source/MapReader/MapObjects/RoadOrientation.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

namespace MapReader
{
// One TMC location of a map's traffic file: its packed location id, where its index record lies, the links of
// that record, and, from its detail block, the level-0 roads it covers with their orientations (in step), its
// points and their bounding rectangle. The traffic file reader fills it completely before handing it out.
//
// Packed location id (unsigned 32 bits): bits 0-15 location code, 16-23 location table, 24-27 country code,
// 28 direction; bits 29-31 are zero in ids made by EncodeId and ignored when decoding. Text form "%c%02d%c%05d":
// country as one upper-case hexadecimal digit, table, '+' for direction 1 else '-', location code.
//
//   const uint32_t id = MapReader::CTrafficElement::EncodeId(1, 13, 1, 12345);  // 0x1D013039
//   MapReader::CTrafficElement::DecodeId(id);                                  // "D01+12345"
class CTrafficElement
{
public:
    using Ptr = std::shared_ptr<CTrafficElement>;

    virtual ~CTrafficElement() = default;

    // The fields are not masked: a country above 15 reaches into the direction bit and above.
    static uint32_t EncodeId(uint8_t direction, uint8_t country, uint8_t table, uint16_t location);
    static void DecodeId(const uint32_t& id, uint8_t& direction, uint8_t& country, uint8_t& table, uint16_t& location);
    static Root::CString DecodeId(const uint32_t& id);

    void Initialize(uint32_t locationId, int32_t recordOffset, int32_t nextOffset, int32_t otherOffset);
    // roads and orientations in step, one each per road word.
    void SetDetail(const Library::LONGRECT& bounds, std::vector<CObjectId> roads,
                   std::list<ERoadOrientation> orientations, std::vector<Library::LONGPOSITION> points);

    uint32_t GetLocationId() const { return m_dwLocationId; }
    int32_t GetRecordOffset() const { return m_iRecordOffset; }
    int32_t GetNextOffset() const { return m_iNextOffset; }
    int32_t GetOtherOffset() const { return m_iOtherOffset; }
    const Library::LONGRECT& GetBounds() const { return m_rcBounds; }
    const std::vector<CObjectId>& GetRoads() const { return m_vecRoads; }
    const std::list<ERoadOrientation>& GetOrientations() const { return m_lstOrientations; }
    const std::vector<Library::LONGPOSITION>& GetPoints() const { return m_vecPoints; }

    // Whether the stored rectangle is the bounding rectangle of the points; without points only the invalid
    // rectangle is.
    bool TestBoundaries() const;

private:
    uint32_t m_dwLocationId = 0;
    int32_t m_iRecordOffset = -1;
    int32_t m_iNextOffset = -1;
    int32_t m_iOtherOffset = -1;
    Library::LONGRECT m_rcBounds = Library::LONGRECT::Invalid;
    std::vector<CObjectId> m_vecRoads;
    std::list<ERoadOrientation> m_lstOrientations;
    std::vector<Library::LONGPOSITION> m_vecPoints;
};
}  // namespace MapReader
