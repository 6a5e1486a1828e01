#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CDetailParser.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Library
{
class CFile;
}  // namespace Library

namespace MapReader
{
class IRoadExtended;
}  // namespace MapReader

// A street entry points at its records in the map's name-hierarchy file (".nh", all values little-endian):
//
//   file      4 u32 flags: bit 3, records carry a street-info byte after the name id
//   record    0 u32 name id   [4 u8 street info]   +4 u32 rectangle word   +8 u32 address offset (into ".anh")
//   rectangle word: bit 31 a tile list with a u8 count, bit 30 a list after a u32 built-up name; else the word is
//             the one road tile. With either bit, bits 0-29 are the list's offset in the file: [u32 built-up name]
//             [u8 count, with bit 31] then count u32 tile numbers.
//
// The entry's rectangles word names one record, or (bit 31, not 0xFFFFFFFF) a list in the street offsets section:
// u32 count, then count u32 record offsets.
namespace Search
{
class CSearchStreet;

// The record offsets of a street; false for an unloaded pack and a list that is empty or does not fit its section.
bool ReadStreetOffsets(const CFullTextSearch& fts, uint32_t rectangles, std::vector<uint32_t>& offsets);
// Adds a record's name id and road tiles; false when the record cannot be read.
bool ReadStreetEntry(Library::CFile& file, uint32_t offset, bool streetInfo, std::set<uint32_t>& names,
                     std::set<uint32_t>& tiles);

// Streets of a client index: the named roads of their records' tiles, the union of their areas and the first point
// of the first road. No roads: no detail.
class CDetailParserStreet final : public CDetailParser
{
public:
    using Roads = std::vector<std::shared_ptr<MapReader::IRoadExtended>>;

    // Fails with Library::CFile::read_error when the street's record list cannot be read, and with the map's
    // MapReader::no_file_handle when its name-hierarchy file (.nhn), which the records lie in, is missing.
    static Library::CFuture<Roads> parseRoads(const CFullTextSearch& fts, const CSearchStreet& street);
    // The street's address offsets, ascending and each once; false when its records cannot be found. Throws the
    // map's MapReader::no_file_handle when its name-hierarchy file is missing.
    static bool parseAddressOffsets(const CFullTextSearch& fts, const CSearchStreet& street,
                                    std::vector<uint32_t>& offsets);

    Library::CFuture<CGeocoderDetailResult> parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                  std::shared_ptr<CTrieSearchData> entry,
                                                  const CDetailRequest& request) const override;
};

// Streets of a server index: the entry's own position and boundary.
class CDetailParserStreetServer final : public CDetailParser
{
public:
    Library::CFuture<CGeocoderDetailResult> parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                  std::shared_ptr<CTrieSearchData> entry,
                                                  const CDetailRequest& request) const override;
};
}  // namespace Search
