#pragma once

#include "MapReader/Source/MapReader/Road/RoadFerryOffsets.h"

#include <cstddef>

namespace MapReader::RoadReader
{
// A side-data record is read with at most this many bytes: the longest list of tagged words and its closing 0.
constexpr size_t kRoadOffsetsReadLength = 120;

// Decodes a side-data record: little-endian 32-bit words, tag = bits 28-31, value = bits 0-27, tags in
// non-decreasing order. Decoding stops at a 0 word, at a tag lower than the one before, or at the end of the
// bytes (a partial last word is ignored). The result is marked loaded.
//
//   tag 0        the next street name (entries 0-5; a seventh is dropped)
//   tag 1        entry 6 when unset, else entry 7
//   tags 2-6     entries 8-12, replacing
//   tag 7        the first unset of entries 13-16 (dropped when all are set)
//   tag 8        the first unset of entries 17-24 (dropped when all are set)
//   tag 11       a base added (wrapping) to the set street names up to the first unset one and to the set
//                entries 6-11
//   tags 9, 10, 12-15  ignored
RoadFerryOffsets DecodeRoadOffsets(const unsigned char* data, size_t length);
}  // namespace MapReader::RoadReader
