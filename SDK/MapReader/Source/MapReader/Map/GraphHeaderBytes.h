#pragma once

#include "MapReader/Source/MapReader/Map/GraphHeader.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// The graph header at offset 0 of the level-0 graph file, little-endian, unaligned:
//
//    0  chunk id       u32  0x56475250 ("PRGV" on disk); 0x47525048 ("HPRG") is a graph of another version
//    4  flags          u32  bit 0: level 1 to 4 element records carry a logistic word
//    8  length L       u32  bytes of the whole header from offset 0, this pre-header included
//   12  enabled        u8   0: the graph is not to be used
//   13  kept words     4 x u32
//   29  level count N  u8
//   30  N level records of 19 bytes:
//         0 max road class u8 | 1 kept u32 | 5 kept u32 | 9 connections start i32 | 13 connections end i32 |
//        17 kept u8 | 18 bit 7: not interconnected, bits 0-6 kept
namespace GraphHeaderBytes
{
constexpr size_t kPreHeaderSize = 12;
constexpr size_t kLevelTableAt = 30;
constexpr size_t kLevelRecordSize = 19;
constexpr uint32_t kChunkId = 0x56475250;
constexpr uint32_t kOtherVersionChunkId = 0x47525048;
// The most a header needs: the fixed part and 255 level records; bytes behind them are not read.
constexpr size_t kLongestUsed = kLevelTableAt + 255 * kLevelRecordSize;

enum class EPreHeader
{
    Valid,
    Short,
    OtherVersion,
    UnknownChunkId,
};

// The kind of the pre-header and, when Valid, the header length it gives.
EPreHeader DecodePreHeader(const uint8_t* data, size_t size, uint32_t& headerLength);

// The header in the first size bytes of a file whose pre-header gave headerLength; null when the length does not
// hold the level table or the bytes do not reach its end.
std::shared_ptr<MEMORYGRAPHHEADER> DecodeHeader(const uint8_t* data, size_t size, uint32_t headerLength,
                                                const Library::CIso& iso);
}  // namespace GraphHeaderBytes
