#pragma once

#include "Search/Source/Search/Geocoder/CGeocoderBase.h"

// The geocoders of the application's records (ClientData.h): each record whose title and subtitle words match
// every request word fuzzily (the last may match a word's start) becomes a result with highlights. Contacts and
// history keep at most three of the best cost, ranked; favourites and custom POIs every match, in record order,
// unranked. The records are walked on the common pool; a cancelled search stops before the next record and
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

    explicit CClientDataGeocoder(ECollection collection) : m_collection(collection) {}

    Library::CFuture<CGeocoderSearchResult> Search(CFTSearchTask& task,
                                                  const std::vector<Root::CString>& tokens) override;
    // Only a request that holds the geocoder's collection.
    bool Searches(const CSearchRequest& request) const override;

private:
    ECollection m_collection;
};

class CContactsGeocoder final : public CClientDataGeocoder
{
public:
    CContactsGeocoder() : CClientDataGeocoder(ECollection::Contacts) {}
};

class CHistoryGeocoder final : public CClientDataGeocoder
{
public:
    CHistoryGeocoder() : CClientDataGeocoder(ECollection::History) {}
};

class CFavoritesGeocoder final : public CClientDataGeocoder
{
public:
    CFavoritesGeocoder() : CClientDataGeocoder(ECollection::Favorites) {}
};

class CCustomPoisGeocoder final : public CClientDataGeocoder
{
public:
    CCustomPoisGeocoder() : CClientDataGeocoder(ECollection::CustomPois) {}
};
}  // namespace Search
