#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CDetailParser.h"

#include <cstdint>
#include <vector>

namespace Search
{
class CDetailPostal;

// The city list of a postal code: at its offset in the postal cities section, a u32 count and that many city
// entry indexes. False for an empty list, one that does not fit the section, or an unloaded pack.
bool ReadPostalCities(const CFullTextSearch& fts, uint32_t offset, std::vector<uint32_t>& cities);

// Postal codes: the names and the joint boundary of their cities, and their own position (else the middle of two
// or more cities). Built on the common pool.
class CDetailParserPostal final : public CDetailParser
{
public:
    static Library::CFuture<std::shared_ptr<CDetailPostal>> parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                                  std::shared_ptr<CTrieSearchData> entry);

    Library::CFuture<CGeocoderDetailResult> parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                  std::shared_ptr<CTrieSearchData> entry,
                                                  const CDetailRequest& request) const override;
};

// Postal addresses: the entry's position.
class CDetailParserPostalAddress final : public CDetailParser
{
public:
    Library::CFuture<CGeocoderDetailResult> parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                  std::shared_ptr<CTrieSearchData> entry,
                                                  const CDetailRequest& request) const override;
};
}  // namespace Search
