#pragma once

#include "Core/Search/SearchDataProviders.h"

#include "Search/Source/Search/Geocoder/ClientData/ClientData.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace Morva::Search
{
// The records of one kind by id, in the engine's form, and the engine provider that every search reads. Each change
// hands the provider a new snapshot of the records in id order, so a running search keeps walking the one it took
// and the next search sees the change; a change never waits for a search.
template <class Engine> class RecordsById
{
public:
    RecordsById() : m_provider(std::make_shared<::Search::CDataProvider<Engine>>()) {}

    const std::shared_ptr<::Search::CDataProvider<Engine>>& Provider() const { return m_provider; }

    // A record under an id already held is dropped; the first stays.
    void Add(std::vector<std::pair<int, Engine>> records)
    {
        const std::lock_guard lock(m_mutex);
        for (auto& [id, record] : records)
            m_records.emplace(id, std::move(record));
        Publish();
    }
    void Remove(const std::vector<int>& ids)
    {
        const std::lock_guard lock(m_mutex);
        for (const int id : ids)
            m_records.erase(id);
        Publish();
    }
    // Every record but those of the kept ids.
    void Clear(const std::set<int>& kept = {})
    {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_records, [&](const auto& record) { return !kept.contains(record.first); });
        Publish();
    }

private:
    // Under the lock, so that the provider's snapshots follow the changes in their order.
    void Publish()
    {
        std::vector<Engine> snapshot;
        snapshot.reserve(m_records.size());
        for (const auto& [id, record] : m_records)
            snapshot.push_back(record);
        m_provider->SetRecords(std::move(snapshot));
    }

    std::mutex m_mutex;
    std::map<int, Engine> m_records;
    const std::shared_ptr<::Search::CDataProvider<Engine>> m_provider;
};

// The custom search data of the process, owned by the geocoder, which puts its provider set into every search. Ids
// come from one counter shared by the four kinds, starting at 1. The custom POIs of the maps' custom content are kept
// apart from the application's (ContentSearchRecords.h): Clear leaves them.
class DataProviderImpl final : public SearchDataProviders
{
public:
    DataProviderImpl();

    int Add(const HistoryData& record) override;
    int Add(const ContactData& record) override;
    int Add(const FavoritesData& record) override;
    int Add(const CustomPoiData& record) override;
    std::vector<int> Add(const std::vector<HistoryData>& records) override;
    std::vector<int> Add(const std::vector<ContactData>& records) override;
    std::vector<int> Add(const std::vector<FavoritesData>& records) override;
    std::vector<int> Add(const std::vector<CustomPoiData>& records) override;

    void RemoveHistory(const int& id) override;
    void RemoveContact(const int& id) override;
    void RemoveFavorite(const int& id) override;
    void RemoveCustomPoi(const int& id) override;
    void RemoveHistory(const std::vector<int>& ids) override;
    void RemoveContacts(const std::vector<int>& ids) override;
    void RemoveFavorites(const std::vector<int>& ids) override;
    void RemoveCustomPois(const std::vector<int>& ids) override;

    // The application's records; the custom content's stay, as their content is still on the map.
    void Clear() override;

    std::vector<int> AddContentPois(const std::vector<CustomPoiData>& records);
    void RemoveContentPois(const std::vector<int>& ids);

    // The engine's view of the four kinds, the same set for the object's life.
    std::shared_ptr<::Search::CSearchDataProviders> GetDataProviders() const { return m_providers; }

private:
    template <class Engine, class Public>
    std::vector<int> AddAll(RecordsById<Engine>& kind, const std::vector<Public>& records);

    RecordsById<::Search::CHistoryData> m_history;
    RecordsById<::Search::CContactData> m_contacts;
    RecordsById<::Search::CFavoritesData> m_favorites;
    RecordsById<::Search::CCustomPoiData> m_customPois;
    const std::shared_ptr<::Search::CSearchDataProviders> m_providers;
    std::atomic<int> m_nextId{1};
    // Held while the content's ids change and while Clear runs, so that a clear never takes a content record.
    std::mutex m_contentMutex;
    std::set<int> m_contentIds;
};
}  // namespace Morva::Search
