#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CDetailParser.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

namespace Search
{
class CDetailCity;
class CSearchCity;

// Countries: the entry's rectangle and position.
class CDetailParserCountry final : public CDetailParser
{
public:
    Library::CFuture<CGeocoderDetailResult> parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                  std::shared_ptr<CTrieSearchData> entry,
                                                  const CDetailRequest& request) const override;
};

// Cities: the entry's flags, its packed boundary and its position (the boundary's centre when it has none).
class CDetailParserCity final : public CDetailParser
{
public:
    // A city boundary packed in two words: in the first the west edge + 1 (high half) and the east edge (low half),
    // in the second the south edge + 1 and the north edge, each a signed 16-bit number of 0.01 degree. An edge
    // pair that meets is widened by 0.01 degree on both sides.
    static Library::LONGRECT parseBoundary(const Library::LONGPOSITION& packed);
    static Library::LONGRECT parseBoundary(const CSearchCity& city);
    static std::shared_ptr<CDetailCity> parse(const CFullTextSearch& fts, const CSearchCity& city);

    Library::CFuture<CGeocoderDetailResult> parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                  std::shared_ptr<CTrieSearchData> entry,
                                                  const CDetailRequest& request) const override;
};
}  // namespace Search
