/*
 * Runs one traffic manager between Initialize and Deinitialize and forwards the module's calls to
 * it. Each forwarded call takes its own shared pointer under the mutex and then works without the
 * lock, so stopping the module on another thread cannot destroy a manager in use. While the module
 * is stopped, queries and decodes give empty results. Changes are announced through the
 * dispatcher, not on the thread that made them.
 */
#include "Traffic/Source/Module/SDKTraffic.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Root/Source/Base/CSingleton.h"
#include "Traffic/Source/Manager/TrafficManager.h"
#include "Traffic/Source/Struct/TmcMessageParser.h"

namespace Traffic
{
CSDKTraffic::CSDKTraffic(MapReader::IMapManager& maps, MapReader::ISDKMapReader& reader,
                         Library::CDispatcher& dispatcher, Library::CTimer& timer, Library::IExecutor& commonPool)
    : m_maps(maps), m_reader(reader), m_dispatcher(dispatcher), m_timer(timer), m_commonPool(commonPool)
{
}

CSDKTraffic::~CSDKTraffic()
{
    Deinitialize();
}

std::shared_ptr<CTrafficManager> CSDKTraffic::CurrentManager() const
{
    std::lock_guard lock(m_mutex);
    return m_bRunning ? m_pManager : nullptr;
}

void CSDKTraffic::Initialize()
{
    std::shared_ptr<CTrafficManager> manager;
    {
        std::lock_guard lock(m_mutex);
        // A second call while running returns here, so there is never a second sweep timer whose
        // id would overwrite the first.
        if (m_bRunning)
            return;
        if (!m_pManager)
            m_pManager = std::make_shared<CTrafficManager>(m_reader, m_maps, Root::CSingleton<CTmcMessageParser>::ref(),
                                                           m_pool, m_commonPool);
        manager = m_pManager;
        m_bRunning = true;
    }
    manager->Initialize();
    m_pool.TryCreate();
    // The repeating callback holds only a weak pointer: it does not keep the manager alive, and a
    // tick after the manager is gone does nothing.
    std::weak_ptr<CTrafficManager> swept = manager;
    m_nSweepTimer = m_timer.Schedule(
        "TrafficTiles", static_cast<int32_t>(manager->SweepPeriod()),
        [swept]
        {
            if (const auto alive = swept.lock())
                alive->RemoveExpired();
        },
        true);
}

void CSDKTraffic::Deinitialize()
{
    std::shared_ptr<CTrafficManager> manager;
    {
        std::lock_guard lock(m_mutex);
        if (!m_bRunning)
            return;
        // Clearing the flag first makes CurrentManager return null, so new calls are turned away
        // before the manager is emptied and the pool destroyed.
        m_bRunning = false;
        manager = m_pManager;
    }
    m_timer.Cancel(std::exchange(m_nSweepTimer, 0));
    manager->Deinitialize();
    m_pool.TryInvalidateAndDestroy();
}

void CSDKTraffic::ClearAllTraffic()
{
    if (const auto manager = CurrentManager())
        manager->Reset();
}

ISDKTraffic::Entries CSDKTraffic::GetEntries(const Library::LONGRECT& rect)
{
    const auto manager = CurrentManager();
    return manager ? manager->GetVisibleEntries(rect) : Entries();
}

Library::CFuture<ISDKTraffic::Entries> CSDKTraffic::DecodeTile(const TileTrafficData& tile)
{
    const auto manager = CurrentManager();
    Library::CFuture<Entries> decoded = manager ? manager->DecodeTile(tile) : Library::MakeReadyFuture(Entries());
    // A decode may outlast the module. The weak pointer then skips the signal, while the caller
    // still gets the result.
    const std::weak_ptr<CSDKTraffic> self = weak_from_this();
    return decoded
        .OnFailure(
            [self](std::exception_ptr failure) -> Entries
            {
                if (const auto alive = self.lock())
                    alive->PostTrafficChanged();
                // Rethrowing keeps the returned future failed; returning entries here would turn
                // the failure into a success.
                std::rethrow_exception(failure);
            },
            Library::InlineExecutor())
        .Then(
            [self](Library::CFuture<Entries> entries)
            {
                if (const auto alive = self.lock())
                    alive->PostTrafficChanged();
                return entries.GetValue();
            },
            Library::InlineExecutor());
}

void CSDKTraffic::AddUserEntry(std::shared_ptr<CTrafficEntry>& entry)
{
    if (const auto manager = CurrentManager())
        manager->AddUserEntry(entry);
    PostTrafficChanged();
}

void CSDKTraffic::PostTrafficChanged()
{
    m_dispatcher.RunAsync(
        Library::CDispatchedHandler::Create("TrafficChanged", [this] { m_sigTrafficChanged(); }));
}
}  // namespace Traffic
