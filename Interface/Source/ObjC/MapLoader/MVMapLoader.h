#pragma once

// The maps of an application: the catalogue's groups and packages, the installed packages, the check for updates,
// installing, updating and uninstalling packages with progress, loading and unloading their maps, a country's map
// information and the cache of streamed maps. Requests that take time return a task at once and answer through the
// delegate on the main thread, naming the task, whose status tells how the request ended. The same package id is
// always the same MVMapLoaderMapPackage object, showing the newest package received.
//
//   MVMapLoader* loader = [MVMapLoader sharedMapLoader];   // nil while the framework does not run
//   [loader setDelegate:self];                              // also takes up installations still running
//   [loader getMapPackagesForMapGroup:group];              // -mapLoader:didGetMapPackagesForMapGroup:packages:...

#import <Foundation/NSArray.h>
#import <Foundation/NSDictionary.h>
#import <Foundation/NSObject.h>
#import <Foundation/NSSet.h>

#import "ObjC/MapLoader/MVMapInfo.h"
#import "ObjC/MapLoader/MVMapLoaderMapGroup.h"
#import "ObjC/MapLoader/MVMapLoaderMapPackage.h"
#import "ObjC/PackageInstaller/MVPackageInstallProgress.h"
#import "ObjC/Task/MVTask.h"
#import "ObjCRuntime/WeakReference.h"

#include "Core/MapLoader/MapPackage.h"
#include "Core/Private/PermanentSignals.h"

#include <memory>
#include <unordered_set>

// The outcome of a load or an unload.
typedef NS_ENUM(NSInteger, MVMapLoadResult) {
    // An unload that failed, or a load that failed for a reason of its own.
    MVMapLoadResultUnknown = 0,
    MVMapLoadResultLoaded = 1,
    MVMapLoadResultUnloaded = 2,
    MVMapLoadResultNotInstalled = 3,
    MVMapLoadResultUpdateAvailable = 4,
    MVMapLoadResultDownloading = 5,
    MVMapLoadResultUninstalling = 6,
};

@class MVMapLoader;

@protocol MVMapLoaderDelegate <NSObject>
@optional
// Catalogue: arrays of MVMapLoaderMapGroup and MVMapLoaderMapPackage, empty when the request failed.
- (void)mapLoader:(MVMapLoader*)loader didGetMapGroups:(NSArray*)groups fromTask:(MVAsyncTask*)task;
- (void)mapLoader:(MVMapLoader*)loader
    didGetMapPackagesForMapGroup:(MVMapLoaderMapGroup*)group
                        packages:(NSArray*)packages
                        fromTask:(MVAsyncTask*)task;
- (void)mapLoader:(MVMapLoader*)loader didCheckForMapUpdateWithAvailableUpdates:(NSSet*)packages;
// Installation: of a package, and after each of a region the sum of its country, under the region's task.
- (void)mapLoader:(MVMapLoader*)loader
    didUpdateMapPackageInstallProgress:(MVPackageInstallProgress*)progress
                            forPackage:(MVMapLoaderMapPackage*)package
                              fromTask:(MVAsyncTask*)task;
- (void)mapLoader:(MVMapLoader*)loader didInstallMapPackage:(MVMapLoaderMapPackage*)package fromTask:(MVAsyncTask*)task;
- (void)mapLoader:(MVMapLoader*)loader
    didUninstallMapPackage:(MVMapLoaderMapPackage*)package
                  fromTask:(MVAsyncTask*)task;
// The task of each installation the update started, with its package.
- (void)mapLoader:(MVMapLoader*)loader didRequestMapPackagesUpdate:(NSDictionary*)updates fromTask:(MVAsyncTask*)task;
// Loading
- (void)mapLoader:(MVMapLoader*)loader
    didLoadMapPackage:(MVMapLoaderMapPackage*)package
           withResult:(MVMapLoadResult)result;
- (void)mapLoader:(MVMapLoader*)loader
    didUnloadMapPackage:(MVMapLoaderMapPackage*)package
             withResult:(MVMapLoadResult)result;
@end

@interface MVMapLoader : NSObject
{
    ObjCRuntime::WeakReference _delegate;
    NSMutableDictionary* _packages;
    std::unordered_set<Morva::PermanentSignals::Slot*> _receivers;
}

// The shared map loader, made on first use while the framework runs; nil while it does not.
+ (MVMapLoader*)sharedMapLoader;
// Releases it; the next sharedMapLoader makes a new one. Answers still awaited go to the old one's delegate.
+ (void)destroySharedInstance;
- (instancetype)initSingleton;

// Not retained; a delegate that goes reads as nil. Each delegate set takes up the installations an earlier run left
// running, which report to it from then on.
- (id<MVMapLoaderDelegate>)delegate;
- (void)setDelegate:(id<MVMapLoaderDelegate>)delegate;

- (MVAsyncTask*)getMapGroups;
// A nil group asks for every package and is answered as nil.
- (MVAsyncTask*)getMapPackagesForMapGroup:(MVMapLoaderMapGroup*)group;
- (MVAsyncTask*)checkForMapDataUpdate;
// Waited: a country in regions with its installed regions as its subregions.
- (NSArray*)readInstalledPackages;
// Objects that are no packages of the map loader are skipped.
- (void)loadMapPackages:(NSArray*)packages;
- (void)unloadMapPackages:(NSArray*)packages;
// Waited: the task of each installation (the catalogue's required packages missing, each region of a country in
// regions) with its package; nil for an object that is no package of the map loader.
- (NSDictionary*)installMapPackage:(MVMapLoaderMapPackage*)package;
- (NSDictionary*)uninstallMapPackage:(MVMapLoaderMapPackage*)package;
- (MVAsyncTask*)updateMapPackages:(NSArray*)packages;
// Waited: nil for a code the framework does not know (or nil).
- (MVMapInfo*)getMapInfo:(NSString*)countryIso;
// Waited: the streamed maps unloaded and their cache deleted; the offline maps stay loaded or unloaded as they were.
- (void)clearOnlineMapsCache;

// The object of the package's id, made on first sight, from now on showing this package (also among the subregions
// of the packages it belongs to); nil for none.
- (MVMapLoaderMapPackage*)mapPackageFromSdkPackage:(const std::shared_ptr<Morva::MapLoader::MapPackage>&)package;
// 1 to 6 stay; any other value reads as MVMapLoadResultUnknown.
+ (MVMapLoadResult)convertLoaderStatus:(Morva::MapLoader::EMapLoadStatus)status;
@end
