#import "ObjC/Audio/MVVoiceCatalog.h"

#import "Dispatch/Dispatch.h"
#import "ObjC/Context/MVContext.h"
#import "ObjC/Task/OperationReceivers.h"

#import <Foundation/NSException.h>

#include "Core/Audio/VoiceCatalog.h"
#include "Core/Private/PermanentSignals.h"
#include "Core/Private/SignalToLambda.h"

#include <unordered_map>
#include <utility>

namespace
{
using Morva::Audio::VoiceCatalog;
using Morva::Audio::VoicePackages;
using Morva::Operations::OperationId;
using Morva::Operations::OperationStatus;
using SdkPackage = std::shared_ptr<Morva::Audio::VoicePackage>;

MVVoiceCatalog* g_sharedCatalog = nil;
dispatch_once_t g_sharedCatalogOnce = 0;

using MorvaObjC::OnOperation;
using MorvaObjC::Retained;

void CheckInstance(MVVoicePackage* package)
{
    if (![package isKindOfClass:[MVVoicePackageImpl class]])
        [NSException
             raise:NSInvalidArgumentException
            format:@"Cannot use your own MVVoicePackage instance. Use instance returned by MVVoiceCatalog class!"];
}

using ListSignal = Morva::Sigslot::signal<const OperationId, const VoicePackages&, const OperationStatus&>;

SdkPackage Sdk(MVVoicePackage* package)
{
    CheckInstance(package);
    return [static_cast<MVVoicePackageImpl*>(package) sdkPackage];
}

// A list operation of the catalogue, answered through the completion; a cancelled one too unless dropIfCancelled.
MVAsyncTask* List(MVVoiceCatalog* owner, OperationId (VoiceCatalog::*start)(), ListSignal VoiceCatalog::*signal,
                  bool dropIfCancelled, const MVVoicePackagesCompletion& completion)
{
    VoiceCatalog* const catalog = VoiceCatalog::SharedVoiceCatalog();
    if (catalog == nullptr)
        return nil;
    MVAsyncTask* const task = [[[MVAsyncTask alloc] initWithOperationId:(catalog->*start)()] autorelease];
    const Retained<MVVoiceCatalog> heldOwner(owner);
    const Retained<MVAsyncTask> heldTask(task);
    OnOperation(catalog->*signal, [task operationId],
                [=](const VoicePackages& packages, const OperationStatus& status)
                {
                    if (dropIfCancelled && [heldTask.Get() status] == MVTaskStatusCancelled)
                        return;
                    NSMutableArray* const converted = [NSMutableArray arrayWithCapacity:packages.size()];
                    for (const SdkPackage& package : packages)
                        [converted addObject:[heldOwner.Get() voicePackageFromSdkPackage:package]];
                    [heldTask.Get() setTaskStatus:status];
                    if (completion)
                        completion(heldTask.Get(), converted);
                });
    return task;
}
}  // namespace

@interface MVVoiceCatalog ()
- (void)attachInstallOperationSignals:(MVAsyncTask*)task;
- (void)attachRunningMapPackageInstalls;
@end

@implementation MVVoiceCatalog

+ (MVVoiceCatalog*)sharedVoiceCatalog
{
    if (![MVContext isInitialized] || VoiceCatalog::SharedVoiceCatalog() == nullptr)
        return nil;
    dispatch_once(&g_sharedCatalogOnce, [] { g_sharedCatalog = [[MVVoiceCatalog alloc] initSingleton]; });
    return g_sharedCatalog;
}

+ (void)destroySharedInstance
{
    [g_sharedCatalog release];
    g_sharedCatalog = nil;
    g_sharedCatalogOnce = 0;
}

- (instancetype)initSingleton
{
    if ((self = [super init]))
        _packages = [[NSMutableDictionary alloc] init];
    return self;
}

- (void)dealloc
{
    [_packages release];
    [super dealloc];
}

- (id<MVVoiceCatalogDelegate>)delegate
{
    return _delegate.Get();
}

- (void)setDelegate:(id<MVVoiceCatalogDelegate>)delegate
{
    _delegate.Reset(delegate);
    if (delegate != nil)
        [self attachRunningMapPackageInstalls];
}

- (NSDictionary*)packages
{
    return _packages;
}

- (MVAsyncTask*)getAvailableVoicePackagesWithCompletion:(const MVVoicePackagesCompletion&)completion
{
    return List(self, &VoiceCatalog::GetAvailableVoicePackages, &VoiceCatalog::AvailableVoicePackagesLoaded,
                /*dropIfCancelled=*/false, completion);
}

- (MVAsyncTask*)getInstalledPackagesWithCompletion:(const MVVoicePackagesCompletion&)completion
{
    return List(self, &VoiceCatalog::GetInstalledVoicePackages, &VoiceCatalog::InstalledVoicePackagesLoaded,
                /*dropIfCancelled=*/true, completion);
}

- (MVAsyncTask*)installVoicePackage:(MVVoicePackage*)package
{
    const SdkPackage sdk = Sdk(package);
    VoiceCatalog* const catalog = VoiceCatalog::SharedVoiceCatalog();
    if (catalog == nullptr)
        return nil;
    MVAsyncTask* const task = [[[MVAsyncTask alloc] initWithOperationId:catalog->InstallVoicePackage(sdk)] autorelease];
    [self attachInstallOperationSignals:task];
    return task;
}

