#pragma once

// The voices that speak the navigation instructions, for an application: the server's packages merged with the
// voices on the device, the voices on the device alone, their installation and removal, the voice that speaks and its
// sample. The lists answer through a completion block, installations through the delegate; all on the main thread,
// where the catalogue is used. The same package id is always the same MVVoicePackage object.
//
//   MVVoiceCatalog* catalog = [MVVoiceCatalog sharedVoiceCatalog];   // nil while the framework does not run
//   [catalog setDelegate:self];                                       // also takes up installations still running
//   [catalog getAvailableVoicePackagesWithCompletion:[](MVAsyncTask* task, NSArray* packages) { ... }];

#import <Foundation/NSArray.h>
#import <Foundation/NSDictionary.h>
#import <Foundation/NSObject.h>

#import "ObjC/Audio/MVVoicePackage.h"
#import "ObjC/PackageInstaller/MVPackageInstallProgress.h"
#import "ObjC/Task/MVTask.h"
#import "ObjCRuntime/WeakReference.h"

#include <functional>
#include <memory>

@class MVVoiceCatalog;

// The task's status tells how the list ended; the array holds MVVoicePackage objects.
using MVVoicePackagesCompletion = std::function<void(MVAsyncTask* task, NSArray* packages)>;

@protocol MVVoiceCatalogDelegate <NSObject>
@optional
// Installation
// Bytes of the package's files, downloaded and in all.
- (void)voiceCatalog:(MVVoiceCatalog*)catalog
    didUpdateVoicePackageInstallProgress:(MVPackageInstallProgress*)progress
                              forPackage:(MVVoicePackage*)package
                                fromTask:(MVAsyncTask*)task;
// The task's status tells whether it was installed.
- (void)voiceCatalog:(MVVoiceCatalog*)catalog
    didInstallVoicePackage:(MVVoicePackage*)package
                  fromTask:(MVAsyncTask*)task;
// Removal
- (void)voiceCatalog:(MVVoiceCatalog*)catalog
    didUninstallVoicePackage:(MVVoicePackage*)package
                    fromTask:(MVAsyncTask*)task;
@end

@interface MVVoiceCatalog : NSObject
{
    ObjCRuntime::WeakReference _delegate;
    NSMutableDictionary* _packages;
}

// The shared catalogue, made on first use while the framework runs; nil while it does not.
+ (MVVoiceCatalog*)sharedVoiceCatalog;
// Releases it; the next sharedVoiceCatalog makes a new one. Answers still awaited go to the old one's delegate.
+ (void)destroySharedInstance;
- (instancetype)initSingleton;

// Not retained; a delegate that goes reads as nil. A delegate set takes up the installations an earlier run left
// running, which report to it from then on.
- (id<MVVoiceCatalogDelegate>)delegate;
- (void)setDelegate:(id<MVVoiceCatalogDelegate>)delegate;
// The package objects handed out so far, by package id.
- (NSDictionary*)packages;

// Every voice on the device, each with its server package's data, then the server's packages not on the device. A
// failed server list gives the voices on the device, as a success.
- (MVAsyncTask*)getAvailableVoicePackagesWithCompletion:(const MVVoicePackagesCompletion&)completion;
// The voices on the device. A task cancelled before the list arrives never completes.
- (MVAsyncTask*)getInstalledPackagesWithCompletion:(const MVVoicePackagesCompletion&)completion;
// A package that the catalogue did not hand out (or nil) raises NSInvalidArgumentException in these four.
- (MVAsyncTask*)installVoicePackage:(MVVoicePackage*)package;
- (MVAsyncTask*)uninstallVoicePackage:(MVVoicePackage*)package;
// The package's voice speaks from now on.
- (void)setCurrentVoice:(MVVoicePackage*)package;
// The package's voice becomes the current one and says its sample.
- (void)playSample:(MVVoicePackage*)package;

// The catalogue's object of a Morva:: package, made on first sight of its id and following it afterwards; nil for
// none.
- (MVVoicePackage*)voicePackageFromSdkPackage:(const std::shared_ptr<Morva::Audio::VoicePackage>&)package;
@end
