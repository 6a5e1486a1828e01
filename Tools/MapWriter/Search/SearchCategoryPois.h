#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <vector>

// The POI lists of the categories of a search pack (its POI category lists section), little-endian and packed. A
// category entry names its list by the list's position P:
//
//   P          u32 city slot count N   u32 record count T of the full run
//   P+8+8i     u32 position of the first record of city slot i   u32 record count of slot i
//   P+8+8N     the full run: T records of 12 bytes (u32 POI entry index, i32 longitude, i32 latitude, 1e-5 degree)
//
// The full run is the slots one after the other, so each slot's run lies inside it.
//
//   MapWriter::SearchCategoryPois lists;
//   category.list = lists.Add({{{4, 742000, 4373500}}, {{7, 741400, 4372800}, {9, 741500, 4372900}}});
//   pack.sections[MapWriter::kSearchCategoryPoisSection] = lists.GetBytes();
namespace MapWriter
{
struct SearchCategoryPoi
{
    uint32_t entry = 0;  // among the POI entries of the pack
    int32_t x = 0;
    int32_t y = 0;
};

class SearchCategoryPois
{
public:
    // The list's position; slots by the category's parent cities, in the order of its parent list.
    uint32_t Add(const std::vector<std::vector<SearchCategoryPoi>>& slots);
    const Bytes& GetBytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};
}  // namespace MapWriter
