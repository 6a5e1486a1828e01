#import "ObjC/MapLoader/MVMapLoader.h"

#import "Dispatch/Dispatch.h"
#import "ObjC/Context/MVContext.h"
#import "ObjC/Private/NSObject+SDK.h"
#import "ObjC/Task/OperationReceivers.h"

#include "Core/MapLoader/MapLoader.h"
#include "Core/Private/SignalToLambda.h"

#include <vector>

namespace
{
using Morva::MapLoader::EMapLoadStatus;
using Morva::MapLoader::MapLoader;
using Morva::MapLoader::MapPackageOperations;
using Morva::MapLoader::MapPackages;
using Morva::Operations::OperationId;
using Morva::Operations::OperationStatus;
using MorvaObjC::OnOperation;
using MorvaObjC::Retained;
using SdkPackage = std::shared_ptr<Morva::MapLoader::MapPackage>;

MVMapLoader* g_sharedLoader = nil;
dispatch_once_t g_sharedLoaderOnce = 0;

// The Morva:: packages of the map loader's objects in the array, in order.
MapPackages SdkPackages(NSArray* packages)
{
    MapPackages sdk;
    for (NSUInteger i = 0; i < [packages count]; ++i)
    {
        if (MVMapLoaderMapPackageImpl* const package = [MVMapLoaderMapPackageImpl cast:[packages objectAtIndex:i]])
            sdk.push_back([package sdkPackage]);
    }
    return sdk;
}

NSMutableArray* Packages(MVMapLoader* loader, const MapPackages& packages)
{
    NSMutableArray* const converted = [NSMutableArray arrayWithCapacity:packages.size()];
    for (const SdkPackage& package : packages)
        [converted addObject:[loader mapPackageFromSdkPackage:package]];
    return converted;
}

MVAsyncTask* Task(OperationId id)
{
    return [[[MVAsyncTask alloc] initWithOperationId:id] autorelease];
}
}  // namespace

@interface MVMapLoader ()
- (void)connectSignals;
- (void)attachRunningMapPackageInstalls;
- (void)attachInstallOperationSignals:(MVAsyncTask*)task forPackage:(MVMapLoaderMapPackage*)package;
@end

@implementation MVMapLoader

+ (MVMapLoader*)sharedMapLoader
{
    if (![MVContext isInitialized] || MapLoader::SharedMapLoader() == nullptr)
        return nil;
    dispatch_once(&g_sharedLoaderOnce, [] { g_sharedLoader = [[MVMapLoader alloc] initSingleton]; });
    return g_sharedLoader;
}

+ (void)destroySharedInstance
{
    [g_sharedLoader release];
    g_sharedLoader = nil;
    g_sharedLoaderOnce = 0;
}

- (instancetype)initSingleton
{
    if ((self = [super init]))
    {
        [self connectSignals];
        _packages = [[NSMutableDictionary alloc] init];
    }
    return self;
}

- (void)dealloc
{
    Morva::PermanentSignals::RemoveAndDestroySlots(_receivers);
    [_packages release];
    [super dealloc];
}

- (id<MVMapLoaderDelegate>)delegate
{
    return _delegate.Get();
}

- (void)setDelegate:(id<MVMapLoaderDelegate>)delegate
{
    _delegate.Reset(delegate);
    if (delegate != nil)
        [self attachRunningMapPackageInstalls];
}

- (void)connectSignals
{
    MapLoader* const loader = MapLoader::SharedMapLoader();
    if (loader == nullptr)
        return;
    // Weakly: the adapters live as long as the object, which their registration must not keep.
    const ObjCRuntime::WeakReference weakSelf(self);
    using Outcome = Morva::SignalToLambda<const SdkPackage&, const EMapLoadStatus>;
    _receivers.insert(Outcome::Create(
        [weakSelf](const SdkPackage& package, const EMapLoadStatus status)
        {
            MVMapLoader* const object = weakSelf.Get();
            const id<MVMapLoaderDelegate> delegate = [object delegate];
            if ([delegate respondsToSelector:@selector(mapLoader:didLoadMapPackage:withResult:)])
                [delegate mapLoader:object
                    didLoadMapPackage:[object mapPackageFromSdkPackage:package]
                           withResult:[MVMapLoader convertLoaderStatus:status]];
        },
        loader->OnMapPackageLoaded));
    _receivers.insert(Outcome::Create(
        [weakSelf](const SdkPackage& package, const EMapLoadStatus status)
        {
            MVMapLoader* const object = weakSelf.Get();
            const id<MVMapLoaderDelegate> delegate = [object delegate];
            if ([delegate respondsToSelector:@selector(mapLoader:didUnloadMapPackage:withResult:)])
                [delegate mapLoader:object
                    didUnloadMapPackage:[object mapPackageFromSdkPackage:package]
                             withResult:[MVMapLoader convertLoaderStatus:status]];
        },
        loader->OnMapPackageUnloaded));
}

