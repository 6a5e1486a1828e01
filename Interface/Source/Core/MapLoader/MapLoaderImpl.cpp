/*
 * Answers the catalogue requests and the queries about loaded maps, clears the streamed maps, and
 * provides the hops between threads these rest on. A catalogue request goes through Request, which
 * hands out an id, runs the task from the engine thread and converts its records; Finished then
 * emits the signal on the main thread. The queries block in OnEngineWaited and get their result
 * through captured references. The required packages are shared state under m_requiredMutex: the
 * constructor fills them from the stored records and each successful package list updates them.
 */
#include "Core/MapLoader/MapLoaderImpl.h"

#include "Core/Operations/OperationsManagerImpl.h"
#include "Core/Private/CountryCodes/IsoConversion.h"
#include "Core/Private/UIThreadDispatcherServiceLocator.h"

#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/File/Online/COnlineMapManager.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Morva::MapLoader
{
namespace
{
using Operations::OperationsManagerImpl;

// The code of the world overview map, which does not count as a loaded map in IsAnyMapLoaded.
const Library::CIso kWorldMap("wcl");

}  // namespace

MapLoaderImp::MapLoaderImp(const MapLoaderServices& services)
    : m_services(std::make_shared<const MapLoaderServices>(services))
{
    MapReader::MapSignals& signals = Maps().m_signals;
    signals.MapsLoaded.connect(this, &MapLoaderImp::MapsLoadedSlot);
    signals.MapsLoadFailed.connect(this, &MapLoaderImp::MapLoadFailedSlot);
    signals.MapsDidRelease.connect(this, &MapLoaderImp::MapReleasedSlot);
    signals.MapsReleaseFailed.connect(this, &MapLoaderImp::MapReleaseFailedSlot);
    std::lock_guard lock(m_requiredMutex);
    m_requiredRecords.Load();
    // Makes the packages stored as required known before any list is requested in this run.
    // Package needs only m_services, which is already set here.
    for (const auto& [id, record] : m_requiredRecords.Records())
        m_required[id.GetBuffer()] = Package(record);
}

MapLoaderImp::~MapLoaderImp()
{
    // Before the members the slots use go.
    disconnect_all();
}

MapLoaderImp::OperationId MapLoaderImp::GetMapGroups()
{
    return Request<::Online::MapGroup, std::vector<MapGroup>>(
        [this] { return Loader().LoadMapGroupsList(); },
        [](const std::vector<::Online::MapGroup>& records)
        {
            std::vector<MapGroup> groups;
            for (const ::Online::MapGroup& record : records)
                groups.push_back({record.mId.GetBuffer(), record.mTitle.GetBuffer()});
            return groups;
        },
        [](MapLoaderImp& loader, OperationId id, const std::vector<MapGroup>& groups, const OperationStatus& status)
        { loader.OnMapGroupsLoaded.emit(id, groups, status); });
}

// Besides answering the list, brings the required packages up to date with it. Only packages named
// in this list are touched, so those of other groups stay.
MapLoaderImp::OperationId MapLoaderImp::GetMapPackagesForGroup(const std::string& groupId)
{
    return Request<::Online::MapPackage, MapPackages>(
        [this, groupId] { return Loader().LoadMapsList(Root::CString(groupId.c_str())); },
        [this](const std::vector<::Online::MapPackage>& records)
        {
            const MapPackages packages = Packages(records);
            std::lock_guard lock(m_requiredMutex);
            // Packages makes one package per record in the same order, so index i means the same
            // package in both lists.
            for (size_t i = 0; i < records.size(); ++i)
            {
                // A package that was required earlier and no longer is must be erased, or
                // RequiredPackages would go on returning it.
                if (records[i].mRequired)
                    m_required[packages[i]->packageId] = std::static_pointer_cast<MapPackageImpl>(packages[i]);
                else
                    m_required.erase(packages[i]->packageId);
            }
            // Done under the same lock as the changes to m_required, so the records and the map
            // move together.
            m_requiredRecords.Update(records);
            return packages;
        },
        [](MapLoaderImp& loader, OperationId id, const MapPackages& packages, const OperationStatus& status)
        { loader.OnMapPackagesLoaded.emit(id, packages, status); });
}

MapLoaderImp::OperationId MapLoaderImp::CheckForMapDataUpdate()
{
    return Request<::Online::MapPackage, MapPackages>(
        [this] { return Loader().CheckMapDataUpdateIsAvailable(); },
        [this](const std::vector<::Online::MapPackage>& records) { return Packages(records); },
        [](MapLoaderImp& loader, OperationId id, const MapPackages& packages, const OperationStatus& status)
        { loader.OnMapDataUpdateChecked.emit(id, packages, status); });
}

// The id is drawn on the calling thread and returned while the engine work may still be queued.
// The three functions are the varying parts: task makes the engine task, convert turns its records
// into the answer, and emit picks the signal.
template <typename TRecord, typename TAnswer>
MapLoaderImp::OperationId MapLoaderImp::Request(
    std::function<Library::CAsyncTaskPtr<std::vector<TRecord>>()> task,
    std::function<TAnswer(const std::vector<TRecord>&)> convert,
    std::function<void(MapLoaderImp&, OperationId, const TAnswer&, const OperationStatus&)> emit)
{
    const OperationId id = Registry().GenerateId();
    OnEngine(
        [this, id, task = std::move(task), convert = std::move(convert), emit = std::move(emit)]
        {
            const Library::CAsyncTaskPtr<std::vector<TRecord>> request = task();
            // Cancelled, the task completes nobody: the request is answered Cancelled, with no records.
            Registry().AddOperation(request, id,
                                    [loader = weak_from_this(), id, emit]
                                    {
                                        if (const std::shared_ptr<MapLoaderImp> self = loader.lock())
                                            self->Finished(
                                                id, Library::AsyncTaskStatus(Library::AsyncTaskStatus::Cancelled),
                                                [id, emit](MapLoaderImp& answering, const OperationStatus& status)
                                                { emit(answering, id, TAnswer(), status); });
                                    });
            // Run only after AddOperation: Finished answers registered ids only, so a completion
            // arriving before the registration would be dropped.
            request->RunWithCompletion(
                [this, id, convert, emit](std::vector<TRecord> records, const Library::AsyncTaskStatus& status)
                {
                    // A failed list is answered empty, and leaves the required packages as they were.
                    TAnswer answer =
                        status.GetStatus() == Library::AsyncTaskStatus::Success ? convert(records) : TAnswer();
                    Finished(id, status,
                             [id, answer = std::move(answer), emit](MapLoaderImp& loader,
                                                                    const OperationStatus& converted)
                             { emit(loader, id, answer, converted); });
                },
                Library::ECallbackContext::Dispatcher);
        });
    return id;
}

// Keeps the order and number of the records; GetMapPackagesForGroup pairs the two lists by index.
MapPackages MapLoaderImp::Packages(const std::vector<::Online::MapPackage>& records) const
{
    MapPackages packages;
    for (const ::Online::MapPackage& record : records)
        packages.push_back(Package(record));
    return packages;
}

bool MapLoaderImp::IsAnyMapLoaded()
{
    bool loaded = false;
    // The reference to the local is valid because the caller waits here until the work has run.
    OnEngineWaited(
        [this, &loaded]
        {
            const std::vector<Library::CIso> available = Maps().GetAvailableOfflineMaps(Root::CFilePath());
            loaded = std::any_of(available.begin(), available.end(), [this](const Library::CIso& code)
                                 { return code != kWorldMap && Maps().IsLoaded(code); });
        });
    return loaded;
}

// The country's map, or for a country in regions the map of one of its loaded regions, which share its header
// values; on the engine thread.
std::shared_ptr<const MapReader::IMap> MapLoaderImp::LoadedMapOfCountry(const Library::CIso& country) const
{
    if (std::shared_ptr<const MapReader::IMap> map = Maps().GetMap(country))
        return map;
    // The country's own code is skipped, since its map was just looked up without success; the
    // first loaded region found decides.
    for (const Library::CIso& code : Maps().GetLoadedMaps())
        if (code != country && Maps().GetRegionCountryIso(code) == country)
            return Maps().GetMap(code);
    return nullptr;
}

// The code is converted before the engine is involved, so an unknown one returns false without
// waiting and without touching info. A known country with no loaded map still returns true, with
// info reset to its defaults.
bool MapLoaderImp::GetMapInfo(const std::string& countryIso, MapInfo& info)
{
    Library::CIso code;
    try
    {
        code = TypeLinkerTempl<std::string, Library::CIso>()(countryIso);
    }
    catch (const std::invalid_argument&)
    {
        return false;
    }
    OnEngineWaited(
        [this, code, &info]
        {
            const std::shared_ptr<const MapReader::IMap> map = LoadedMapOfCountry(code);
            if (!map)
            {
                info = MapInfo();
                return;
            }
            const std::uint32_t side = map->GetDrivingSide();
            // A number above Right is not cast to the enum; drivingSide then keeps the value it
            // had.
            if (side <= static_cast<std::uint32_t>(EDrivingSide::Right))
                info.drivingSide = static_cast<EDrivingSide>(side);
            // Unit 1 means miles per hour; every other number is taken as km/h.
            info.speedInMph = map->GetSpeedUnits() == 1;
        });
    return true;
}

void MapLoaderImp::ClearOnlineMapsCache()
{
    OnEngineWaited(
        [this]
        {
            // Only the streamed maps read the cache: the offline ones stay as the user left them.
            std::vector<Library::CIso> online;
            for (const Library::CIso& code : Maps().GetLoadedMaps())
                if (const std::shared_ptr<const MapReader::IMap> map = Maps().GetMap(code); map && map->IsOnline())
                    online.push_back(code);
            // Unloading comes before the deletion, because these maps read the cache. With no
            // streamed map loaded the cache is still deleted.
            if (!online.empty())
                Maps().UnloadMaps(online);
            Root::CDeletableBaseObjectSingleton<Library::COnlineMapManager>::ref().DeleteCachedMaps();
        });
}

// Returns a copy made under the lock, so the caller can walk it while a new package list changes
// the original. The packages themselves are shared, not copied.
std::unordered_map<std::string, MapPackageImplPtr> MapLoaderImp::RequiredPackages() const
{
    std::lock_guard lock(m_requiredMutex);
    return m_required;
}

Operations::OperationsManagerImpl& MapLoaderImp::Registry()
{
    return OperationsManagerImpl::SharedOperationsManager();
}

MapPackageImplPtr MapLoaderImp::Own(const std::shared_ptr<MapPackage>& package)
{
    // The cast gives null both for a null argument and for another implementation of MapPackage,
    // so one check refuses both.
    auto own = std::dynamic_pointer_cast<MapPackageImpl>(package);
    if (!own)
        throw std::invalid_argument("Not a map package of the map loader");
    return own;
}

MapPackageImplPtr MapLoaderImp::Package(const ::Online::MapPackage& record) const
{
    return MapPackageImpl::Create(record, m_services);
}

// Returns without waiting for the work, so the work must own what it captures; references to the
// caller's locals belong in OnEngineWaited only.
void MapLoaderImp::OnEngine(std::function<void()>&& work) const
{
    m_services->engine.RunAsync(Library::CDispatchedHandler::Create(nullptr, std::move(work)));
}

void MapLoaderImp::OnEngineWaited(std::function<void()>&& work) const
{
    m_services->engine.RunSync(Library::CDispatchedHandler::Create(nullptr, std::move(work)));
}

void MapLoaderImp::OnMain(std::function<void(MapLoaderImp&)>&& work)
{
    // Without a dispatcher the work is dropped, and an operation waiting to be answered by it
    // stays registered.
    const std::shared_ptr<IUIThreadDispatcher> dispatcher = UIThreadDispatcherServiceLocator::Shared();
    if (!dispatcher)
        return;
    dispatcher->Dispatch(
        [loader = weak_from_this(), work = std::move(work)]
        {
            if (const std::shared_ptr<MapLoaderImp> self = loader.lock())
                work(*self);
        });
}

// May be called more than once for an id, for instance by a cancellation and by the task's
// completion. Both are queued for the main thread: the first to run removes the id and answers,
// the second finds it gone and returns.
void MapLoaderImp::Finished(OperationId id, const Library::AsyncTaskStatus& status, Finish&& finish)
{
    OnMain(
        [id, status, finish = std::move(finish)](MapLoaderImp& loader)
        {
            if (!Registry().OperationExists(id))
                return;
            // Removed before finish emits, so a listener asking the registry from its slot no
            // longer finds the operation.
            Registry().RemoveOperation(id);
            finish(loader, OperationsManagerImpl::AsyncStatusToOperationStatus(status));
        });
}
}  // namespace Morva::MapLoader
