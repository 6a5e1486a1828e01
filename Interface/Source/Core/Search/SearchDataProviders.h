#pragma once

// The application's own search records: history, contacts, favorites and custom POIs. Every added record gets an id,
// unique across the four kinds, by which it is removed. The calls run on the caller's thread and never wait for a
// running search: a search reads the records as they were when it started, and a change shows in the next search.
//
//   const std::shared_ptr<Morva::Search::SearchDataProviders> data = geocoder.GetDataProviders();
//   const int home = data->Add(Morva::Search::FavoritesData{"Home", "Rue Grimaldi 12", {43.7315, 7.4197}, nullptr});
//   data->RemoveFavorite(home);

#include "Core/Search/SearchData.h"

#include <vector>

namespace Morva::Search
{
class SearchDataProviders
{
public:
    virtual int Add(const HistoryData& record) = 0;
    virtual int Add(const ContactData& record) = 0;
    virtual int Add(const FavoritesData& record) = 0;
    virtual int Add(const CustomPoiData& record) = 0;
    // One id per record, in input order.
    virtual std::vector<int> Add(const std::vector<HistoryData>& records) = 0;
    virtual std::vector<int> Add(const std::vector<ContactData>& records) = 0;
    virtual std::vector<int> Add(const std::vector<FavoritesData>& records) = 0;
    virtual std::vector<int> Add(const std::vector<CustomPoiData>& records) = 0;

    // An id that is no record of the kind is ignored.
    virtual void RemoveHistory(const int& id) = 0;
    virtual void RemoveContact(const int& id) = 0;
    virtual void RemoveFavorite(const int& id) = 0;
    virtual void RemoveCustomPoi(const int& id) = 0;
    virtual void RemoveHistory(const std::vector<int>& ids) = 0;
    virtual void RemoveContacts(const std::vector<int>& ids) = 0;
    virtual void RemoveFavorites(const std::vector<int>& ids) = 0;
    virtual void RemoveCustomPois(const std::vector<int>& ids) = 0;

    // Every record of the four kinds the application added; the ids go on counting. The custom POIs of loaded custom
    // content stay: their content is still on the map (ContentSearchRecords.h).
    virtual void Clear() = 0;

protected:
    // Owned by the geocoder, which hands out shared pointers made for the implementation.
    ~SearchDataProviders() = default;
};
}  // namespace Morva::Search