- (MVAsyncTask*)getMapGroups
{
    MapLoader* const loader = MapLoader::SharedMapLoader();
    if (loader == nullptr)
        return nil;
    MVAsyncTask* const task = Task(loader->GetMapGroups());
    const Retained<MVMapLoader> heldSelf(self);
    const Retained<MVAsyncTask> heldTask(task);
    OnOperation(loader->OnMapGroupsLoaded, [task operationId],
                [=](const std::vector<Morva::MapLoader::MapGroup>& groups, const OperationStatus& status)
                {
                    [heldTask.Get() setTaskStatus:status];
                    MVMapLoader* const object = heldSelf.Get();
                    const id<MVMapLoaderDelegate> delegate = [object delegate];
                    if (![delegate respondsToSelector:@selector(mapLoader:didGetMapGroups:fromTask:)])
                        return;
                    NSMutableArray* const converted = [NSMutableArray arrayWithCapacity:groups.size()];
                    for (const Morva::MapLoader::MapGroup& group : groups)
                        [converted addObject:[[[MVMapLoaderMapGroup alloc] initWithMapGroup:group] autorelease]];
                    [delegate mapLoader:object didGetMapGroups:converted fromTask:heldTask.Get()];
                });
    return task;
}

- (MVAsyncTask*)getMapPackagesForMapGroup:(MVMapLoaderMapGroup*)group
{
    MapLoader* const loader = MapLoader::SharedMapLoader();
    if (loader == nullptr)
        return nil;
    MVAsyncTask* const task =
        Task(loader->GetMapPackagesForGroup(group != nil ? std::string([[group groupId] UTF8String]) : std::string()));
    const Retained<MVMapLoader> heldSelf(self);
    const Retained<MVAsyncTask> heldTask(task);
    const Retained<MVMapLoaderMapGroup> heldGroup(group);
    OnOperation(loader->OnMapPackagesLoaded, [task operationId],
                [=](const MapPackages& packages, const OperationStatus& status)
                {
                    [heldTask.Get() setTaskStatus:status];
                    MVMapLoader* const object = heldSelf.Get();
                    const id<MVMapLoaderDelegate> delegate = [object delegate];
                    if ([delegate respondsToSelector:@selector(mapLoader:
                                                          didGetMapPackagesForMapGroup:packages:fromTask:)])
                        [delegate mapLoader:object
                            didGetMapPackagesForMapGroup:heldGroup.Get()
                                                packages:Packages(object, packages)
                                                fromTask:heldTask.Get()];
                });
    return task;
}

- (MVAsyncTask*)checkForMapDataUpdate
{
    MapLoader* const loader = MapLoader::SharedMapLoader();
    if (loader == nullptr)
        return nil;
    MVAsyncTask* const task = Task(loader->CheckForMapDataUpdate());
    const Retained<MVMapLoader> heldSelf(self);
    const Retained<MVAsyncTask> heldTask(task);
    OnOperation(loader->OnMapDataUpdateChecked, [task operationId],
                [=](const MapPackages& packages, const OperationStatus& status)
                {
                    [heldTask.Get() setTaskStatus:status];
                    MVMapLoader* const object = heldSelf.Get();
                    const id<MVMapLoaderDelegate> delegate = [object delegate];
                    if ([delegate respondsToSelector:@selector(mapLoader:didCheckForMapUpdateWithAvailableUpdates:)])
                        [delegate mapLoader:object
                            didCheckForMapUpdateWithAvailableUpdates:[NSSet setWithArray:Packages(object, packages)]];
                });
    return task;
}

- (NSArray*)readInstalledPackages
{
    MapLoader* const loader = MapLoader::SharedMapLoader();
    if (loader == nullptr)
        return nil;
    MapPackages installed;
    loader->GetInstalledMapPackages(installed);
    return Packages(self, installed);
}

- (void)loadMapPackages:(NSArray*)packages
{
    if (MapLoader* const loader = MapLoader::SharedMapLoader())
        loader->LoadMapPackages(SdkPackages(packages));
}

