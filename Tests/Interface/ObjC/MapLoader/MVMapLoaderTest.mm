#import "ObjC/MapLoader/MVMapLoader.h"

#include "Core/MapLoader/MapLoaderServiceLocator.h"

#include "Support/ObjC/ObjCTest.h"

#include <memory>
#include <string>
#include <vector>

// Notes what it is told, in order.
@interface MVMapLoaderTestDelegate : NSObject <MVMapLoaderDelegate>
{
@public
    std::vector<std::string> heard;
    std::vector<std::uint32_t> tasks;
}
@end

@implementation MVMapLoaderTestDelegate
- (void)note:(const std::string&)text by:(MVMapLoader*)loader
{
    heard.push_back(std::string(loader != nil ? "" : "no loader ") + text);
}
- (void)mapLoader:(MVMapLoader*)loader didGetMapGroups:(NSArray*)groups fromTask:(MVAsyncTask*)task
{
    [self note:"groups " + std::to_string([groups count]) + " " +
                    MorvaTest::Text([[groups objectAtIndex:0] groupId]) by:loader];
    tasks.push_back([task operationId]);
}
- (void)mapLoader:(MVMapLoader*)loader
    didGetMapPackagesForMapGroup:(MVMapLoaderMapGroup*)group
                        packages:(NSArray*)packages
                        fromTask:(MVAsyncTask*)task
{
    [self note:"packages of " + (group != nil ? MorvaTest::Text([group groupId]) : std::string("nil")) + " " +
                    std::to_string([packages count]) by:loader];
    tasks.push_back([task operationId]);
}
- (void)mapLoader:(MVMapLoader*)loader
    didUpdateMapPackageInstallProgress:(MVPackageInstallProgress*)progress
                            forPackage:(MVMapLoaderMapPackage*)package
                              fromTask:(MVAsyncTask*)task
{
    [self note:"progress " + std::to_string([progress downloadedSize]) + "/" +
                    std::to_string([progress totalSize]) + " " + MorvaTest::Text([package packageId]) by:loader];
    tasks.push_back([task operationId]);
}
- (void)mapLoader:(MVMapLoader*)loader didInstallMapPackage:(MVMapLoaderMapPackage*)package fromTask:(MVAsyncTask*)task
{
    [self note:"installed " + MorvaTest::Text([package packageId]) + " " +
                    MorvaTest::Text([MVTask taskStatusToString:[task status]]) by:loader];
    tasks.push_back([task operationId]);
}
- (void)mapLoader:(MVMapLoader*)loader
    didUninstallMapPackage:(MVMapLoaderMapPackage*)package
                  fromTask:(MVAsyncTask*)task
{
    [self note:"uninstalled " + MorvaTest::Text([package packageId]) by:loader];
    tasks.push_back([task operationId]);
}
- (void)mapLoader:(MVMapLoader*)loader didRequestMapPackagesUpdate:(NSDictionary*)updates fromTask:(MVAsyncTask*)task
{
    [self note:"update " + std::to_string([updates count]) by:loader];
    tasks.push_back([task operationId]);
}
- (void)mapLoader:(MVMapLoader*)loader
    didLoadMapPackage:(MVMapLoaderMapPackage*)package
           withResult:(MVMapLoadResult)result
{
    [self note:"loaded " + MorvaTest::Text([package packageId]) + " " + std::to_string(result) by:loader];
}
@end

// Tells nothing of groups or updates.
@interface MVMapLoaderDeafDelegate : NSObject <MVMapLoaderDelegate>
@end

@implementation MVMapLoaderDeafDelegate
@end

namespace
{
using Morva::MapLoader::EMapLoadStatus;
using Morva::MapLoader::MapPackageOperations;
using Morva::MapLoader::MapPackages;
using Morva::Operations::OperationId;
using Morva::Operations::OperationStatus;
using SdkPackage = std::shared_ptr<Morva::MapLoader::MapPackage>;

class CTestPackage final : public Morva::MapLoader::MapPackage
{
public:
    bool operator==(const MapPackage& other) const override { return packageId == other.packageId; }
    EMapLoadStatus status() const override { return state; }

