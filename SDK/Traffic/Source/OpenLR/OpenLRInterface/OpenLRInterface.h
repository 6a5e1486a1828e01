#pragma once

#include "Library/Source/Async/CFutureFwd.h"
#include "Traffic/Source/OpenLR/Data/Location.h"
#include "Traffic/Source/OpenLR/Decoder/DecoderProperties.h"
#include "Traffic/Source/OpenLR/Decoder/OpenLRDecoder.h"
#include "Traffic/Source/Struct/LRUCache.h"
#include "Traffic/Source/Struct/OpenLRData.h"
#include "Traffic/Source/Struct/TrafficServices.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace OpenLR
{
// The entry of the OpenLR decoder: a tile's OpenLR and geo-coordinate records in, one traffic entry per record out.
// Decoded locations are kept for 20 minutes, keyed by the whole location, so that a reference that keeps arriving
// with later tiles is matched once. Decoding under way when the cache goes (Deinitialize) finishes without entries.
//
//   COpenLRInterface openlr(services);
//   openlr.Initialize();
//   openlr.Decode(records).Then([](auto entries) { for (auto& entry : entries.GetValue()) ... },
//   Library::InlineExecutor());
class COpenLRInterface
{
public:
    using EntryPtr = std::shared_ptr<Traffic::CTrafficEntry>;
    using EntryFutures = std::vector<Library::CFuture<EntryPtr>>;
    using Cache = CLRUCache<std::string, std::shared_ptr<const CAbstractLocation>>;

    static constexpr int kCacheCapacity = 15013;
    static constexpr uint32_t kCacheExpiryMs = 1200000;

    explicit COpenLRInterface(const Traffic::TrafficServices& services, Cache::Clock clock = &CLowTime::TimeGetTickApp);

    // A new empty cache, replacing the old one.
    void Initialize();
    void Deinitialize();
    void Reset();
    bool Exiting() const { return CurrentCache() == nullptr; }
    // Drops the locations unused for the expiry time; the traffic manager calls it with its own, shorter sweep.
    void RemoveExpired();

    // One future per record, in order; a record that gives no entry gives a null entry. Records must not be null.
    Library::CFuture<EntryFutures> Decode(const std::vector<Traffic::COpenLRData::Ptr>& records);

    // The entry of a record at its decoded location: a refreshed copy of the entry already held for it, or a new
    // one; null for a country without a loaded map, an unknown record type or event, or no drawable polyline.
    EntryPtr MakeTrafficEntry(const Traffic::COpenLRData& record, const CAbstractLocation& location) const;
    // The TMC event code of a flow speed in km/h: 70 to 76 in steps of 10 km/h, 124 from 75 km/h.
    static uint16_t GetTMCEventCode(uint8_t speed);

    const OpenLRDecoder& GetDecoder() const { return m_decoder; }

private:
    std::shared_ptr<Cache> CurrentCache() const;
    EntryPtr CheckExistingTrafficEntry(uint32_t id, const Traffic::TileId& tile, uint16_t eventCode, uint8_t speed,
                                       double delay, Traffic::EJamFactor jam) const;
    Library::CFuture<EntryPtr> DecodeOne(const OpenLRDecoder::OpenLRPreparedData& item);

    const Traffic::TrafficServices m_services;
    const COpenLRDecoderProperties m_properties{};
    const OpenLRDecoder m_decoder;
    const Cache::Clock m_clock;
    mutable std::mutex m_mutex;
    // Shared with the steps under way, so that Deinitialize never pulls it from under one.
    std::shared_ptr<Cache> m_pCache;
};
}  // namespace OpenLR
