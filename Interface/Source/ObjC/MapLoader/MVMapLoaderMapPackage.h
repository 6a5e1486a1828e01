#pragma once

// A map package as the map loader shows it to an application: a country, a region of a country offered in regions,
// or the globe. Only the map loader makes the packages it accepts back, one object per package id; each reads the
// map loader's current package whenever it is asked. Used on the main thread.
//
//   if ([package status] == MVMapLoaderMapPackageStatusNotInstalled)
//       [[MVMapLoader sharedMapLoader] installMapPackage:package];

#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#include "Core/MapLoader/MapPackage.h"

#include <cstdint>
#include <memory>

typedef NS_ENUM(NSInteger, MVMapLoaderMapPackageStatus) {
    MVMapLoaderMapPackageStatusNotInstalled = 0,
    MVMapLoaderMapPackageStatusLoaded = 1,
    // Installed, its maps not loaded.
    MVMapLoaderMapPackageStatusUnloaded = 2,
    MVMapLoaderMapPackageStatusInstalling = 3,
    MVMapLoaderMapPackageStatusUninstalling = 4,
    MVMapLoaderMapPackageStatusUpdateAvailable = 5,
};

@interface MVMapLoaderMapPackage : NSObject
{
    NSString* _packageId;
    NSString* _title;
    std::uint64_t _sizeOnDisk;
    NSString* _countryIso;
    NSString* _subregionId;
    BOOL _isGlobe;
    NSArray* _subregions;
}

- (NSString*)packageId;
- (NSString*)title;
// Bytes.
- (std::uint64_t)sizeOnDisk;
// ISO 3166; nil for the globe.
- (NSString*)countryIso;
// The region's code; empty for a package that is no region.
- (NSString*)subregionId;
- (BOOL)isGlobe;
// The regions of a country offered in regions; nil for any other.
- (NSArray*)subregions;
- (void)setSubregions:(NSArray*)subregions;
// Asked of the engine, waiting for it. Raises NSInternalInconsistencyException on a package the map loader did not
// make.
- (MVMapLoaderMapPackageStatus)status;
// The same package id (both nil: equal). The hash is the id's.
- (BOOL)isEqual:(id)object;
- (NSUInteger)hash;
// The constant's name; nil for another value.
+ (NSString*)statusToString:(MVMapLoaderMapPackageStatus)status;
@end

// The map loader's packages, over its Morva:: packages.
@interface MVMapLoaderMapPackageImpl : MVMapLoaderMapPackage
{
    std::shared_ptr<Morva::MapLoader::MapPackage> _sdkPackage;
}

- (instancetype)initWithMapPackage:(const std::shared_ptr<Morva::MapLoader::MapPackage>&)package;
- (std::shared_ptr<Morva::MapLoader::MapPackage>)sdkPackage;
- (void)setSdkPackage:(const std::shared_ptr<Morva::MapLoader::MapPackage>&)package;
- (NSString*)debugDescription;
@end
