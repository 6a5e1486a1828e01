/*
 * Keeps the records that searches look through besides the maps. Each add ends in AddAll, which
 * draws ids, converts the records to the engine's form and hands them to the store of their kind;
 * that store then publishes a new snapshot to its provider. The provider set built at construction
 * exposes the four providers, so later changes need no new set. Content POIs share the custom POI
 * store, but their ids are noted apart under a mutex that Clear also takes.
 */
#include "Core/Search/Internal/DataProviderImpl.h"

#include "Core/Search/SearchDataConversion.h"

namespace Morva::Search
{
namespace
{
std::shared_ptr<::Search::CSearchDataProviders>
ProviderSet(const std::shared_ptr<::Search::CDataProvider<::Search::CHistoryData>>& history,
            const std::shared_ptr<::Search::CDataProvider<::Search::CContactData>>& contacts,
            const std::shared_ptr<::Search::CDataProvider<::Search::CFavoritesData>>& favorites,
            const std::shared_ptr<::Search::CDataProvider<::Search::CCustomPoiData>>& customPois)
{
    auto set = std::make_shared<::Search::CSearchDataProviders>();
    set->m_history = history;
    set->m_contacts = contacts;
    set->m_favorites = favorites;
    set->m_customPois = customPois;
    return set;
}
}  // namespace

// The four stores are declared before m_providers in the class, so they are already built when
// their providers are read here; reordering the members would break this.
DataProviderImpl::DataProviderImpl()
    : m_providers(
          ProviderSet(m_history.Provider(), m_contacts.Provider(), m_favorites.Provider(), m_customPois.Provider()))
{
}

// Every id is drawn before any record is stored; a batch shows in the searches as a whole.
template <class Engine, class Public>
std::vector<int> DataProviderImpl::AddAll(RecordsById<Engine>& kind, const std::vector<Public>& records)
{
    std::vector<int> ids;
    ids.reserve(records.size());
    // The counter is shared and atomic, so a concurrent call may take numbers in between: a batch
    // of three can get 4, 5 and 7.
    for (size_t index = 0; index < records.size(); ++index)
        ids.push_back(m_nextId.fetch_add(1));
    // An empty batch stops here and publishes no snapshot.
    if (records.empty())
        return ids;
    std::vector<std::pair<int, Engine>> converted;
    converted.reserve(records.size());
    for (size_t index = 0; index < records.size(); ++index)
        converted.emplace_back(ids[index], TypeLinkerTempl<Public, Engine>()(records[index]));
    kind.Add(std::move(converted));
    return ids;
}

int DataProviderImpl::Add(const HistoryData& record)
{
    return AddAll(m_history, std::vector<HistoryData>{record}).front();
}

int DataProviderImpl::Add(const ContactData& record)
{
    return AddAll(m_contacts, std::vector<ContactData>{record}).front();
}

int DataProviderImpl::Add(const FavoritesData& record)
{
    return AddAll(m_favorites, std::vector<FavoritesData>{record}).front();
}

int DataProviderImpl::Add(const CustomPoiData& record)
{
    return AddAll(m_customPois, std::vector<CustomPoiData>{record}).front();
}

std::vector<int> DataProviderImpl::Add(const std::vector<HistoryData>& records)
{
    return AddAll(m_history, records);
}

std::vector<int> DataProviderImpl::Add(const std::vector<ContactData>& records)
{
    return AddAll(m_contacts, records);
}

std::vector<int> DataProviderImpl::Add(const std::vector<FavoritesData>& records)
{
    return AddAll(m_favorites, records);
}

std::vector<int> DataProviderImpl::Add(const std::vector<CustomPoiData>& records)
{
    return AddAll(m_customPois, records);
}

void DataProviderImpl::RemoveHistory(const int& id)
{
    // The kinds share one id counter, so an id of another kind matches nothing here.
    m_history.Remove({id});
}

void DataProviderImpl::RemoveContact(const int& id)
{
    m_contacts.Remove({id});
}

void DataProviderImpl::RemoveFavorite(const int& id)
{
    m_favorites.Remove({id});
}

void DataProviderImpl::RemoveCustomPoi(const int& id)
{
    m_customPois.Remove({id});
}

void DataProviderImpl::RemoveHistory(const std::vector<int>& ids)
{
    m_history.Remove(ids);
}

void DataProviderImpl::RemoveContacts(const std::vector<int>& ids)
{
    m_contacts.Remove(ids);
}

void DataProviderImpl::RemoveFavorites(const std::vector<int>& ids)
{
    m_favorites.Remove(ids);
}

void DataProviderImpl::RemoveCustomPois(const std::vector<int>& ids)
{
    m_customPois.Remove(ids);
}

void DataProviderImpl::Clear()
{
    m_history.Clear();
    m_contacts.Clear();
    m_favorites.Clear();
    // Taken before the store's own lock, in the same order as in the content methods, so that they
    // cannot deadlock with each other.
    const std::lock_guard lock(m_contentMutex);
    m_customPois.Clear(m_contentIds);
}

std::vector<int> DataProviderImpl::AddContentPois(const std::vector<CustomPoiData>& records)
{
    // Held until the new ids are noted; a Clear between the two steps would find the records
    // unlisted and drop them.
    const std::lock_guard lock(m_contentMutex);
    std::vector<int> ids = AddAll(m_customPois, records);
    m_contentIds.insert(ids.begin(), ids.end());
    return ids;
}

void DataProviderImpl::RemoveContentPois(const std::vector<int>& ids)
{
    const std::lock_guard lock(m_contentMutex);
    m_customPois.Remove(ids);
    for (const int id : ids)
        m_contentIds.erase(id);
}
}  // namespace Morva::Search
