/*
 * Appends each category's POI lists to one growing buffer: a header, a directory entry per slot,
 * then the records. Positions count from the buffer's start, so earlier ones stay valid as lists
 * are added.
 */
#include "MapWriter/Search/SearchCategoryPois.h"

namespace MapWriter
{
namespace
{
constexpr uint32_t kRecordSize = 12;
}  // namespace

uint32_t SearchCategoryPois::Add(const std::vector<std::vector<SearchCategoryPoi>>& slots)
{
    const auto position = static_cast<uint32_t>(m_bytes.size());
    // Two slots added to an empty buffer give 8 + 16 = 24; if the first holds one record, the
    // second starts at 36. An empty slot gets the position where the next would start, with count
    // 0.
    const auto run = static_cast<uint32_t>(position + 8 + 8 * slots.size());
    uint32_t total = 0;
    for (const auto& slot : slots)
        total += static_cast<uint32_t>(slot.size());
    AppendLittleEndian(m_bytes, static_cast<uint32_t>(slots.size()));
    AppendLittleEndian(m_bytes, total);
    uint32_t first = 0;
    for (const auto& slot : slots)
    {
        AppendLittleEndian(m_bytes, run + kRecordSize * first);
        AppendLittleEndian(m_bytes, static_cast<uint32_t>(slot.size()));
        first += static_cast<uint32_t>(slot.size());
    }
    for (const auto& slot : slots)
    {
        for (const SearchCategoryPoi& poi : slot)
        {
            AppendLittleEndian(m_bytes, poi.entry);
            AppendLittleEndian(m_bytes, poi.x);
            AppendLittleEndian(m_bytes, poi.y);
        }
    }
    return position;
}
}  // namespace MapWriter
