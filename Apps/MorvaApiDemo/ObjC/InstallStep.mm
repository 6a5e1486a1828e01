#import "MorvaApiDemo/ObjC/InstallStep.h"

#import "MorvaApiDemo/ObjC/StartStep.h"
#import "MorvaApiDemo/ObjC/TaskFailure.h"
#import "ObjC/MapLoader/MVMapLoader.h"

#include "MorvaApiDemo/Common/InstallCases.h"

#include <memory>
#include <string>
#include <utility>

namespace
{
using MorvaApiDemo::TaskFailure;
using MorvaApiDemo::Utf8Text;

const char* StatusWords(const MVMapLoaderMapPackageStatus status)
{
    switch (status)
    {
    case MVMapLoaderMapPackageStatusLoaded:
        return "loaded";
    case MVMapLoaderMapPackageStatusUnloaded:
        return "installed, not loaded";
    case MVMapLoaderMapPackageStatusInstalling:
        return "installing";
    case MVMapLoaderMapPackageStatusUninstalling:
        return "uninstalling";
    case MVMapLoaderMapPackageStatusUpdateAvailable:
        return "update available";
    default:
        return "not installed";
    }
}

// A load's outcome in the words of a package's status.
std::string OutcomeWords(const MVMapLoadResult result)
{
    switch (result)
    {
    case MVMapLoadResultLoaded:
        return "loaded";
    case MVMapLoadResultUnloaded:
        return "installed, not loaded";
    case MVMapLoadResultNotInstalled:
        return "not installed";
    case MVMapLoadResultUpdateAvailable:
        return "update available";
    case MVMapLoadResultDownloading:
        return "installing";
    case MVMapLoadResultUninstalling:
        return "uninstalling";
    default:
        return "failed";
    }
}

MorvaApiDemo::ListedPackage Listed(MVMapLoaderMapPackage* package)
{
    return {Utf8Text([package packageId]), Utf8Text([package title]),    Utf8Text([package countryIso]),
            [package sizeOnDisk],          [[package subregions] count], StatusWords([package status])};
}
}  // namespace

namespace MorvaApiDemo
{
struct MapCalls;
}  // namespace MorvaApiDemo

// The map loader's delegate, on the main thread.
@interface DemoMapListener : NSObject <MVMapLoaderDelegate>
{
@public
    // Held through a pointer of a C++ class: the compiler cannot encode the calls' std::function members.
    std::shared_ptr<MorvaApiDemo::MapCalls> _calls;
    // The packages the last list gave.
    NSArray* _packages;
}
// Of the last list; nil for none.
- (MVMapLoaderMapPackage*)packageOf:(const std::string&)packageId;
@end

namespace MorvaApiDemo
{
// What the step's calls wait for.
struct MapCalls
{
    std::uint32_t waited = 0;
    std::string groupId;
    std::vector<std::string> groups;
    Installations installations;
    std::string loading;
    std::function<void(std::vector<std::string>, std::vector<ListedPackage>, std::string)> listed;
    std::function<void(std::vector<InstalledPackage>, std::string)> installed;
    std::function<void(std::string)> loaded;

    // An answer of the running loader to the call waited for.
    bool Awaits(MVMapLoader* loader, MVAsyncTask* task) const
    {
        return loader == [MVMapLoader sharedMapLoader] && [task operationId] == waited;
    }
};
}  // namespace MorvaApiDemo

@implementation DemoMapListener
- (void)dealloc
{
    [_packages release];
    [super dealloc];
}

- (MVMapLoaderMapPackage*)packageOf:(const std::string&)packageId
{
    for (NSUInteger i = 0; i < [_packages count]; ++i)
    {
        MVMapLoaderMapPackage* const package = [_packages objectAtIndex:i];
        if (Utf8Text([package packageId]) == packageId)
            return package;
    }
    return nil;
}

- (void)mapLoader:(MVMapLoader*)loader didGetMapGroups:(NSArray*)groups fromTask:(MVAsyncTask*)task
{
    if (!_calls->Awaits(loader, task) || !_calls->listed)
        return;
    _calls->groups.clear();
    MVMapLoaderMapGroup* wanted = nil;
    for (NSUInteger i = 0; i < [groups count]; ++i)
    {
        MVMapLoaderMapGroup* const group = [groups objectAtIndex:i];
        _calls->groups.push_back(Utf8Text([group groupId]));
        if (_calls->groups.back() == _calls->groupId)
            wanted = group;
    }
    if (const std::string failure = TaskFailure("the list of map groups", task); !failure.empty())
        return std::exchange(_calls->listed, {})({}, {}, failure);
    if (wanted == nil)
        return std::exchange(_calls->listed, {})(_calls->groups, {}, "the catalogue has no group " + _calls->groupId);
    _calls->waited = [[loader getMapPackagesForMapGroup:wanted] operationId];
}

