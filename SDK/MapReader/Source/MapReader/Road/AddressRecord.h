#pragma once

#include "MapReader/Source/MapReader/MapObjects/Address.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MapReader::RoadAdresses
{
// An address record of the address file: u16 S, then S bytes of entries, each starting with a byte B:
//
//   bit 0      set: left side, clear: right side
//   bits 1-2   house-number scheme type
//   bit 3      clear: numeric entry, 5 bytes: B, u16 first number, u16 last number
//              set: text entry, B, u8 L1, L1 bytes of the first number, u8 L2, L2 bytes of the last number
//   bits 4-7   where the range starts along the road, in tenths (10 to 15 read as 9)
constexpr size_t kAddressHeadLength = 2;

// S from the record's head; Library::CFile::read_error for an empty record (S = 0).
uint16_t ReadAddressEntryLength(const unsigned char* head);

// The ranges of the S entry bytes, in file order. An entry that runs past them fails the whole record with
// Library::IStream out_of_range.
std::vector<CAddress> ReadAddressEntries(const CObjectId& roadId, const unsigned char* entries, size_t length);
}  // namespace MapReader::RoadAdresses
