#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchRecordLayouts.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Search
{
class CTrieDataCache;
class INameCache;

// An object read from the index, with its index among the objects of its type.
class CTrieData
{
public:
    virtual ~CTrieData() = default;
    virtual SearchData::Type getType() const = 0;

    uint32_t m_index = kNone;
};

// One entry of the index: a record of its type's layout (SearchRecordLayouts.h). Made empty by the data factory
// and filled by parse; not changed afterwards.
//
//   std::shared_ptr<CTrieSearchData> street = cache.getSearchType(SearchData::Street, 12);
//   std::shared_ptr<CTrieSearchData> city = street->getParent(cache, SearchData::City);
class CTrieSearchData : public CTrieData
{
public:
    // The name in the variant at that place of the entry's multilingual table; empty for address points.
    virtual Root::CString getName(INameCache& names, uint8_t language) const;
    virtual Library::LONGPOSITION getPosition() const = 0;
    // The stored parent field of that type: an entry index, a multi-parent offset, 0 for the country of postal
    // codes and cities, or 0xFFFFFFFF.
    virtual uint32_t getParentIndex(SearchData::Type parentType) const = 0;
    virtual uint32_t getMultilangOffset() const = 0;
    // Where a POI lies in the map's own POI data; 0xFFFFFFFF for every other layout.
    virtual uint32_t getOriginalDataOffset() const { return kNone; }
    virtual uint32_t getSize() const = 0;
    // Decodes the getSize bytes at bytes.
    virtual void parse(const uint8_t* bytes) = 0;

    // The parent entry of that type (the first of a multi-parent list); empty when there is none or it cannot be
    // read.
    std::shared_ptr<CTrieSearchData> getParent(const CTrieDataCache& cache, SearchData::Type parentType) const;
    // Appends every parent entry of that type. An empty list adds nothing and answers true; when one entry cannot
    // be read, parents is emptied and the answer is false. known, an entry read already, stands for the parent of
    // its type and index instead of a second read. Parent: CTrieSearchData, or CSearchCity for the cities, which
    // every city entry is (EntryOfType.h).
    template <class Parent = CTrieSearchData>
    bool getParents(const CTrieDataCache& cache, SearchData::Type parentType,
                    std::vector<std::shared_ptr<Parent>>& parents,
                    const std::shared_ptr<CTrieSearchData>& known = nullptr) const;
};

class CSearchCountry : public CTrieSearchData
{
public:
    virtual Library::LONGRECT getRectangle() const = 0;
};

class CSearchPostal : public CTrieSearchData
{
public:
    // The postal code's city list in the postal cities section.
    virtual uint32_t getCitiesOffset() const = 0;
};

class CSearchCity : public CTrieSearchData
{
public:
    // 0xFFFFFFFF without an upper city.
    virtual uint32_t getUpperCityIdx() const = 0;
    virtual bool isCapital() const = 0;
    virtual bool isBuiltup() const = 0;
    virtual uint32_t getPopulation() const = 0;
    // The two boundary words, the first in the low half.
    virtual uint64_t getBoundaryCoords() const = 0;
};

class CSearchStreet : public CTrieSearchData
{
public:
    virtual Library::LONGRECT getBoundary() const = 0;
    // The street's entry in the street offsets section.
    virtual uint32_t getRectanglesOffset() const = 0;
    // 0xFFFFFFFF before version 11.
    virtual uint32_t getPostalAddressesOffset() const = 0;
    virtual bool isCityCenter() const = 0;
};

class CSearchPoi : public CTrieSearchData
{
};

// The common operations over one record of layout Data, below the per-type base Base.
template <class Data, class Base> class CTrieSearchDataBase : public Base
{
public:
    static constexpr uint32_t size() { return Data::kSize; }
    // The parent field of a raw record at cursor; moves the cursor past the record.
    static uint32_t parseParentIdx(const uint8_t*& cursor, SearchData::Type parentType)
    {
        const uint32_t parent = Data::Decode(cursor).parent(parentType);
        cursor += Data::kSize;
        return parent;
    }

    SearchData::Type getType() const override { return Data::kType; }
    Library::LONGPOSITION getPosition() const override { return m_data.position(); }
    uint32_t getParentIndex(SearchData::Type parentType) const override { return m_data.parent(parentType); }
    uint32_t getMultilangOffset() const override { return m_data.name; }
    uint32_t getSize() const override { return Data::kSize; }
    void parse(const uint8_t* bytes) override { m_data = Data::Decode(bytes); }

    const Data& data() const { return m_data; }

protected:
    Data m_data;
};

template <class Data> class CSearchCountryImpl final : public CTrieSearchDataBase<Data, CSearchCountry>
{
public:
    Library::LONGRECT getRectangle() const override { return this->m_data.rectangle; }
};

template <class Data> class CSearchPostalImpl final : public CTrieSearchDataBase<Data, CSearchPostal>
{
public:
    uint32_t getCitiesOffset() const override { return this->m_data.cities; }
};

template <class Data> class CSearchCityBase final : public CTrieSearchDataBase<Data, CSearchCity>
{
public:
    uint32_t getUpperCityIdx() const override { return GetCityIdx(this->m_data.upperCity); }
    bool isCapital() const override { return IsCityCapital(this->m_data.upperCity); }
    bool isBuiltup() const override { return IsCityBuiltup(this->m_data.upperCity); }
    uint32_t getPopulation() const override { return this->m_data.population; }
    uint64_t getBoundaryCoords() const override
    {
        return (uint64_t(this->m_data.boundary[1]) << 32) | this->m_data.boundary[0];
    }
};

template <class Data> class CSearchStreetImpl final : public CTrieSearchDataBase<Data, CSearchStreet>
{
public:
    Library::LONGRECT getBoundary() const override { return this->m_data.boundary(); }
    uint32_t getRectanglesOffset() const override { return CleanCityCenterFlag(this->m_data.rectangles); }
    uint32_t getPostalAddressesOffset() const override { return this->m_data.postalAddresses; }
    bool isCityCenter() const override { return IsCityCenterOffset(this->m_data.rectangles); }
};

template <class Data> class CSearchPoiImpl final : public CTrieSearchDataBase<Data, CSearchPoi>
{
public:
    uint32_t getOriginalDataOffset() const override { return this->m_data.originalOffset; }
};

template <class Data> class CSearchEntryImpl final : public CTrieSearchDataBase<Data, CTrieSearchData>
{
};

using CSearchCountry_v0 = CSearchCountryImpl<SearchCountryData_v0>;
using CSearchCountry_v4 = CSearchCountryImpl<SearchCountryData_v4>;
using CSearchPostal_v0 = CSearchPostalImpl<SearchPostalData_v0>;
using CSearchPostal_v1 = CSearchPostalImpl<SearchPostalData_v1>;
using CSearchCity_v0 = CSearchCityBase<SearchCityData_v0>;
using CSearchCity_v7travel = CSearchCityBase<SearchCityData_v7travel>;
using CSearchStreet_v0 = CSearchStreetImpl<SearchStreetData_v0>;
using CSearchStreet_v11client = CSearchStreetImpl<SearchStreetData_v11client>;
using CSearchStreet_v9server = CSearchStreetImpl<SearchStreetData_v9server>;
using CSearchStreet_v11server = CSearchStreetImpl<SearchStreetData_v11server>;
using CSearchAddressPoint = CSearchEntryImpl<SearchAddressPointData>;
using CSearchPostalAddress = CSearchEntryImpl<SearchPostalAddrData>;
using CSearchPoiCategoryGroup = CSearchEntryImpl<SearchPoiCategoryGroupData>;
using CSearchPoiCategory = CSearchEntryImpl<SearchPoiCategoryData>;
using CSearchPoi_v0 = CSearchPoiImpl<SearchPoiData_v0>;
using CSearchPoi_v9server = CSearchPoiImpl<SearchPoiData_v9server>;
using CSearchPoi_v5travel = CSearchPoiImpl<SearchPoiData_v5travel>;
}  // namespace Search
