/*
 * Builds the version text, the count and the fixed-size map records by appending zero-filled space
 * and copying each field into it.
 */
#include "MapWriter/Container/OnlineMapList.h"

#include <algorithm>

namespace MapWriter
{
namespace
{
constexpr size_t kVersionRoom = 32;
constexpr size_t kRecordSize = 488;
constexpr size_t kNameUnits = 14;
constexpr size_t kNameAt = 4;
constexpr size_t kHeaderAt = 32;
// The tag and 14 name units of 2 bytes fill bytes 0 to 31, and 32 + 456 gives the record size of
// 488.
constexpr size_t kHeaderRoom = 456;
}  // namespace

Bytes BuildOnlineMapList(const std::string& version, const std::vector<OnlineMapRecord>& records,
                         std::optional<int32_t> count)
{
    Bytes list(kVersionRoom + 4, 0);
    std::copy_n(version.begin(), std::min(version.size(), kVersionRoom), list.begin());
    PutLittleEndian<int32_t>(list, kVersionRoom, count.value_or(static_cast<int32_t>(records.size())));
    for (const OnlineMapRecord& record : records)
    {
        // Taken before the list grows: the first record starts at 36, the second at 524.
        const size_t at = list.size();
        list.resize(at + kRecordSize, 0);
        PutLittleEndian<uint32_t>(list, at, record.tag);
        // Cuts by UTF-16 units, not characters; a name of 14 or more units has no terminating
        // zero.
        for (size_t unit = 0; unit < std::min(record.name.size(), kNameUnits); ++unit)
            PutLittleEndian<uint16_t>(list, at + kNameAt + 2 * unit, static_cast<uint16_t>(record.name[unit]));
        std::copy_n(record.header.begin(), std::min(record.header.size(), kHeaderRoom), list.begin() + at + kHeaderAt);
    }
    return list;
}
}  // namespace MapWriter
