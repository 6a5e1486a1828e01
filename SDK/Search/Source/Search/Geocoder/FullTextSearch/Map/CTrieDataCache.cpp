/*
 * Turns record indexes and parent words into checked reads of a pack's sections. Entry and token
 * records share one path: the public calls check the type and pick section and record size,
 * fitsSection tests the range, and readRecords does the reading. Multi-parent words take another
 * path, through a reader that seeks to the list, whose intervals are then expanded against the
 * type's entry count. Entry record sizes come from the factory, which is built for the pack's
 * version, and token record sizes from the type's info.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieDataCache.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchPack.h"

#include <array>

namespace Search
{
namespace Layout = SearchPackLayout;

CTrieDataCache::CTrieDataCache(CSearchPack& pack) : m_pack(pack), m_factory(pack.GetVersion()) {}

const SearchDataInfo& CTrieDataCache::typeInfo(SearchData::Type type) const
{
    return m_pack.GetTypeInfo(type);
}

uint32_t CTrieDataCache::getEntryCount(SearchData::Type type) const
{
    // The division rounds down, so an incomplete record at the section's end is not counted.
    return m_pack.GetSectionSize(Layout::SearchTypeSection(type)) / m_factory.getSearchTypeSize(type);
}

uint32_t CTrieDataCache::getTokenCount(SearchData::Type type) const
{
    const uint32_t size = typeInfo(type).m_tokenDataSize;
    // A type with token size 0 has no token records; the test also keeps the division from a zero
    // divisor.
    return size == 0 ? 0 : m_pack.GetSectionSize(Layout::TokenTypeSection(type)) / size;
}

std::shared_ptr<CTrieSearchData> CTrieDataCache::getSearchType(SearchData::Type type, uint32_t index) const
{
    if (index == kNone || type >= SearchData::kTypeCount)
        return nullptr;
    // One buffer of the largest entry size serves every type; readRecords refuses a record that
    // would not fit it.
    std::array<uint8_t, CSearchDataFactory::kMaxSearchTypeSize> record;
    if (!readRecords(Layout::SearchTypeSection(type), m_factory.getSearchTypeSize(type), index, 1, record))
        return nullptr;
    std::shared_ptr<CTrieSearchData> entry = m_factory.createSearchType(type);
    entry->parse(record.data());
    entry->m_index = index;
    return entry;
}

// In 64 bits: neither a record index nor a count from the file may wrap the product past the section.
bool CTrieDataCache::fitsSection(ESearchPackSection section, uint32_t recordSize, uint32_t first,
                                 uint32_t count) const
{
    // With 8-byte records, first = 0x20000000 starts at 0x100000000, which 32 bits would turn into
    // 0 and accept.
    return recordSize != 0 &&
           uint64_t(first) * recordSize + uint64_t(count) * recordSize <= m_pack.GetSectionSize(section);
}

bool CTrieDataCache::readRecords(ESearchPackSection section, uint32_t recordSize, uint32_t first, uint32_t count,
                                 std::span<uint8_t> destination) const
{
    const uint64_t start = uint64_t(first) * recordSize;
    const uint64_t size = uint64_t(count) * recordSize;
    if (!fitsSection(section, recordSize, first, count) || size > destination.size())
        return false;
    // Both values are narrowed only here, after fitsSection has bounded their sum by the section's
    // size.
    return m_pack.ReadAt(section, static_cast<uint32_t>(start), destination.data(), static_cast<uint32_t>(size));
}

bool CTrieDataCache::readBlock(ESearchPackSection section, uint32_t recordSize, uint32_t first, uint32_t count,
                               std::vector<uint8_t>& out) const
{
    // Sized only once the records are known to lie inside the section; out's own storage is reused.
    if (!fitsSection(section, recordSize, first, count))
        return false;
    out.resize(static_cast<size_t>(uint64_t(count) * recordSize));
    if (readRecords(section, recordSize, first, count, out))
        return true;
    // A failed read leaves out empty, but a range refused above leaves its earlier contents, so
    // only the result tells whether out holds the records.
    out.clear();
    return false;
}

bool CTrieDataCache::getSearchTypeByteBlock(SearchData::Type type, uint32_t first, uint32_t count,
                                            std::vector<uint8_t>& out) const
{
    // The type is tested first because the section and size lookups on the right are made for
    // valid types only.
    return type < SearchData::kTypeCount &&
           readBlock(Layout::SearchTypeSection(type), m_factory.getSearchTypeSize(type), first, count, out);
}

bool CTrieDataCache::getTokenAttributesByteBlock(SearchData::Type type, uint32_t first, uint32_t count,
                                                 std::vector<uint8_t>& out) const
{
    return type < SearchData::kTypeCount &&
           readBlock(Layout::TokenTypeSection(type), typeInfo(type).m_tokenDataSize, first, count, out);
}

bool CTrieDataCache::readSearchTypeRecords(SearchData::Type type, uint32_t first, uint32_t count,
                                           std::span<uint8_t> destination) const
{
    return type < SearchData::kTypeCount &&
           readRecords(Layout::SearchTypeSection(type), m_factory.getSearchTypeSize(type), first, count, destination);
}

bool CTrieDataCache::readTokenRecords(SearchData::Type type, uint32_t first, uint32_t count,
                                      std::span<uint8_t> destination) const
{
    return type < SearchData::kTypeCount &&
           readRecords(Layout::TokenTypeSection(type), typeInfo(type).m_tokenDataSize, first, count, destination);
}

uint32_t CTrieDataCache::getMultiparentIdx(uint32_t word, uint32_t n) const
{
    if (!IsMultiparentOffset(word))
        return word;
    // Skips the list's count and n words: for word 0x80000100 and n = 2 this is 0x100 + 4 + 8 =
    // 0x10C.
    const uint64_t at = uint64_t(CleanMultiparentFlag(word)) + 4 + 4 * uint64_t(n);
    auto reader = m_pack.getReader();
    uint32_t count = 0;
    uint32_t index = kNone;
    // The count is read before the jump, so that n is known to lie in the list; otherwise the read
    // could return a word of whatever follows it.
    if (!reader || !reader->seekMultiparent(CleanMultiparentFlag(word)) || !reader->readValue(count) || n >= count ||
        at > UINT32_MAX || !reader->seekMultiparent(static_cast<uint32_t>(at)) || !reader->readValue(index))
        return kNone;
    return index;
}

bool CTrieDataCache::getMultiparents(uint32_t word, std::vector<uint32_t>& out, SearchData::Type type) const
{
    if (!IsMultiparentOffset(word))
    {
        out.push_back(word);
        return true;
    }
    auto reader = m_pack.getReader();
    std::vector<uint32_t> list;
    if (!reader || !reader->seekMultiparent(CleanMultiparentFlag(word)) || !reader->readCountedList(list))
        return false;
    // For an invalid type the entry count is 0: plain indexes still pass, but an interval standing
    // for at least one index is refused.
    if (!expandMultiparentIntervals(list, type < SearchData::kTypeCount ? getEntryCount(type) : 0))
        return false;
    // The list is collected and expanded apart from out, which is why a failure at either step
    // leaves the caller's entries alone.
    out.insert(out.end(), list.begin(), list.end());
    return true;
}

bool CTrieDataCache::expandMultiparentIntervals(std::vector<uint32_t>& list, uint32_t entryCount)
{
    // The first pass checks every interval and adds up the final size, so the second can expand
    // without tests. With entryCount 20, the list 5, 0x8000000A, 3 has total 4 and becomes 5, 10,
    // 11, 12; with entryCount 12 it is refused, since 10 + 3 exceeds 12.
    uint64_t total = 0;
    bool intervals = false;
    for (size_t i = 0; i < list.size(); ++i)
    {
        if (!IsCompressedInterval(list[i]))
        {
            ++total;
            continue;
        }
        // An interval start without its length, or one reaching past the type's entries, makes the list a lie.
        if (i + 1 == list.size() || uint64_t(CleanCompressedIntervalFlag(list[i])) + list[i + 1] > entryCount)
            return false;
        // The extra step consumes the length word, which would otherwise be taken for an entry
        // index.
        total += list[++i];
        intervals = true;
    }
    // A list of plain indexes is already its own expansion, so it is left in place without a copy.
    if (!intervals)
        return true;
    std::vector<uint32_t> expanded;
    expanded.reserve(static_cast<size_t>(total));
    for (size_t i = 0; i < list.size(); ++i)
    {
        if (!IsCompressedInterval(list[i]))
        {
            expanded.push_back(list[i]);
            continue;
        }
        const uint32_t start = CleanCompressedIntervalFlag(list[i]);
        const uint32_t length = list[++i];
        for (uint32_t k = 0; k < length; ++k)
            expanded.push_back(start + k);
    }
    list = std::move(expanded);
    return true;
}
}  // namespace Search
