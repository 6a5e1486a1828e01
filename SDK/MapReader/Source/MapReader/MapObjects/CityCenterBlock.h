#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenter.h"

#include <cstdint>
#include <vector>

// A block of city centres, little-endian, packed:
//
//   0  u8 group count G, then G groups
//   group   0 u8 stored type of all its records (Detail::GetCityCenterType)   1 u16 record count R, then R records
//   record  0 i32 x   4 i32 y (1e-5 degree)   8 i32 name offset, -1 for none
//
// The names lie in the level file of the block's level (plain records) on a map with united rectangles, and in
// the map's multilingual name table otherwise.
namespace MapReader
{
class CityCenterDataWrapper
{
public:
    // The unnamed city centres of a block at blockPosition in block order, with one name offset each. Throws
    // Library::CFile::read_error when the block ends before what its counts announce.
    struct Records
    {
        std::vector<CCityCenter> centers;
        std::vector<int32_t> nameOffsets;
    };
    static Records Parse(const std::vector<uint8_t>& block, uint32_t blockPosition, const Library::CIso& iso,
                         const Lod& lod);

    // block holds the bytes read at blockPosition of the map of iso, found through the services, at a legacy country
    // level (0, 1, 2 or 9); it is parsed within GetCityCenters and must live until that returns.
    CityCenterDataWrapper(MapServicesPtr services, const Library::CIso& iso, int legacyLevel,
                          const std::vector<uint8_t>& block, uint32_t blockPosition);

    // The city centres in block order, named. Fails with Library::CFile::read_error when the block ends before
    // what its counts announce or the names come back fewer than asked, with MapReader::no_map when the map is
    // no longer loaded, and with the failures of the name readers. Records whose offset is -1 keep an empty name
    // (logged once at Error).
    Library::CFuture<std::vector<CCityCenter>> GetCityCenters() const;

private:
    MapServicesPtr m_pServices;
    Library::CIso m_iso;
    int m_nLevel;
    const std::vector<uint8_t>& m_block;
    uint32_t m_dwPosition;
};
}  // namespace MapReader