- (void)unloadMapPackages:(NSArray*)packages
{
    if (MapLoader* const loader = MapLoader::SharedMapLoader())
        loader->UnloadMapPackages(SdkPackages(packages));
}

- (NSDictionary*)installMapPackage:(MVMapLoaderMapPackage*)package
{
    MVMapLoaderMapPackageImpl* const own = [MVMapLoaderMapPackageImpl cast:package];
    MapLoader* const loader = MapLoader::SharedMapLoader();
    if (own == nil || loader == nullptr)
        return nil;
    NSMutableDictionary* const installs = [NSMutableDictionary dictionary];
    for (const auto& [operation, installed] : loader->InstallMapPackage([own sdkPackage]))
    {
        MVAsyncTask* const task = Task(operation);
        MVMapLoaderMapPackage* const converted = [self mapPackageFromSdkPackage:installed];
        [self attachInstallOperationSignals:task forPackage:converted];
        [installs setObject:converted forKey:task];
    }
    return [[installs copy] autorelease];
}

- (void)attachInstallOperationSignals:(MVAsyncTask*)task forPackage:(MVMapLoaderMapPackage*)package
{
    (void)package;
    MapLoader* const loader = MapLoader::SharedMapLoader();
    if (loader == nullptr)
        return;
    const OperationId id = [task operationId];
    const Retained<MVMapLoader> heldSelf(self);
    const Retained<MVAsyncTask> heldTask(task);
    auto* const progress = new Morva::SignalToLambda<const OperationId, const Morva::MapLoader::MapPackageInstallProgress&>(
        [=](const OperationId emitted, const Morva::MapLoader::MapPackageInstallProgress& sizes)
        {
            if (emitted != id)
                return false;
            MVMapLoader* const object = heldSelf.Get();
            const id<MVMapLoaderDelegate> delegate = [object delegate];
            const SEL heard = @selector(mapLoader:didUpdateMapPackageInstallProgress:forPackage:fromTask:);
            if (![delegate respondsToSelector:heard])
                return false;
            MVPackageInstallProgress* const report = [[MVPackageInstallProgress new] autorelease];
            [report setTotalSize:sizes.totalSize];
            [report setDownloadedSize:sizes.downloadedSize];
            [delegate mapLoader:object
                didUpdateMapPackageInstallProgress:report
                                        forPackage:[object mapPackageFromSdkPackage:sizes.package]
                                          fromTask:heldTask.Get()];
            return false;
        },
        loader->OnInstallProgress);
    Morva::PermanentSignals::AddSlot(progress);
    OnOperation(loader->OnInstallFinished, id,
                [=](const SdkPackage& installed, const OperationStatus& status)
                {
                    [heldTask.Get() setTaskStatus:status];
                    MVMapLoader* const object = heldSelf.Get();
                    const id<MVMapLoaderDelegate> delegate = [object delegate];
                    if ([delegate respondsToSelector:@selector(mapLoader:didInstallMapPackage:fromTask:)])
                        [delegate mapLoader:object
                            didInstallMapPackage:[object mapPackageFromSdkPackage:installed]
                                        fromTask:heldTask.Get()];
                    Morva::PermanentSignals::RemoveAndDestroySlots({progress});
                });
}

- (NSDictionary*)uninstallMapPackage:(MVMapLoaderMapPackage*)package
{
    MVMapLoaderMapPackageImpl* const own = [MVMapLoaderMapPackageImpl cast:package];
    MapLoader* const loader = MapLoader::SharedMapLoader();
    if (own == nil || loader == nullptr)
        return nil;
    NSMutableDictionary* const removals = [NSMutableDictionary dictionary];
    const Retained<MVMapLoader> heldSelf(self);
    for (const auto& [operation, removed] : loader->UninstallMapPackage([own sdkPackage]))
    {
        MVAsyncTask* const task = Task(operation);
        [removals setObject:[self mapPackageFromSdkPackage:removed] forKey:task];
        const Retained<MVAsyncTask> heldTask(task);
        OnOperation(loader->OnUninstallFinished, operation,
                    [=](const SdkPackage& uninstalled, const OperationStatus& status)
                    {
                        [heldTask.Get() setTaskStatus:status];
                        MVMapLoader* const object = heldSelf.Get();
                        MVMapLoaderMapPackage* const converted = [object mapPackageFromSdkPackage:uninstalled];
                        const id<MVMapLoaderDelegate> delegate = [object delegate];
                        if ([delegate respondsToSelector:@selector(mapLoader:didUninstallMapPackage:fromTask:)])
                            [delegate mapLoader:object didUninstallMapPackage:converted fromTask:heldTask.Get()];
                    });
    }
    return [[removals copy] autorelease];
}

