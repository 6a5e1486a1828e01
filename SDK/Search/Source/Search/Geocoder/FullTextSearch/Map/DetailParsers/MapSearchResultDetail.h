#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/PredefinedPoiIds.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Poi/PoiDetail.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <vector>

// The details of map search results, one record per index type. A record starts with the invalid position and
// the empty rectangle (1, -1, -1, 1); a parser fills it and hands it over, read-only from then on.
namespace Search
{
class COfflineSearchResultId;

class CMapSearchResultDetail
{
public:
    virtual ~CMapSearchResultDetail() = default;
    virtual SearchData::Type getType() const = 0;

    const Library::LONGPOSITION& getPosition() const { return m_position; }
    const Library::LONGRECT& getRectangle() const { return m_rectangle; }
    void setPosition(const Library::LONGPOSITION& position) { m_position = position; }
    void setRectangle(const Library::LONGRECT& rectangle) { m_rectangle = rectangle; }

private:
    Library::LONGPOSITION m_position = Library::LONGPOSITION::Invalid;
    Library::LONGRECT m_rectangle = Library::LONGRECT::Invalid;
};

template <SearchData::Type TType> class CTypedDetail : public CMapSearchResultDetail
{
public:
    SearchData::Type getType() const override { return TType; }
};

class CDetailCountry final : public CTypedDetail<SearchData::Country>
{
};

class CDetailPostal final : public CTypedDetail<SearchData::Postal>
{
public:
    std::vector<Root::CString> m_cityNames;
};

class CDetailCity final : public CTypedDetail<SearchData::City>
{
public:
    uint8_t m_bCapital = 0;
    uint8_t m_bBuiltup = 0;
    uint8_t m_nPopulation = 0;
    uint32_t m_nTravelId = 0xFFFFFFFF;  // travel indexes only
};

class CDetailStreet final : public CTypedDetail<SearchData::Street>
{
};

class CDetailAddressPoint final : public CTypedDetail<SearchData::AddressPoint>
{
public:
    // The two stored offset bytes of an address point, sign-extended.
    int32_t m_entryOffset[2] = {0, 0};
    // Where the house number's text is in the map's name file.
    uint32_t m_nHouseNumberNameOffset = 0;
    Root::CString m_houseNumber;
    // The name distance of the house number from the typed words: 0 for an exact match.
    uint64_t m_nMatchOrder = 0;
    // Of an online detail: where the entry lies, and the name the service matched.
    Library::LONGPOSITION m_entryPosition = Library::LONGPOSITION::Invalid;
    Root::CString m_matchedName;
};

class CDetailPostalAddress final : public CTypedDetail<SearchData::PostalAddress>
{
};

class CDetailPoi final : public CTypedDetail<SearchData::Poi>
{
public:
    uint16_t m_nCategory = 0;
    uint32_t m_nGroup = 0;
    Library::LONGPOSITION m_entryPoint = Library::LONGPOSITION::Invalid;
    Root::CString m_name;
    Root::CString m_brandName;
    uint32_t m_nTravelId = 0xFFFFFFFF;
    MapReader::CPoiDetail m_details;
    Library::CIso m_iso;
};

#define MORVA_PREDEFINED_POI_ID(name) static const std::shared_ptr<COfflineSearchResultId> name;

// The ids of the groups and categories that every map lists (PredefinedPoiIds.h) ask for the POIs of a group or a
// category in the loaded maps of the request's area:
//
//   Search::CDetailRequest request(Search::CDetailPoiCategory::RESTAURANT, position);
//   // A CDetailPoiCategory, nearest POIs first.
//   Search::CDetailParser::Parse(request, maps).Then(..., Library::InlineExecutor());
class CDetailPoiCategoryGroup final : public CTypedDetail<SearchData::PoiCategoryGroup>
{
public:
    // Of no group in particular: entry index 0xFFFFFFFF.
    static const std::shared_ptr<COfflineSearchResultId> ALL_GROUPS;
    MORVA_PREDEFINED_POI_CATEGORY_GROUPS(MORVA_PREDEFINED_POI_ID)

    std::vector<std::shared_ptr<CDetailPoi>> m_pois;
};

class CDetailPoiCategory final : public CTypedDetail<SearchData::PoiCategory>
{
public:
    // Of no category in particular: entry index 0xFFFFFFFF.
    static const std::shared_ptr<COfflineSearchResultId> ALL_CATEGORIES;
    MORVA_PREDEFINED_POI_CATEGORIES(MORVA_PREDEFINED_POI_ID)

    std::vector<std::shared_ptr<CDetailPoi>> m_pois;
};

#undef MORVA_PREDEFINED_POI_ID
}  // namespace Search