    EMapLoadStatus state = EMapLoadStatus::NotInstalled;
};

std::shared_ptr<CTestPackage> Package(const std::string& id, const std::string& iso = "de",
                                      std::uint64_t size = 0)
{
    auto package = std::make_shared<CTestPackage>();
    package->packageId = id;
    package->title = "Title of " + id;
    package->countryIso = iso;
    package->isGlobe = iso.empty();
    package->sizeOnDisk = size;
    return package;
}

// A map loader that hands out ids and keeps what it was given; the test emits its signals.
class CTestLoader : public Morva::MapLoader::MapLoader
{
public:
    OperationId GetMapGroups() override { return ++lastId; }
    OperationId GetMapPackagesForGroup(const std::string& groupId) override
    {
        group = groupId;
        return ++lastId;
    }
    bool GetInstalledMapPackages(MapPackages& packages) override
    {
        packages.insert(packages.end(), installed.begin(), installed.end());
        return !packages.empty();
    }
    OperationId CheckForMapDataUpdate() override { return ++lastId; }
    void LoadMapPackages(const MapPackages& packages) override { loads.push_back(packages); }
    void UnloadMapPackages(const MapPackages& packages) override { loads.push_back(packages); }
    MapPackageOperations InstallMapPackage(const SdkPackage& package) override
    {
        MapPackageOperations operations;
        for (const SdkPackage& part : package->subregions.empty() ? MapPackages{package} : package->subregions)
            operations.emplace(++lastId, part);
        return operations;
    }
    MapPackageOperations UninstallMapPackage(const SdkPackage& package) override { return {{++lastId, package}}; }
    OperationId UpdateMapPackages(const MapPackages&) override { return ++lastId; }
    OperationId AttachRunningMapPackageInstallations() override
    {
        ++attaches;
        return ++lastId;
    }
    bool IsAnyMapLoaded() override { return false; }
    bool GetMapInfo(const std::string& countryIso, Morva::MapLoader::MapInfo& info) override
    {
        info.drivingSide = Morva::MapLoader::EDrivingSide::Left;
        return countryIso == "gb";
    }
    void ClearOnlineMapsCache() override {}

    OperationId lastId = 100;
    int attaches = 0;
    std::string group;
    MapPackages installed;
    std::vector<MapPackages> loads;
};

class MVMapLoaderTest : public MorvaTest::ObjCTest
{
protected:
    void SetUp() override
    {
        Morva::MapLoader::ProvideMapLoader(m_sdk);
        m_loader = [[[MVMapLoader alloc] initSingleton] autorelease];
    }
    void TearDown() override
    {
        // As the framework's stop does: the receivers of requests never answered go, and the map loader they hold.
        Morva::PermanentSignals::Clear();
        Morva::MapLoader::ProvideMapLoader(nullptr);
        ObjCTest::TearDown();
    }
    MVMapLoaderMapPackageImpl* Public(const SdkPackage& package)
    {
        return static_cast<MVMapLoaderMapPackageImpl*>([m_loader mapPackageFromSdkPackage:package]);
    }