- (MVAsyncTask*)updateMapPackages:(NSArray*)packages
{
    MapLoader* const loader = MapLoader::SharedMapLoader();
    if (loader == nullptr)
        return nil;
    MVAsyncTask* const task = Task(loader->UpdateMapPackages(SdkPackages(packages)));
    const Retained<MVMapLoader> heldSelf(self);
    const Retained<MVAsyncTask> heldTask(task);
    OnOperation(loader->OnUpdateRequestFinished, [task operationId],
                [=](const MapPackageOperations& updates, const OperationStatus& status)
                {
                    MVMapLoader* const object = heldSelf.Get();
                    const id<MVMapLoaderDelegate> delegate = [object delegate];
                    // The request ends and its installations report their progress and end, whether the delegate
                    // hears the request itself or not.
                    [heldTask.Get() setTaskStatus:status];
                    NSMutableDictionary* const installs = [NSMutableDictionary dictionary];
                    for (const auto& [installId, updated] : updates)
                    {
                        MVAsyncTask* const install = Task(installId);
                        MVMapLoaderMapPackage* const converted = [object mapPackageFromSdkPackage:updated];
                        [object attachInstallOperationSignals:install forPackage:converted];
                        [installs setObject:converted forKey:install];
                    }
                    if ([delegate respondsToSelector:@selector(mapLoader:didRequestMapPackagesUpdate:fromTask:)])
                        [delegate mapLoader:object
                            didRequestMapPackagesUpdate:[[installs copy] autorelease]
                                               fromTask:heldTask.Get()];
                });
    return task;
}

- (void)attachRunningMapPackageInstalls
{
    MapLoader* const loader = MapLoader::SharedMapLoader();
    if (loader == nullptr)
        return;
    const Retained<MVMapLoader> heldSelf(self);
    OnOperation(loader->OnRunningInstallationsAttached, loader->AttachRunningMapPackageInstallations(),
                [heldSelf](const MapPackageOperations& running)
                {
                    for (const auto& [installId, package] : running)
                        [heldSelf.Get() attachInstallOperationSignals:Task(installId)
                                                           forPackage:[heldSelf.Get() mapPackageFromSdkPackage:package]];
                });
}

- (MVMapInfo*)getMapInfo:(NSString*)countryIso
{
    MapLoader* const loader = MapLoader::SharedMapLoader();
    Morva::MapLoader::MapInfo info;
    if (countryIso == nil || loader == nullptr || !loader->GetMapInfo([countryIso UTF8String], info))
        return nil;
    return [[[MVMapInfo alloc] initWithMapInfo:info] autorelease];
}

- (void)clearOnlineMapsCache
{
    if (MapLoader* const loader = MapLoader::SharedMapLoader())
        loader->ClearOnlineMapsCache();
}

- (MVMapLoaderMapPackage*)mapPackageFromSdkPackage:(const std::shared_ptr<Morva::MapLoader::MapPackage>&)package
{
    if (!package)
        return nil;
    NSString* const key = [NSString stringWithUTF8String:package->packageId.c_str()];
    MVMapLoaderMapPackageImpl* const known = [_packages objectForKey:key];
    if (known == nil)
    {
        MVMapLoaderMapPackageImpl* const made = [[[MVMapLoaderMapPackageImpl alloc] initWithMapPackage:package] autorelease];
        [_packages setObject:made forKey:key];
        return made;
    }
    [known setSdkPackage:package];
    // The countries the package is a region of show it too.
    NSArray* const all = [_packages allValues];
    for (NSUInteger i = 0; i < [all count]; ++i)
    {
        for (SdkPackage& region : [[all objectAtIndex:i] sdkPackage]->subregions)
        {
            if (region->packageId == package->packageId)
            {
                region = package;
                break;
            }
        }
    }
    return known;
}

+ (MVMapLoadResult)convertLoaderStatus:(EMapLoadStatus)status
{
    const auto value = static_cast<NSInteger>(status);
    if (value < MVMapLoadResultLoaded || value > MVMapLoadResultUninstalling)
        return MVMapLoadResultUnknown;
    return static_cast<MVMapLoadResult>(value);
}

@end