- (void)mapLoader:(MVMapLoader*)loader
    didGetMapPackagesForMapGroup:(MVMapLoaderMapGroup*)group
                        packages:(NSArray*)packages
                        fromTask:(MVAsyncTask*)task
{
    (void)group;
    if (!_calls->Awaits(loader, task) || !_calls->listed)
        return;
    [_packages release];
    _packages = [packages retain];
    std::vector<MorvaApiDemo::ListedPackage> shown;
    for (NSUInteger i = 0; i < [packages count]; ++i)
        shown.push_back(Listed([packages objectAtIndex:i]));
    std::exchange(_calls->listed, {})(_calls->groups, std::move(shown),
                                      TaskFailure("the list of the group's packages", task));
}

- (void)mapLoader:(MVMapLoader*)loader
    didUpdateMapPackageInstallProgress:(MVPackageInstallProgress*)progress
                            forPackage:(MVMapLoaderMapPackage*)package
                              fromTask:(MVAsyncTask*)task
{
    if (loader == [MVMapLoader sharedMapLoader])
        _calls->installations.Progress([task operationId], Utf8Text([package packageId]), [progress downloadedSize],
                                       [progress totalSize]);
}

- (void)mapLoader:(MVMapLoader*)loader didInstallMapPackage:(MVMapLoaderMapPackage*)package fromTask:(MVAsyncTask*)task
{
    MorvaApiDemo::Installations& installations = _calls->installations;
    if (loader == [MVMapLoader sharedMapLoader] && _calls->installed &&
        installations.End([task operationId],
                          TaskFailure(("the installation of " + Utf8Text([package packageId])).c_str(), task)))
        std::exchange(_calls->installed, {})(installations.Ended(), installations.Failure());
}

- (void)mapLoader:(MVMapLoader*)loader
    didLoadMapPackage:(MVMapLoaderMapPackage*)package
           withResult:(MVMapLoadResult)result
{
    if (loader != [MVMapLoader sharedMapLoader] || !_calls->loaded || Utf8Text([package packageId]) != _calls->loading)
        return;
    std::exchange(_calls->loaded, {})(OutcomeWords(result));
}
@end

namespace MorvaApiDemo
{
namespace
{
// The calls and their delegate, for as long as the step's calls hold them.
struct Listener
{
    Listener() : calls(std::make_shared<MapCalls>()), object([[DemoMapListener alloc] init]) { object->_calls = calls; }
    ~Listener() { [object release]; }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    const std::shared_ptr<MapCalls> calls;
    DemoMapListener* const object;
};

MapLoaderApi ObjCMapLoaderApi()
{
    const auto listener = std::make_shared<Listener>();
    MapLoaderApi api;
    api.list = [listener](const std::string& groupId, auto answer)
    {
        MVMapLoader* const loader = [MVMapLoader sharedMapLoader];
        [loader setDelegate:listener->object];
        listener->calls->groupId = groupId;
        listener->calls->listed = std::move(answer);
        listener->calls->waited = [[loader getMapGroups] operationId];
    };
    api.install = [listener](const std::string& packageId, auto answer)
    {
        MapCalls& calls = *listener->calls;
        calls.installed = std::move(answer);
        calls.installations = {};
        MVMapLoaderMapPackage* const requested = [listener->object packageOf:packageId];
        NSDictionary* const installs = [[MVMapLoader sharedMapLoader] installMapPackage:requested];
        NSArray* const tasks = [installs allKeys];
        for (NSUInteger i = 0; i < [tasks count]; ++i)
        {
            MVAsyncTask* const task = [tasks objectAtIndex:i];
            calls.installations.Start([task operationId], Utf8Text([[installs objectForKey:task] packageId]));
        }
        if (calls.installations.IsEmpty())
            std::exchange(calls.installed, {})({}, "the map loader started no installation of " + packageId);
    };
    api.load = [listener](const std::string& packageId, auto answer)
    {
        listener->calls->loaded = std::move(answer);
        listener->calls->loading = packageId;
        MVMapLoaderMapPackage* const package = [listener->object packageOf:packageId];
        if (package == nil)
            return std::exchange(listener->calls->loaded, {})("failed");
        [[MVMapLoader sharedMapLoader] loadMapPackages:[NSArray arrayWithObject:package]];
    };
    api.drivingSide = [](const std::string& countryIso) -> std::string
    {
        MVMapInfo* const info =
            [[MVMapLoader sharedMapLoader] getMapInfo:[NSString stringWithUTF8String:countryIso.c_str()]];
        if (info == nil)
            return {};
        return [info drivingSide] == MVDrivingSideLeft    ? "left"
               : [info drivingSide] == MVDrivingSideRight ? "right"
                                                          : "unknown";
    };
    return api;
}
}  // namespace

void ListInstallAndLoad(const StepRun& step, const DemoServers& servers)
{
    RunInstallStep(step, servers, ObjCFramework(), ObjCMapLoaderApi());
}
}  // namespace MorvaApiDemo
