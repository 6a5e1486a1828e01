#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MapObjects/LanesConectivity.h"
#include "MapReader/Source/MapReader/Road/LanesInfo.h"

#include <cstdint>
#include <list>
#include <vector>

namespace MapReader::LanesInfo
{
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
