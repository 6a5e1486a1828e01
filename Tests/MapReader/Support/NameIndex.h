#pragma once

#include <cstdint>

namespace MapReaderTest
{
// The flag of a name offset that is an index into a name file's pointer table, not an offset of its texts.
inline constexpr int32_t kNameIndex = 0x08000000;
// The flag of a POI's name offset that is an index into its POI name table.
inline constexpr int32_t kPoiNameIndex = int32_t(0x80000000);
}  // namespace MapReaderTest
