#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/Map/LanesConectivity.h"

#include <cstdint>
#include <list>
#include <vector>

namespace MapReader::LanesInfo
{
// One direction entry of a lane as the record stores it: the entry word (bit 0 another entry follows, bits 1-2
// direction, bits 3-15 vehicle-type mask) and the offset of its time-domain text, 0xFFFFFFFF without one.
struct CVechDirInfo
{
    static constexpr uint32_t kNoPeriod = 0xFFFFFFFF;

    uint16_t m_wEntry = 0;
    uint32_t m_dwTimePeriod = kNoPeriod;
};

// A lane record parsed, before its time periods are resolved: the lanes and connection sets as they will be
// handed out, and each lane's direction entries (none for a lane whose word has bit 31 set).
struct LaneRecord
{
    CLanesConectivity connectivity;
    std::vector<std::list<CVechDirInfo>> entries;
    bool hasTimePeriods = false;
};

// The payload of a lane record (the L bytes after its length byte), lane blocks and connection sets; connected
// roads become level-0 road ids of iso. A payload that ends inside a field throws
// Library::IStream<unsigned char>::out_of_range.
LaneRecord ParseLaneRecord(const Library::CIso& iso, const uint8_t* payload, size_t length);
}  // namespace MapReader::LanesInfo
