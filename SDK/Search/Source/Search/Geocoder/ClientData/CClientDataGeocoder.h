#pragma once

#include "Search/Source/Search/Geocoder/CGeocoderBase.h"

namespace Library
{
class IExecutor;
}  // namespace Library

// The geocoders of the application's records (ClientData.h): each record whose title and subtitle words match
// every request word fuzzily (the last may match a word's start) becomes a result with highlights. Contacts and
// history keep at most three of the best cost, ranked; favourites and custom POIs every match, in record order,
// unranked. The records are walked on the pool given; a cancelled search stops before the next record and
// delivers what it has.
namespace Search
{
class CClientDataGeocoder : public CGeocoderBase
{
public:
    enum class ECollection
    {
        History,
        Contacts,
        Favorites,
        CustomPois,
    };

    CClientDataGeocoder(ECollection collection, Library::IExecutor& pool) : m_collection(collection), m_pool(pool) {}

    Library::CFuture<CGeocoderSearchResult> Search(CFTSearchTask& task,
                                                  const std::vector<Root::CString>& tokens) override;
    // Only a request that holds the geocoder's collection.
    bool Searches(const CSearchRequest& request) const override;

private:
    ECollection m_collection;
    Library::IExecutor& m_pool;
};

class CContactsGeocoder final : public CClientDataGeocoder
{
public:
    explicit CContactsGeocoder(Library::IExecutor& pool) : CClientDataGeocoder(ECollection::Contacts, pool) {}
};

class CHistoryGeocoder final : public CClientDataGeocoder
{
public:
    explicit CHistoryGeocoder(Library::IExecutor& pool) : CClientDataGeocoder(ECollection::History, pool) {}
};

class CFavoritesGeocoder final : public CClientDataGeocoder
{
public:
    explicit CFavoritesGeocoder(Library::IExecutor& pool) : CClientDataGeocoder(ECollection::Favorites, pool) {}
};

class CCustomPoisGeocoder final : public CClientDataGeocoder
{
public:
    explicit CCustomPoisGeocoder(Library::IExecutor& pool) : CClientDataGeocoder(ECollection::CustomPois, pool) {}
};
}  // namespace Search
