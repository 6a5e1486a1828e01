#import "ObjC/MapLoader/MVMapLoaderMapPackage.h"

#import "ObjC/MapLoader/MVMapLoader.h"
#import "ObjC/Private/NSObject+SDK.h"

#import <Foundation/NSException.h>

namespace
{
using Morva::MapLoader::EMapLoadStatus;

NSString* Text(const std::string& text)
{
    return [NSString stringWithUTF8String:text.c_str()];
}

BOOL SameText(NSString* a, NSString* b)
{
    return a == b || (a != nil && b != nil && [a isEqualToString:b]);
}
}  // namespace

@implementation MVMapLoaderMapPackage

- (void)dealloc
{
    [_packageId release];
    [_title release];
    [_countryIso release];
    [_subregionId release];
    [_subregions release];
    [super dealloc];
}

- (NSString*)packageId
{
    return _packageId;
}

- (NSString*)title
{
    return _title;
}

- (std::uint64_t)sizeOnDisk
{
    return _sizeOnDisk;
}

- (NSString*)countryIso
{
    return _countryIso;
}

- (NSString*)subregionId
{
    return _subregionId;
}

- (BOOL)isGlobe
{
    return _isGlobe;
}

- (NSArray*)subregions
{
    return _subregions;
}

- (void)setSubregions:(NSArray*)subregions
{
    [subregions retain];
    [_subregions release];
    _subregions = subregions;
}

- (MVMapLoaderMapPackageStatus)status
{
    [NSException raise:NSInternalInconsistencyException
                format:@"Do not use your own instances or subclasses of MVMapLoaderMapPackage"];
    return MVMapLoaderMapPackageStatusNotInstalled;
}

- (BOOL)isEqual:(id)object
{
    if (object == self)
        return YES;
    MVMapLoaderMapPackage* const other = [[self class] cast:object];
    return other != nil && SameText([self packageId], [other packageId]);
}

- (NSUInteger)hash
{
    NSString* const packageId = [self packageId];
    return packageId != nil ? [packageId hash] : 0;
}

+ (NSString*)statusToString:(MVMapLoaderMapPackageStatus)status
{
    switch (status)
    {
    case MVMapLoaderMapPackageStatusNotInstalled:
        return @"MVMapLoaderMapPackageStatusNotInstalled";
    case MVMapLoaderMapPackageStatusLoaded:
        return @"MVMapLoaderMapPackageStatusLoaded";
    case MVMapLoaderMapPackageStatusUnloaded:
        return @"MVMapLoaderMapPackageStatusUnloaded";
    case MVMapLoaderMapPackageStatusInstalling:
        return @"MVMapLoaderMapPackageStatusInstalling";
    case MVMapLoaderMapPackageStatusUninstalling:
        return @"MVMapLoaderMapPackageStatusUninstalling";
    case MVMapLoaderMapPackageStatusUpdateAvailable:
        return @"MVMapLoaderMapPackageStatusUpdateAvailable";
    }
    return nil;
}

@end

@implementation MVMapLoaderMapPackageImpl

- (instancetype)initWithMapPackage:(const std::shared_ptr<Morva::MapLoader::MapPackage>&)package
{
    if ((self = [super init]))
        [self setSdkPackage:package];
    return self;
}

- (std::shared_ptr<Morva::MapLoader::MapPackage>)sdkPackage
{
    return _sdkPackage;
}

- (void)setSdkPackage:(const std::shared_ptr<Morva::MapLoader::MapPackage>&)package
{
    _sdkPackage = package;
}

- (NSString*)packageId
{
    return Text(_sdkPackage->packageId);
}

- (NSString*)title
{
    return Text(_sdkPackage->title);
}

- (std::uint64_t)sizeOnDisk
{
    return _sdkPackage->sizeOnDisk;
}

- (NSString*)countryIso
{
    return _sdkPackage->isGlobe ? nil : Text(_sdkPackage->countryIso);
}

- (NSString*)subregionId
{
    return Text(_sdkPackage->subregionId);
}

- (BOOL)isGlobe
{
    return _sdkPackage->isGlobe;
}

- (NSArray*)subregions
{
    if (_sdkPackage->subregions.empty())
        return nil;
    MVMapLoader* const loader = [MVMapLoader sharedMapLoader];
    NSMutableArray* const regions = [NSMutableArray arrayWithCapacity:_sdkPackage->subregions.size()];
    for (const std::shared_ptr<Morva::MapLoader::MapPackage>& region : _sdkPackage->subregions)
    {
        if (MVMapLoaderMapPackage* const converted = [loader mapPackageFromSdkPackage:region])
            [regions addObject:converted];
    }
    return regions;
}

- (MVMapLoaderMapPackageStatus)status
{
    switch (_sdkPackage->status())
    {
    case EMapLoadStatus::Loaded:
        return MVMapLoaderMapPackageStatusLoaded;
    case EMapLoadStatus::Unloaded:
        return MVMapLoaderMapPackageStatusUnloaded;
    case EMapLoadStatus::UpdateAvailable:
        return MVMapLoaderMapPackageStatusUpdateAvailable;
    case EMapLoadStatus::Downloading:
        return MVMapLoaderMapPackageStatusInstalling;
    case EMapLoadStatus::Uninstalling:
        return MVMapLoaderMapPackageStatusUninstalling;
    default:
        return MVMapLoaderMapPackageStatusNotInstalled;
    }
}

- (NSString*)debugDescription
{
    const float mebibytes = static_cast<float>([self sizeOnDisk]) * (1.0f / 1024) * (1.0f / 1024);
    return [NSString stringWithFormat:@"PackageId: %@\nTitle: %@\nSizeOnDisk: %0.3fMb\nStatus: %@\nCountryIso: "
                                      @"%@\nSubregionId: %@\nIslobe: %d\nSubregions: {%@}\n",
                                      [self packageId], [self title], mebibytes,
                                      [MVMapLoaderMapPackage statusToString:[self status]], [self countryIso],
                                      [self subregionId], [self isGlobe] ? 1 : 0,
                                      [[self subregions] description]];
}

@end
