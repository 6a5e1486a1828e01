#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapObjects/LanesConectivity.h"
#include "MapReader/Source/MapReader/MapObjects/LanesDirections.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <utility>

namespace Library
{
class CFile;
}  // namespace Library

// The lanes of a road end, from its lane record in the sign file (the level-2 file of maps with united
// rectangles). A record (little-endian):
//
//   u8 L, then L payload bytes:
//     u8 H                bit 0: direction entries carry a time period; bits 1-7: N lanes
//     N lane blocks       u32 lane word (CLaneInfo; bit 31: no direction entries), then, without bit 31,
//                         direction entries: u16 E (bit 0 another follows, bits 1-2 direction, bits 3-15 vehicle
//                         types) and, with bit 0 of H, u16 offset of a time-domain text in the names file
//     connection part     only when the lane blocks end before L: u8 C sets of
//                         u8 K, K × u32 road offsets, u8 M, M lane-pair bytes (from << 4 | to)
//
//   MapReader::LanesInfo::GetInfo(services, iso, signFile, offset)
//       .Then([](auto lanes) { Show(lanes.GetValue()); }, Library::InlineExecutor());
namespace MapReader::LanesInfo
{
using Lanes = std::pair<CLanesDirections, CLanesConectivity>;

// One direction entry of a lane as the record stores it: the entry word (bit 0 another entry follows, bits 1-2
// direction, bits 3-15 vehicle-type mask) and the offset of its time-domain text, 0xFFFFFFFF without one.
struct CVechDirInfo
{
    static constexpr uint32_t kNoPeriod = 0xFFFFFFFF;

    uint16_t m_wEntry = 0;
    uint32_t m_dwTimePeriod = kNoPeriod;
};

// Reads the record at offset, the time-domain texts of its entries from the names file of the map found through the
// services, and resolves every lane's direction at the time of the read in the road's zone (a zone byte: bits 0-6
// quarter hours from UTC-12:00, bit 7 daylight saving as the map keeps it), whatever the host's. Every step is an
// asynchronous read continued on the services' reader pool; nothing blocks. A failed or short read fails the future
// with Library::CFile::read_error, a record whose fields run past its length with Library::IStream<unsigned
// char>::out_of_range.
Library::CFuture<Lanes> GetInfo(const MapServicesPtr& services, const Library::CIso& iso,
                                std::shared_ptr<Library::CFile> file, int offset, uint8_t zone);

namespace Detail
{
// Whether a time-period offset of an entry holds now.
using PeriodHolds = std::function<bool(uint32_t timePeriod)>;

// The chosen entry's direction (low 16 bits) and vehicle-type mask (high 16 bits): the last entry whose period
// holds, else the last entry; 0 for no entries.
uint32_t GetDirectionForVehicle(const std::list<CVechDirInfo>& entries, const PeriodHolds& holds);
// Whether localTime (the road's local time, see RoadTimeWords::LocalTime) lies in the time domain text; an empty
// text never holds.
bool InTimePeriod(const Root::CString& timeDomain, int64_t localTime);
}  // namespace Detail
}  // namespace MapReader::LanesInfo