    std::shared_ptr<CTestLoader> m_sdk = std::make_shared<CTestLoader>();
    MVMapLoader* m_loader = nil;
    const OperationStatus m_success{OperationStatus::Success, ""};
};

// A package reads its Morva:: package as it is at that moment, its status converted by the table.
TEST_F(MVMapLoaderTest, PackagesReadTheirSdkPackage)
{
    const std::pair<EMapLoadStatus, MVMapLoaderMapPackageStatus> statuses[] = {
        {EMapLoadStatus::Unknown, MVMapLoaderMapPackageStatusNotInstalled},
        {EMapLoadStatus::Loaded, MVMapLoaderMapPackageStatusLoaded},
        {EMapLoadStatus::Unloaded, MVMapLoaderMapPackageStatusUnloaded},
        {EMapLoadStatus::NotInstalled, MVMapLoaderMapPackageStatusNotInstalled},
        {EMapLoadStatus::UpdateAvailable, MVMapLoaderMapPackageStatusUpdateAvailable},
        {EMapLoadStatus::Downloading, MVMapLoaderMapPackageStatusInstalling},
        {EMapLoadStatus::Uninstalling, MVMapLoaderMapPackageStatusUninstalling},
        {static_cast<EMapLoadStatus>(9), MVMapLoaderMapPackageStatusNotInstalled},
    };
    const auto sdk = Package("mco", "mc", 1048576);
    MVMapLoaderMapPackage* const package = Public(sdk);
    for (const auto& [status, expected] : statuses)
    {
        SCOPED_TRACE(static_cast<int>(status));
        sdk->state = status;
        EXPECT_EQ([package status], expected);
    }
    EXPECT_EQ(MorvaTest::Text([package subregionId]), "");
    EXPECT_EQ([package subregions], nil);
    EXPECT_EQ(MorvaTest::Text([static_cast<MVMapLoaderMapPackageImpl*>(package) debugDescription]),
              "PackageId: mco\nTitle: Title of mco\nSizeOnDisk: 1.000Mb\nStatus: MVMapLoaderMapPackageStatusNotInstalled"
              "\nCountryIso: mc\nSubregionId: \nIslobe: 0\nSubregions: {(null)}\n");
    MVMapLoaderMapPackage* const globe = Public(Package("world", ""));
    EXPECT_TRUE([globe isGlobe]);
    EXPECT_EQ([globe countryIso], nil);
    EXPECT_EQ([MVMapLoaderMapPackage statusToString:static_cast<MVMapLoaderMapPackageStatus>(6)], nil);
    EXPECT_EQ([MVMapInfo drivingSideToString:static_cast<MVDrivingSide>(3)], nil);
    EXPECT_EQ([MVMapInfo drivingSideFromSDKDrivingSide:Morva::MapLoader::EDrivingSide::Unknown], MVDrivingSideUnknown);
    EXPECT_EQ([MVMapInfo drivingSideFromSDKDrivingSide:static_cast<Morva::MapLoader::EDrivingSide>(7)],
              MVDrivingSideUnknown);
    EXPECT_EQ([[m_loader getMapInfo:@"gb"] drivingSide], MVDrivingSideLeft);
    EXPECT_EQ([m_loader getMapInfo:@"zz"], nil);

    const MorvaTest::Raised raised =
        MorvaTest::CatchRaised([] { [[[[MVMapLoaderMapPackage alloc] init] autorelease] status]; });
    EXPECT_EQ(raised.name, "NSInternalInconsistencyException");
    EXPECT_EQ(raised.reason, "Do not use your own instances or subclasses of MVMapLoaderMapPackage");
}

// One object per package id, showing the newest package received, also among its country's regions; equal and
// hashed by the id alone.
TEST_F(MVMapLoaderTest, OnePackageObjectPerIdShowingTheNewestPackage)
{
    const auto germany = Package("deu");
    germany->subregions = {Package("deu-west"), Package("deu-east")};
    germany->subregions[0]->subregionId = "deu01";
    MVMapLoaderMapPackage* const country = Public(germany);
    MVMapLoaderMapPackage* const west = Public(germany->subregions[0]);
    const auto newer = Package("deu-west", "de", 77);
    newer->state = EMapLoadStatus::Loaded;
    EXPECT_EQ(Public(newer), west);
    EXPECT_EQ([west sizeOnDisk], 77u);
    // Its country shows it among its regions (whose objects the shared map loader gives).
    EXPECT_EQ([static_cast<MVMapLoaderMapPackageImpl*>(country) sdkPackage]->subregions[0], newer);
    EXPECT_TRUE([west isEqual:Public(Package("deu-west"))]);
    EXPECT_EQ([west hash], [[west packageId] hash]);
    EXPECT_FALSE([west isEqual:@"deu-west"]);
    EXPECT_FALSE([west isEqual:country]);
    EXPECT_EQ([m_loader mapPackageFromSdkPackage:nullptr], nil);
    EXPECT_EQ([MVMapLoader convertLoaderStatus:static_cast<EMapLoadStatus>(7)], MVMapLoadResultUnknown);
    EXPECT_EQ([MVMapLoader convertLoaderStatus:EMapLoadStatus::Uninstalling], MVMapLoadResultUninstalling);
}

// Each request answers its own task once, with the registry's objects; a delegate without the callback still sees
// the task's status, an update's too.
TEST_F(MVMapLoaderTest, RequestsAnswerTheirOwnTask)
{
    MVMapLoaderTestDelegate* const delegate = [[MVMapLoaderTestDelegate new] autorelease];
    [m_loader setDelegate:delegate];
    MVAsyncTask* const groups = [m_loader getMapGroups];
    MVAsyncTask* const europe = [m_loader getMapPackagesForMapGroup:nil];
    EXPECT_EQ(m_sdk->group, "");
    m_sdk->OnMapPackagesLoaded.emit([europe operationId], {Package("mco"), Package("and")}, m_success);
    m_sdk->OnMapGroupsLoaded.emit([groups operationId], {{"europe", "Europe"}}, m_success);
    m_sdk->OnMapGroupsLoaded.emit([groups operationId], {{"asia", "Asia"}}, m_success);
    EXPECT_EQ(delegate->heard, (std::vector<std::string>{"packages of nil 2", "groups 1 europe"}));
    EXPECT_EQ(delegate->tasks, (std::vector<std::uint32_t>{[europe operationId], [groups operationId]}));
    EXPECT_EQ([groups status], MVTaskStatusSuccess);

    MVMapLoaderDeafDelegate* const deaf = [[MVMapLoaderDeafDelegate new] autorelease];
    [m_loader setDelegate:deaf];
    MVAsyncTask* const unheard = [m_loader getMapGroups];
    MVAsyncTask* const update = [m_loader updateMapPackages:[NSArray arrayWithObject:Public(Package("mco"))]];
    m_sdk->OnMapGroupsLoaded.emit([unheard operationId], {}, OperationStatus{OperationStatus::Timeout, "late"});
    m_sdk->OnUpdateRequestFinished.emit([update operationId], {}, m_success);
    EXPECT_EQ([unheard status], MVTaskStatusTimeout);
    EXPECT_EQ([update status], MVTaskStatusSuccess);
}

// An installation reports to the delegate, its progress and then its end, under its task; the installations of an
// update and those still running when the delegate is set report the same way. Setting no delegate attaches nothing.
TEST_F(MVMapLoaderTest, InstallationsReportToTheDelegate)
{
    MVMapLoaderTestDelegate* const delegate = [[MVMapLoaderTestDelegate new] autorelease];
    [m_loader setDelegate:nil];
    EXPECT_EQ(m_sdk->attaches, 0);
    [m_loader setDelegate:delegate];
    ASSERT_EQ(m_sdk->attaches, 1);
    m_sdk->OnRunningInstallationsAttached.emit(m_sdk->lastId, {{7u, Package("and")}});

    const auto germany = Package("deu");
    germany->subregions = {Package("deu-west")};
    NSDictionary* const installs = [m_loader installMapPackage:Public(germany)];
    ASSERT_EQ([installs count], 1u);
    MVAsyncTask* const task = [[installs allKeys] objectAtIndex:0];
    EXPECT_EQ(MorvaTest::Text([[installs objectForKey:task] packageId]), "deu-west");
    EXPECT_EQ([m_loader installMapPackage:[[MVMapLoaderMapPackage new] autorelease]], nil);
    const std::uint32_t id = [task operationId];
    m_sdk->OnInstallProgress.emit(id, {{100, 40}, germany->subregions[0]});
    m_sdk->OnInstallProgress.emit(id, {{300, 40}, germany});
    m_sdk->OnInstallProgress.emit(7, {{10, 10}, Package("and")});
    m_sdk->OnInstallFinished.emit(id, germany->subregions[0], m_success);
    m_sdk->OnInstallProgress.emit(id, {{100, 100}, germany->subregions[0]});
    m_sdk->OnInstallFinished.emit(7, Package("and"), OperationStatus{OperationStatus::HttpResponseError, "cut"});

    MVAsyncTask* const update = [m_loader updateMapPackages:[NSArray arrayWithObject:@"no package"]];
    m_sdk->OnUpdateRequestFinished.emit([update operationId], {{9u, Package("lie")}}, m_success);
    m_sdk->OnInstallFinished.emit(9, Package("lie"), m_success);
    NSDictionary* const removals = [m_loader uninstallMapPackage:Public(Package("mco"))];
    m_sdk->OnUninstallFinished.emit([[[removals allKeys] objectAtIndex:0] operationId], Package("mco"), m_success);
    m_sdk->OnMapPackageLoaded.emit(Package("mco"), static_cast<EMapLoadStatus>(7));

    EXPECT_EQ(delegate->heard,
              (std::vector<std::string>{"progress 40/100 deu-west", "progress 40/300 deu", "progress 10/10 and",
                                        "installed deu-west MVTaskStatusSuccess",
                                        "installed and MVTaskStatusErrorHttpResponse", "update 1",
                                        "installed lie MVTaskStatusSuccess", "uninstalled mco", "loaded mco 0"}));
    EXPECT_EQ(delegate->tasks, (std::vector<std::uint32_t>{id, id, 7, id, 7, [update operationId], 9,
                                                           [[[removals allKeys] objectAtIndex:0] operationId]}));
    EXPECT_EQ([m_loader delegate], delegate);
}

// The array calls hand on the map loader's packages alone, even none.
TEST_F(MVMapLoaderTest, LoadsHandOnTheLoadersPackagesAlone)
{
    [m_loader loadMapPackages:[NSArray arrayWithObject:@"no package"]];
    [m_loader unloadMapPackages:[NSArray arrayWithObjects:Public(Package("mco")), @"x", nil]];
    ASSERT_EQ(m_sdk->loads.size(), 2u);
    EXPECT_TRUE(m_sdk->loads[0].empty());
    ASSERT_EQ(m_sdk->loads[1].size(), 1u);
    EXPECT_EQ(m_sdk->loads[1][0]->packageId, "mco");
    m_sdk->installed = {Package("mco")};
    NSArray* const installed = [m_loader readInstalledPackages];
    ASSERT_EQ([installed count], 1u);
    EXPECT_EQ([installed objectAtIndex:0], Public(Package("mco")));
}
}  // namespace
