#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TokenAttributes.h"

#include <cstdint>
#include <vector>

// How much of a result's name the request typed: a result whose whole name the words give ranks before one whose
// name only begins with them ("Rua Camila" before "Rua Camila Martins Vieira", "Bahnhofstraße 17" before "Alte
// Bahnhofstraße 17"). Counted as the words of the matched name that no request word covers, and for an address
// point those of its street's name.
//
//   (*attributes)[type].m_untypedWords = UntypedWords(search, type, *entry, *attributes);
namespace Search
{
class CFullTextSearch;
class CTrieSearchData;

// attributes: the result's, one per type, its own and its parents' hits (BacktrackAttributes).
uint8_t UntypedWords(CFullTextSearch& search, SearchData::Type type, const CTrieSearchData& entry,
                     const std::vector<CExtendedTokenAttributes>& attributes);
}  // namespace Search
