#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieSearchData.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Search
{
// What depends on the record layout a type uses in a pack, chosen once from the pack's version word:
//
//   Country     CountryV0 below version 4, else CountryV4
//   Postal      PostalV0 below 8, else PostalV1
//   City        CityV7Travel in a travel pack from version 7, else CityV0
//   Street      server: V11Server from 11, V9Server from 9; client: V11Client from 11; else V0
//   Poi         V5Travel in any travel pack, V9Server in a server pack from 9, else V0
//   the others  one layout each
//
//   const CSearchDataFactory factory(pack.GetVersion());
//   std::shared_ptr<CTrieSearchData> street = factory.createSearchType(SearchData::Street);
class CSearchDataFactory
{
public:
    struct TypeMethods
    {
        SearchData::Type m_type = SearchData::Country;
        std::shared_ptr<CTrieSearchData> (*m_createSearchType)() = nullptr;
        uint32_t (*m_size)() = nullptr;
        uint32_t (*m_parseParentIdx)(const uint8_t*& cursor, SearchData::Type parentType) = nullptr;
    };

    // Bytes of the largest entry record of any layout: a single record is read on the stack.
    static constexpr uint32_t kMaxSearchTypeSize = 64;

    explicit CSearchDataFactory(uint32_t versionWord);

    // The calls take one of the nine types. A new, empty record of the type's layout, made to be shared as the
    // entries a search reads are: the record and its count of owners in one block.
    std::shared_ptr<CTrieSearchData> createSearchType(SearchData::Type type) const;
    uint32_t getSearchTypeSize(SearchData::Type type) const;
    // The parent field of that type of the raw record at cursor; moves the cursor past the record.
    uint32_t parseParentIdx(SearchData::Type type, SearchData::Type parentType, const uint8_t*& cursor) const;

private:
    std::array<TypeMethods, SearchData::kTypeCount> m_methods;
};
}  // namespace Search