- (void)attachInstallOperationSignals:(MVAsyncTask*)task
{
    VoiceCatalog* const catalog = VoiceCatalog::SharedVoiceCatalog();
    if (catalog == nullptr)
        return;
    const OperationId id = [task operationId];
    const Retained<MVVoiceCatalog> heldSelf(self);
    const Retained<MVAsyncTask> heldTask(task);
    auto* const progress = new Morva::SignalToLambda<const OperationId, const SdkPackage&,
                                                     const Morva::PackageInstaller::PackageInstallProgress&>(
        [=](const OperationId emitted, const SdkPackage& package,
            const Morva::PackageInstaller::PackageInstallProgress& sizes)
        {
            if (emitted != id)
                return false;
            MVVoiceCatalog* const catalogObject = heldSelf.Get();
            MVVoicePackage* const converted = [catalogObject voicePackageFromSdkPackage:package];
            const id<MVVoiceCatalogDelegate> delegate = [catalogObject delegate];
            const SEL heard = @selector(voiceCatalog:didUpdateVoicePackageInstallProgress:forPackage:fromTask:);
            if (![delegate respondsToSelector:heard])
                return false;
            MVPackageInstallProgress* const report = [[MVPackageInstallProgress new] autorelease];
            [report setTotalSize:sizes.totalSize];
            [report setDownloadedSize:sizes.downloadedSize];
            [delegate voiceCatalog:catalogObject
                didUpdateVoicePackageInstallProgress:report
                                          forPackage:converted
                                            fromTask:heldTask.Get()];
            return false;
        },
        catalog->VoicePackageInstallProgress);
    Morva::PermanentSignals::AddSlot(progress);
    OnOperation(catalog->VoicePackageInstallFinished, id,
                [=](const SdkPackage& package, const OperationStatus& status)
                {
                    MVVoiceCatalog* const catalogObject = heldSelf.Get();
                    [heldTask.Get() setTaskStatus:status];
                    MVVoicePackage* const converted = [catalogObject voicePackageFromSdkPackage:package];
                    const id<MVVoiceCatalogDelegate> delegate = [catalogObject delegate];
                    if ([delegate respondsToSelector:@selector(voiceCatalog:didInstallVoicePackage:fromTask:)])
                        [delegate voiceCatalog:catalogObject didInstallVoicePackage:converted fromTask:heldTask.Get()];
                    Morva::PermanentSignals::RemoveAndDestroySlots({progress});
                });
}

- (MVAsyncTask*)uninstallVoicePackage:(MVVoicePackage*)package
{
    const SdkPackage sdk = Sdk(package);
    VoiceCatalog* const catalog = VoiceCatalog::SharedVoiceCatalog();
    if (catalog == nullptr)
        return nil;
    MVAsyncTask* const task =
        [[[MVAsyncTask alloc] initWithOperationId:catalog->UninstallVoicePackage(sdk)] autorelease];
    const Retained<MVVoiceCatalog> heldSelf(self);
    const Retained<MVAsyncTask> heldTask(task);
    OnOperation(catalog->VoicePackageUninstallFinished, [task operationId],
                [=](const SdkPackage& removed, const OperationStatus& status)
                {
                    MVVoiceCatalog* const catalogObject = heldSelf.Get();
                    [heldTask.Get() setTaskStatus:status];
                    MVVoicePackage* const converted = [catalogObject voicePackageFromSdkPackage:removed];
                    const id<MVVoiceCatalogDelegate> delegate = [catalogObject delegate];
                    if ([delegate respondsToSelector:@selector(voiceCatalog:didUninstallVoicePackage:fromTask:)])
                        [delegate voiceCatalog:catalogObject
                            didUninstallVoicePackage:converted
                                            fromTask:heldTask.Get()];
                });
    return task;
}

- (void)attachRunningMapPackageInstalls
{
    VoiceCatalog* const catalog = VoiceCatalog::SharedVoiceCatalog();
    if (catalog == nullptr)
        return;
    const Retained<MVVoiceCatalog> heldSelf(self);
    OnOperation(catalog->RunningVoicePackageInstallationsAttached, catalog->AttachRunningVoicePackageInstallations(),
                [heldSelf](const std::unordered_map<unsigned int, SdkPackage>& running)
                {
                    for (const auto& [installId, package] : running)
                    {
                        [heldSelf.Get() voicePackageFromSdkPackage:package];
                        [heldSelf.Get() attachInstallOperationSignals:[[[MVAsyncTask alloc]
                                                                          initWithOperationId:installId] autorelease]];
                    }
                });
}

- (void)setCurrentVoice:(MVVoicePackage*)package
{
    const SdkPackage sdk = Sdk(package);
    if (VoiceCatalog* const catalog = VoiceCatalog::SharedVoiceCatalog())
        catalog->SetCurrentVoicePackage(sdk);
}

- (void)playSample:(MVVoicePackage*)package
{
    const SdkPackage sdk = Sdk(package);
    if (VoiceCatalog* const catalog = VoiceCatalog::SharedVoiceCatalog())
        catalog->PlaySample(sdk);
}

- (MVVoicePackage*)voicePackageFromSdkPackage:(const std::shared_ptr<Morva::Audio::VoicePackage>&)package
{
    if (!package)
        return nil;
    NSString* const key = [NSString stringWithUTF8String:package->packageId.c_str()];
    MVVoicePackageImpl* known = [_packages objectForKey:key];
    if (known != nil)
    {
        [known setSdkPackage:package];
        return known;
    }
    known = [[[MVVoicePackageImpl alloc] initWithSdkPackage:package] autorelease];
    [_packages setObject:known forKey:key];
    return known;
}

@end
