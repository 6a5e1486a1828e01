#pragma once

#include "MapWriter/Container/MapFileWriter.h"

#include <optional>
#include <string>
#include <vector>

// The header list "info" of an online-map version: a u32 count, then one 24-byte record per streamed map file.
//
//   record  0  name       4 bytes  the file name before its dot, zero-padded
//           4  extension  4 bytes  the file name after its dot, zero-padded
//           8  tag, length, blockLength, blockCount: the file's container header fields (u32 each)
namespace MapWriter
{
struct OnlineHeaderRecord
{
    OnlineHeaderRecord(std::string name, std::string extension, const MapFileWriter& writer);
    OnlineHeaderRecord(std::string name, std::string extension, EMapFileTag tag, uint32_t length, uint32_t blockLength,
                       uint32_t blockCount);

    std::string name;
    std::string extension;
    uint32_t tag;
    uint32_t length;
    uint32_t blockLength;
    uint32_t blockCount;
};

// The count is the number of records unless given.
Bytes BuildOnlineHeaderList(const std::vector<OnlineHeaderRecord>& records, std::optional<uint32_t> count = {});
}  // namespace MapWriter
