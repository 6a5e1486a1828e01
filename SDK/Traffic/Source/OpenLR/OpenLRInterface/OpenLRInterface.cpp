/*
 * Turns traffic records into traffic entries. Decode has the decoder prepare the records, then
 * DecodeOne finds each one's location in the cache or by a full decode, and MakeTrafficEntry joins
 * that location with the record's traffic values. A record that can't be used ends as a null entry
 * and leaves the others alone. The cache pointer is shared between threads and reached under
 * m_mutex. It is set from Initialize to Deinitialize, so Initialize has to come before Decode, or
 * decoded locations are thrown away.
 */
#include "Traffic/Source/OpenLR/OpenLRInterface/OpenLRInterface.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "Root/Source/Log/Log.h"
#include "Traffic/Source/Struct/DelayAndJamFactor.h"
#include "Traffic/Source/Struct/TmcMessageParser.h"
#include "Traffic/Source/Struct/TrafficTile.h"

namespace OpenLR
{
namespace
{
using EntryPtr = COpenLRInterface::EntryPtr;

// What a record says of its traffic, by its type.
struct TrafficValues
{
    // The defaults stand for values that the record's type does not carry.
    uint16_t eventCode = 0;
    double delay = -1.0;
    uint8_t speed = TmcProcessor::kNoSpeed;
    Traffic::EJamFactor jam = Traffic::JamUnknown;
    bool flow = false;
};

// False for a type not listed, which then gets no entry. For flow records the event code is
// derived from the speed.
bool ReadValues(const Traffic::COpenLRData& record, TrafficValues& values)
{
    using T = Traffic::COpenLRData;
    switch (record.GetType())
    {
    case T::TmcEvent:
    case T::GeoTmcEvent:
        values.eventCode = record.GetTmcEventCode();
        return true;
    case T::TmcEventWithDelay:
    case T::TmcEventWithDelayAndExpiration:
    case T::TmcEventWithDelayAndExpirationAndPolyline:
    case T::GeoTmcEventWithDelay:
        values.eventCode = record.GetTmcEventCode();
        values.delay = record.GetDelay();
        return true;
    case T::TmcEventWithSpeed:
    case T::TmcEventWithSpeedAndExpiration:
        values.eventCode = record.GetTmcEventCode();
        values.speed = record.GetSpeed();
        return true;
    case T::TrafficFlow:
    case T::TrafficFlowWithJamFactor:
        values.speed = record.GetSpeed();
        values.eventCode = COpenLRInterface::GetTMCEventCode(values.speed);
        values.jam = record.GetJamFactor();
        values.flow = true;
        return true;
    // Not marked as flow, unlike the two types above.
    case T::GeoTrafficFlowWithDelayAndJamFactor:
        values.speed = record.GetSpeed();
        values.eventCode = COpenLRInterface::GetTMCEventCode(values.speed);
        values.delay = record.GetDelay();
        values.jam = record.GetJamFactor();
        return true;
    }
    return false;
}
}  // namespace

COpenLRInterface::COpenLRInterface(const Traffic::TrafficServices& services, Cache::Clock clock)
    : m_services(services),
      m_decoder(services.reader, services.maps, {m_properties, services.trafficPool, services.commonPool}),
      m_clock(std::move(clock))
{
}

std::shared_ptr<COpenLRInterface::Cache> COpenLRInterface::CurrentCache() const
{
    // The copy keeps the cache alive after the lock is released, so callers can go on using it
    // even while Deinitialize takes it away.
    std::lock_guard lock(m_mutex);
    return m_pCache;
}

void COpenLRInterface::Initialize()
{
    auto cache = std::make_shared<Cache>(kCacheCapacity, kCacheExpiryMs, m_clock);
    std::lock_guard lock(m_mutex);
    m_pCache = std::move(cache);
}

void COpenLRInterface::Deinitialize()
{
    std::shared_ptr<Cache> cache;
    {
        std::lock_guard lock(m_mutex);
        // Moving leaves m_pCache null, so later calls find no cache. The clearing waits until the
        // lock is released, so it holds up no other thread.
        cache = std::move(m_pCache);
    }
    if (cache)
        cache->clear();
}

void COpenLRInterface::Reset()
{
    if (const std::shared_ptr<Cache> cache = CurrentCache())
        cache->clear();
}

void COpenLRInterface::RemoveExpired()
{
    if (const std::shared_ptr<Cache> cache = CurrentCache())
        cache->RemoveAllExpired();
}

uint16_t COpenLRInterface::GetTMCEventCode(uint8_t speed)
{
    return Traffic::SpeedEventCode(speed);
}

Library::CFuture<COpenLRInterface::EntryFutures> COpenLRInterface::Decode(
    const std::vector<Traffic::COpenLRData::Ptr>& records)
{
    if (Exiting())
        return Library::MakeReadyFuture(EntryFutures());
    // The steps capture this, so the object has to outlive them.
    return m_decoder.DecodePrepare(records).Then(
        "OpenLR decode",
        [this](Library::CFuture<std::vector<OpenLRDecoder::OpenLRPreparedData>> prepared)
        {
            const std::vector<OpenLRDecoder::OpenLRPreparedData> items = prepared.GetValue();
            EntryFutures entries;
            entries.reserve(items.size());
            for (const OpenLRDecoder::OpenLRPreparedData& item : items)
            {
                // On exit the list is cut short, so its size need not match that of the prepared
                // items.
                if (Exiting())
                    break;
                entries.push_back(DecodeOne(item));
            }
            return entries;
        },
        m_services.trafficPool);
}

Library::CFuture<EntryPtr> COpenLRInterface::DecodeOne(const OpenLRDecoder::OpenLRPreparedData& item)
{
    // A shared copy, since item belongs to a list that may be gone when the step below runs.
    const Traffic::COpenLRData::Ptr record = item.m_pData;
    if (!record || !record->IsValid() || !item.m_pRawLocRef)
        return Library::MakeReadyFuture(EntryPtr());
    // A hit saves the decode but not the entry, which is still made from this record's values. A
    // cached location that is not valid falls through to a new decode.
    std::shared_ptr<const CAbstractLocation> cached;
    if (const std::shared_ptr<Cache> cache = CurrentCache();
        cache && cache->Lookup(record->GetLocationKey(), cached, /*touch=*/true) && cached->IsValid())
        return Library::MakeReadyFuture(MakeTrafficEntry(*record, *cached));
    return m_decoder.Decode(item).Then(
        "OpenLR entry",
        [this, record](Library::CFuture<CLocation::Ptr> decoded)
        {
            const auto location = std::dynamic_pointer_cast<const CAbstractLocation>(decoded.GetValue());
            if (!location)
            {
                MORVA_LOG(Warn) << "OpenLR location is nullptr!!!???";
                return EntryPtr();
            }
            if (!location->IsValid())
            {
                MORVA_LOG(Warn) << "Invalid OpenLR location! " << "[iso=" << record->GetIso().GetText() << "]";
                return EntryPtr();
            }
            // Read again, as Deinitialize may have run during the decode; the result is then
            // dropped.
            const std::shared_ptr<Cache> cache = CurrentCache();
            if (!cache)
                return EntryPtr();
            // Stored even if no entry comes of it below, so a later record with the same key can
            // skip the decode.
            cache->SetAt(record->GetLocationKey(), location);
            return MakeTrafficEntry(*record, *location);
        },
        m_services.trafficPool);
}

EntryPtr COpenLRInterface::MakeTrafficEntry(const Traffic::COpenLRData& record,
                                            const CAbstractLocation& location) const
{
    // The first line's road decides the country; the record's own is the fallback for a location
    // without lines or road data.
    const CAbstractLocation::Lines& lines = location.GetLocationLines();
    const Library::CIso country =
        !lines.empty() && lines.front()->GetRoadData() ? lines.front()->GetRoadData()->GetIso() : record.GetIso();
    if (!m_services.maps.IsLoaded(country))
        return nullptr;
    TrafficValues values;
    if (!ReadValues(record, values))
        return nullptr;
    // An entry already known for this location and tile is refreshed instead of built anew.
    if (EntryPtr existing = CheckExistingTrafficEntry(location.GetID(), record.GetTileId(), values.eventCode,
                                                      values.speed, values.delay, values.jam))
        return existing;
    auto entry = std::make_shared<Traffic::CTrafficEntry>();
    entry->SetValid(true);
    entry->m_nId = location.GetID();
    entry->m_nEventCode = values.eventCode;
    entry->m_dDelay = values.delay;
    entry->GetStyle().m_eJamFactor = values.jam;
    entry->m_eProvider = record.GetProvider();
    entry->m_iso = country;
    entry->m_bFlow = values.flow;
    // The call also fills the info types and the two flags; a result of 0 or less leaves the
    // record without an entry.
    if (m_services.events.GetEventInfo(values.eventCode, entry->m_vecInfoTypes, entry->m_bShow,
                                       entry->m_bAutoAvoid) <= 0)
        return nullptr;
    if (!location.FillInfo(entry))
        return nullptr;
    TmcProcessor::CalculateDelayAndJamFactor(entry, values.speed);
    entry->GetLength(true);  // computed before the entry is shared
    return entry;
}

EntryPtr COpenLRInterface::CheckExistingTrafficEntry(uint32_t id, const Traffic::TileId& tile, uint16_t eventCode,
                                                     uint8_t speed, double delay, Traffic::EJamFactor jam) const
{
    // Null makes the caller build a new entry: either none is known or no refreshed copy came
    // back.
    const EntryPtr existing = m_services.entries.GetEntry(id, tile, true);
    if (!existing)
        return nullptr;
    auto copy = TmcProcessor::RefreshedCopy(m_services.events, *existing, eventCode, delay, jam, speed);
    // The new event code goes on the copy, not on the entry that the store handed out.
    if (copy)
        copy->m_nEventCode = eventCode;
    return copy;
}
}  // namespace OpenLR
