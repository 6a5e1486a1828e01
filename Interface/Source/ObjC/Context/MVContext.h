#pragma once

// Starting and stopping the framework from an application, on its main thread. The framework's bundle (found by its
// identifier "com.morvamaps.MorvaMaps", loaded from the application's "Frameworks/MorvaMaps.bundle" when it is not yet)
// is the engine's resource root, the application bundle's "MorvaOverride" folder its override root. The engine works
// offline: results 0 (the online session connected), 1 (its first attempt failed) and 2 (it is offline) leave the
// framework running with its offline maps loaded; 3 means that it did not start.
//
//   [MVContext initWithAppKey:key appSecret:secret completion:[](NSInteger result) { ... }];
//   ...
//   [MVContext terminate];

#import <Foundation/NSBundle.h>
#import <Foundation/NSNotification.h>
#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>
#import <Foundation/NSURL.h>

#include <functional>

// The start-up's outcome, 0 to 3.
using MVContextCompletion = std::function<void(NSInteger result)>;

@interface MVContext : NSObject

// An empty or nil key or secret starts nothing: the completion runs at once with 3. The framework's fonts are
// registered at the first start of the process that passes that check.
+ (void)initWithAppKey:(NSString*)appKey
             appSecret:(NSString*)appSecret
            completion:(const MVContextCompletion&)completion;
// Only while the framework runs: the public singletons go (destroySharedInstance of MVNavigation, MVMapLoader,
// MVOnlineSession, MVPositioning, MVVoiceCatalog, MVPlaces and MVAudioManager, those of them the application links;
// one without the method raises "Class method implementation not found!"), every map view and lane-assist view lets
// its engine view go, and the engine stops.
+ (void)terminate;
// Nil when the framework's bundle is not found.
+ (NSString*)bundleRootPath;
// The framework bundle's "CFBundleVersion".
+ (NSString*)sdkVersion;
+ (BOOL)isInitialized;
// The observer of the application's becoming active (foreground) and entering the background, while the framework
// runs.
+ (void)applicationActivated:(NSNotification*)notification;
// The bundle's "res/fonts/roadsigns.ttf" and "res/fonts/MorvaIcons.ttf".
+ (void)loadFonts:(NSBundle*)bundle;
// Registers the font file for the process; a failure is logged ("Failed to load font: ...") and start-up goes on.
+ (void)loadFont:(NSString*)path;
// While the framework runs: the logging configuration of the file (a "file://" URL of a file below one of the
// engine's folders) replaces the loggers, its file appenders writing below the application's documents folder (the
// engine's writable folder). A file that cannot be read leaves a console logger at Debug.
+ (void)overrideLoggerConfig:(NSURL*)configuration;

@end
