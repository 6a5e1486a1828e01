#pragma once

#include "MapWriter/Bytes.h"

#include <array>
#include <cstdint>
#include <vector>

// The speed-profile file ".spg" (all numbers little-endian):
//
//   0   8 bytes        lead, not read by the map reader
//   8   u16 N          number of curves
//   10  N × 100 bytes  curves: u32 key, then 96 u8 shares of the free-flow speed in percent, one per quarter of an
//                      hour from 00:00
//   then               16-byte elements: u16 free-flow speed (bits 0-14), 7 × u16 curve index, Sunday first
//
// A road refers to its element by the element's offset r (never 0); the reader is handed r − 1.
//
//   MapWriter::SpeedProfileFile spg;
//   spg.curves.push_back({7, MapWriter::SpeedProfileShares(100)});
//   spg.elements.push_back({90, {0, 0, 0, 0, 0, 0, 0}});
//   const MapWriter::WrittenSpeedProfileFile written = MapWriter::EncodeSpeedProfileFile(spg);
//   written.references[0];   // r of the first element
namespace MapWriter
{
struct SpeedProfileCurveRecord
{
    uint32_t key = 0;
    std::array<uint8_t, 96> shares{};
};

struct SpeedProfileElementRecord
{
    uint16_t freeFlow = 0;
    std::array<uint16_t, 7> profileTypes{};  // Sunday first
};

struct SpeedProfileFile
{
    std::array<uint8_t, 8> lead{};
    std::vector<SpeedProfileCurveRecord> curves;
    std::vector<SpeedProfileElementRecord> elements;
    // Written instead of the number of curves: a file that lies about its table.
    int32_t curveCountOverride = -1;
};

struct WrittenSpeedProfileFile
{
    Bytes content;
    std::vector<uint32_t> references;  // r of each element, in order
};

// 96 equal shares.
std::array<uint8_t, 96> SpeedProfileShares(uint8_t share);

WrittenSpeedProfileFile EncodeSpeedProfileFile(const SpeedProfileFile& file);
}  // namespace MapWriter
