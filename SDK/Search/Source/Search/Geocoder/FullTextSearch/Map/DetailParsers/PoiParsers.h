#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CDetailParser.h"

#include <cstdint>
#include <memory>

namespace MapReader
{
class IPoi;
}  // namespace MapReader

namespace Search
{
class CDetailPoi;

// POIs of a map's own POI data: the POI the entry names, read through the map reader with its names and
// attributes. No POI at the offset: no detail.
class CDetailParserPoi final : public CDetailParser
{
public:
    // The POI stored at offset of the map's POI data; an empty pointer when the map reader has none there.
    static Library::CFuture<std::shared_ptr<CDetailPoi>> parse(const CFullTextSearch& fts, uint32_t offset);
    // The detail of a POI the map reader gave, once its names and attributes are read; empty for no POI.
    static Library::CFuture<std::shared_ptr<CDetailPoi>> DetailOf(const std::shared_ptr<MapReader::IPoi>& poi);

    Library::CFuture<CGeocoderDetailResult> parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                  std::shared_ptr<CTrieSearchData> entry,
                                                  const CDetailRequest& request) const override;
};

// POIs of a travel index: the entry's position and travel id alone.
class CDetailParserTravelPoi final : public CDetailParser
{
public:
    static std::shared_ptr<CDetailPoi> parse(const CTrieSearchData& entry);

    Library::CFuture<CGeocoderDetailResult> parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                  std::shared_ptr<CTrieSearchData> entry,
                                                  const CDetailRequest& request) const override;
};
}  // namespace Search
