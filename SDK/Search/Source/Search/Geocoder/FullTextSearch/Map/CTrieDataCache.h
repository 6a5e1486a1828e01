#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchDataFactory.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieResultStorage.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataInfo.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchPackLayout.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Search
{
class CSearchPack;

// The reads of a map's entry records, token records and multi-parent lists, and the two stores of its word
// lookups' answers. It keeps no records: every call reads the pack, through a reader of its own, and every count
// and offset is checked against its section before anything is sized by it.
//
// A multi-parent list (at a multi-parent offset's position & 0x7FFFFFFF in the multi-parent section) is a u32
// count of words, then the words: entry indexes, or an interval start (bit 31 set) followed by its length L,
// which stands for L indexes from the start on.
//
//   CTrieDataCache cache(pack);
//   std::vector<uint32_t> cities;
//   if (cache.getMultiparents(street->getParentIndex(SearchData::City), cities, SearchData::City)) ...
class CTrieDataCache
{
public:
    explicit CTrieDataCache(CSearchPack& pack);

    CSearchPack& pack() const { return m_pack; }
    const CSearchDataFactory& factory() const { return m_factory; }
    const SearchDataInfo& typeInfo(SearchData::Type type) const;
    CTrieResultStorage& exactStorage() { return m_exactStorage; }
    CTrieResultStorage& fuzzyStorage() { return m_fuzzyStorage; }

    // How many entry records, and token records, the type's sections hold.
    uint32_t getEntryCount(SearchData::Type type) const;
    uint32_t getTokenCount(SearchData::Type type) const;

    // Nothing for 0xFFFFFFFF (without taking a reader), an unloaded pack and a record outside its section. Made to
    // be shared, as a search's entries are.
    std::shared_ptr<CTrieSearchData> getSearchType(SearchData::Type type, uint32_t index) const;
    // count raw records from record first on; false when they are not all inside the section or cannot be read.
    bool getSearchTypeByteBlock(SearchData::Type type, uint32_t first, uint32_t count, std::vector<uint8_t>& out) const;
    bool getTokenAttributesByteBlock(SearchData::Type type, uint32_t first, uint32_t count,
                                     std::vector<uint8_t>& out) const;
    // The same records into destination; false as well when it cannot hold them all.
    bool readSearchTypeRecords(SearchData::Type type, uint32_t first, uint32_t count,
                               std::span<uint8_t> destination) const;
    bool readTokenRecords(SearchData::Type type, uint32_t first, uint32_t count, std::span<uint8_t> destination) const;

    // The word itself when it is no multi-parent offset, else the n-th stored word of its list (intervals not
    // expanded); 0xFFFFFFFF when that cannot be read.
    uint32_t getMultiparentIdx(uint32_t word, uint32_t n) const;
    // The entries of that type a parent field or token target stands for, appended: the word itself (also
    // 0xFFFFFFFF) when it is plain, else its expanded list. False, out unchanged, when the list cannot be read
    // or does not fit its section or the type's entries.
    bool getMultiparents(uint32_t word, std::vector<uint32_t>& out, SearchData::Type type) const;
    // Replaces interval starts and lengths by the indexes they stand for; false, the list unchanged, when an
    // interval has no length or would reach past entryCount.
    static bool expandMultiparentIntervals(std::vector<uint32_t>& list, uint32_t entryCount);

private:
    // Whether count records of recordSize bytes from record first on lie inside the section.
    bool fitsSection(ESearchPackSection section, uint32_t recordSize, uint32_t first, uint32_t count) const;
    // count records of recordSize bytes from record first on into destination; false as well when it cannot
    // hold them all.
    bool readRecords(ESearchPackSection section, uint32_t recordSize, uint32_t first, uint32_t count,
                     std::span<uint8_t> destination) const;
    bool readBlock(ESearchPackSection section, uint32_t recordSize, uint32_t first, uint32_t count,
                   std::vector<uint8_t>& out) const;

    CSearchPack& m_pack;
    CTrieResultStorage m_exactStorage;
    CTrieResultStorage m_fuzzyStorage;
    CSearchDataFactory m_factory;
};
}  // namespace Search
