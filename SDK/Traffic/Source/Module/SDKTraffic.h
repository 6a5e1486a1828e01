#pragma once

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "PAL/System/Sigslot.h"
#include "Traffic/Source/Struct/TrafficData.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Library
{
class CDispatcher;
class CTimer;
class IExecutor;
}  // namespace Library
namespace MapReader
{
class IMapManager;
class ISDKMapReader;
}  // namespace MapReader

namespace Traffic
{
class CTrafficManager;

// The engine's traffic module: decoded traffic by tile, entries added by hand, and the entries in a rectangle for
// the map's traffic layer and routing. m_sigTrafficChanged is emitted on the dispatcher after every decoded tile
// (failed or empty ones too) and every added user entry.
//
//   auto traffic = std::make_shared<Traffic::CSDKTraffic>(maps, reader, dispatcher, timer, pool);   // the engine's
//   traffic->Initialize();
//   traffic->DecodeTile(batch);
//   for (const auto& entry : traffic->GetEntries(screen)) ...
class ISDKTraffic
{
public:
    using EntryPtr = std::shared_ptr<CTrafficEntry>;
    using Entries = std::vector<EntryPtr>;

    // The running engine context's module (Context::CEngineContext); throws std::logic_error while none runs.
    static std::shared_ptr<ISDKTraffic> SharedInstance();
    virtual ~ISDKTraffic() = default;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    // Drops every tile and user entry; emits nothing.
    virtual void ClearAllTraffic() = 0;
    virtual Entries GetEntries(const Library::LONGRECT& rect) = 0;
    virtual Library::CFuture<Entries> DecodeTile(const TileTrafficData& tile) = 0;
    virtual void AddUserEntry(std::shared_ptr<CTrafficEntry>& entry) = 0;

    sigslot::signal<> m_sigTrafficChanged;
};

// Made in a shared pointer over the map manager, the map reader facade, the engine thread's dispatcher and timer and
// the common pool, which outlive it.
class CSDKTraffic : public ISDKTraffic,
                    public std::enable_shared_from_this<CSDKTraffic>,
                    public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    CSDKTraffic(MapReader::IMapManager& maps, MapReader::ISDKMapReader& reader, Library::CDispatcher& dispatcher,
                Library::CTimer& timer, Library::IExecutor& commonPool);
    ~CSDKTraffic() override;

    // Starts the traffic pool and the manager (made on the first start), and the sweep of old tiles.
    void Initialize() override;
    // Stops the sweep, drops the traffic and joins the pool.
    void Deinitialize() override;
    void ClearAllTraffic() override;
    Entries GetEntries(const Library::LONGRECT& rect) override;
    Library::CFuture<Entries> DecodeTile(const TileTrafficData& tile) override;
    void AddUserEntry(std::shared_ptr<CTrafficEntry>& entry) override;

    // "Traffic threadpool": TMC processing and the OpenLR decoder continue their map reads here.
    Library::LFThreadPool& GetTrafficThreadPool() { return m_pool; }

private:
    std::shared_ptr<CTrafficManager> CurrentManager() const;
    void PostTrafficChanged();

    Library::LFThreadPool m_pool{"Traffic threadpool", 2};
    mutable std::mutex m_mutex;
    MapReader::IMapManager& m_maps;
    MapReader::ISDKMapReader& m_reader;
    Library::CDispatcher& m_dispatcher;
    Library::CTimer& m_timer;
    Library::IExecutor& m_commonPool;
    std::shared_ptr<CTrafficManager> m_pManager;  // kept after Deinitialize: late steps may still reach it
    uint32_t m_nSweepTimer = 0;
    bool m_bRunning = false;
};
}  // namespace Traffic
