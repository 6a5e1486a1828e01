/*
 * Picks, once per pack, the record layout of each search type from the version word, and keeps for
 * each type a small set of function pointers bound to that layout. MethodsOf fills such a set for
 * one record class, the constructor assigns one to every type, and the other methods look up the
 * type and call through it without testing the version again.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchDataFactory.h"

namespace Search
{
namespace
{
template <class Record> CSearchDataFactory::TypeMethods MethodsOf()
{
    static_assert(Record::size() <= CSearchDataFactory::kMaxSearchTypeSize);
    return {Record().getType(), [] { return std::shared_ptr<CTrieSearchData>(std::make_shared<Record>()); },
            &Record::size, &Record::parseParentIdx};
}
}  // namespace

CSearchDataFactory::CSearchDataFactory(uint32_t versionWord)
{
    const uint32_t version = GetVersionNumber(versionWord);
    const bool server = IsServerData(versionWord);
    const bool travel = IsTravelData(versionWord);
    m_methods[SearchData::Country] = version < 4 ? MethodsOf<CSearchCountry_v0>() : MethodsOf<CSearchCountry_v4>();
    m_methods[SearchData::Postal] = version < 8 ? MethodsOf<CSearchPostal_v0>() : MethodsOf<CSearchPostal_v1>();
    m_methods[SearchData::City] =
        travel && version >= 7 ? MethodsOf<CSearchCity_v7travel>() : MethodsOf<CSearchCity_v0>();
    // A server pack of version 10 takes the second branch; a server pack of version 8 and a client
    // pack of version 10 both reach the last.
    if (server && version >= 11)
        m_methods[SearchData::Street] = MethodsOf<CSearchStreet_v11server>();
    else if (server && version >= 9)
        m_methods[SearchData::Street] = MethodsOf<CSearchStreet_v9server>();
    else if (!server && version >= 11)
        m_methods[SearchData::Street] = MethodsOf<CSearchStreet_v11client>();
    else
        m_methods[SearchData::Street] = MethodsOf<CSearchStreet_v0>();
    m_methods[SearchData::AddressPoint] = MethodsOf<CSearchAddressPoint>();
    m_methods[SearchData::PostalAddress] = MethodsOf<CSearchPostalAddress>();
    m_methods[SearchData::PoiCategoryGroup] = MethodsOf<CSearchPoiCategoryGroup>();
    m_methods[SearchData::PoiCategory] = MethodsOf<CSearchPoiCategory>();
    // Travel is tested first, so a pack that is both travel and server takes the travel layout at
    // any version, though its streets take a server layout from 9.
    if (travel)
        m_methods[SearchData::Poi] = MethodsOf<CSearchPoi_v5travel>();
    else if (server && version >= 9)
        m_methods[SearchData::Poi] = MethodsOf<CSearchPoi_v9server>();
    else
        m_methods[SearchData::Poi] = MethodsOf<CSearchPoi_v0>();
}

std::shared_ptr<CTrieSearchData> CSearchDataFactory::createSearchType(SearchData::Type type) const
{
    // A type beyond the table makes at throw std::out_of_range before any pointer is called.
    return m_methods.at(type).m_createSearchType();
}

uint32_t CSearchDataFactory::getSearchTypeSize(SearchData::Type type) const
{
    return m_methods.at(type).m_size();
}

uint32_t CSearchDataFactory::parseParentIdx(SearchData::Type type, SearchData::Type parentType,
                                            const uint8_t*& cursor) const
{
    return m_methods.at(type).m_parseParentIdx(cursor, parentType);
}
}  // namespace Search
