#pragma once

#include "MapWriter/Bytes.h"

#include <optional>
#include <string>
#include <vector>

// The map list "maps" of an online-map version: the 32-byte version text (zero-padded, cut to 32 bytes), an i32
// count, then one 488-byte record per map:
//
//   record  0  tag     u32
//           4  name    14 UTF-16 units, zero-padded
//          32  header  456 bytes: the map's header bytes in their online form
namespace MapWriter
{
struct OnlineMapRecord
{
    std::u16string name;
    Bytes header = Bytes(456, 0);
    uint32_t tag = 0x43545259;
};

// The count is the number of records unless given.
Bytes BuildOnlineMapList(const std::string& version, const std::vector<OnlineMapRecord>& records,
                         std::optional<int32_t> count = {});
}  // namespace MapWriter
