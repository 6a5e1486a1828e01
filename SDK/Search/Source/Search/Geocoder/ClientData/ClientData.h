#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/PoiTypes.h"
#include "Root/Source/Containers/IEnumerator.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// The application's own records that every text search looks through beside the maps: contacts, favourites,
// search history and custom POIs. The application replaces a collection's records; a search walks the snapshot it
// was handed, which no later change touches.
//
//   auto providers = std::make_shared<Search::CSearchDataProviders>();
//   providers->m_contacts = std::make_shared<Search::CDataProvider<Search::CContactData>>();
//   providers->m_contacts->SetRecords({{"Anna Rossi", "Rue Grimaldi 12"}});
//   request.SetDataProviders(providers);
namespace Search
{
// The application's object behind a record, handed back with its result.
class CPayload
{
public:
    virtual ~CPayload() = default;
};

struct CClientData
{
    Root::CString m_title;
    Root::CString m_subtitle;  // a contact's address
    Library::LONGPOSITION m_position = Library::LONGPOSITION::Invalid;
    std::shared_ptr<CPayload> m_payload;
};

using CContactData = CClientData;  // never has a position
using CFavoritesData = CClientData;
using CCustomPoiData = CClientData;

struct CHistoryData : CClientData
{
    MapReader::EPoiType m_poiType{};
    uint64_t m_timestamp = 0;  // the application's, copied unchanged
};

template <class T> class CDataProvider
{
public:
    using Records = std::vector<T>;

    void SetRecords(Records records)
    {
        auto snapshot = std::make_shared<const Records>(std::move(records));
        const std::lock_guard lock(m_mutex);
        m_records = std::move(snapshot);
    }

    // The records as they are now, in their order.
    Root::Enumerator<const T*> GetData() const
    {
        const std::lock_guard lock(m_mutex);
        return std::make_unique<Snapshot>(m_records);
    }

private:
    class Snapshot final : public Root::IEnumerator<const T*>
    {
    public:
        explicit Snapshot(std::shared_ptr<const Records> records) : m_records(std::move(records)) {}
        size_t GetCount() const override { return m_records->size(); }
        const T* GetNext() override { return m_next < m_records->size() ? &(*m_records)[m_next++] : nullptr; }
        const T* GetNextLent() override { return GetNext(); }
        void Reset() override { m_next = 0; }

    private:
        std::shared_ptr<const Records> m_records;
        size_t m_next = 0;
    };

    mutable std::mutex m_mutex;
    std::shared_ptr<const Records> m_records = std::make_shared<const Records>();
};

// The collections of a request; any may be missing.
class CSearchDataProviders
{
public:
    std::shared_ptr<CDataProvider<CHistoryData>> m_history;
    std::shared_ptr<CDataProvider<CContactData>> m_contacts;
    std::shared_ptr<CDataProvider<CFavoritesData>> m_favorites;
    std::shared_ptr<CDataProvider<CCustomPoiData>> m_customPois;
};
}  // namespace Search
