#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPositionXYZ.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

// The routing graph header of one map, read once from the start of its level-0 graph file (".g0") and shared by
// every reader of the map's graph. The level table has one record per graph level 0 to 4; the files of the levels
// are ".g0" to ".g4".
//
//   std::shared_ptr<MEMORYGRAPHHEADER> header = info->GetGraphHeader().GetValue();
//   if (header && header->HasLevel(level) && !header->m_vecLevels[level].m_bInterconnected) ...

struct PositionXYZHash
{
    size_t operator()(const Library::LONGPOSITION_XYZ& position) const
    {
        const std::hash<int32_t> hash;
        return hash(position.lX) ^ (hash(position.lY) << 1) ^ (hash(position.lZ) << 2);
    }
};

// Border junction positions of a level to their junction offsets in the level's graph file.
using ConnectionTable = std::unordered_map<Library::LONGPOSITION_XYZ, int32_t, PositionXYZHash>;

// One level record. The kept fields are carried from the file and interpreted by no reader.
struct GraphLevel
{
    uint8_t m_nMaxRoadClass = 0;  // an element belongs to the level's road range when its class is not greater
    uint32_t m_dwKept1 = 0;
    uint32_t m_dwKept2 = 0;
    int32_t m_nConnectionsStart = 0;  // the level's connection block in the level-0 file, end exclusive
    int32_t m_nConnectionsEnd = 0;
    uint8_t m_nKept3 = 0;
    uint8_t m_nKept4 = 0;            // record byte 18 without its bit 7
    bool m_bInterconnected = false;  // bit 7 of record byte 18 clear
    ConnectionTable m_connections;   // empty until loaded; guarded by the header's m_mutex
};

struct MEMORYGRAPHHEADER
{
    // Bit 0 of the flags: the element records of levels 1 to 4 carry a logistic word.
    static constexpr uint32_t kLogisticRecordsFlag = 0x1;

    uint32_t m_dwFlags = 0;
    std::array<uint32_t, 4> m_arrKeptWords{};
    std::mutex m_mutex;                   // guards the connection tables of all levels
    std::vector<GraphLevel> m_vecLevels;  // entry i is graph level i
    uint32_t m_nGraphEnabled = 0;         // 0: no adjacency, connection or manoeuvre is read from the graph
    Library::CIso m_iso;
    // Features of the map, not of the file: set by the map's file info before the header is handed out.
    bool m_bHasTaxi = false;
    bool m_bHasLogistic = false;

    // Grows the table with zeroed levels or shrinks it; true when it then holds count levels.
    bool SetLevelsCount(uint8_t count);
    bool HasLevel(unsigned level) const { return level < m_vecLevels.size(); }
    bool IsGraphEnabled() const { return m_nGraphEnabled != 0; }
};
