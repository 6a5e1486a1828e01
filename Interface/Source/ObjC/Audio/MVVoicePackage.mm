#import "ObjC/Audio/MVVoicePackage.h"

#import "ObjC/Private/NSObject+SDK.h"

namespace
{
using Morva::Audio::VoicePackage;

NSString* Text(const std::string& text)
{
    return [NSString stringWithUTF8String:text.c_str()];
}

// Equal texts, or both nil.
BOOL SameText(NSString* a, NSString* b)
{
    return a == b || (a != nil && b != nil && [a isEqualToString:b]);
}
}  // namespace

@implementation MVVoicePackage

- (void)dealloc
{
    [_name release];
    [_language release];
    [_packageId release];
    [super dealloc];
}

- (NSString*)name
{
    return _name;
}

- (NSString*)language
{
    return _language;
}

- (NSString*)packageId
{
    return _packageId;
}

- (MVVoicePackageGender)gender
{
    return _gender;
}

- (MVVoicePackageStatus)status
{
    return _status;
}

- (std::uint64_t)sizeOnDisk
{
    return _sizeOnDisk;
}

- (BOOL)isEqual:(id)object
{
    if (object == self)
        return YES;
    MVVoicePackage* const other = [[self class] cast:object];
    if (other == nil)
        return NO;
    NSString* const packageId = [self packageId];
    NSString* const otherId = [other packageId];
    return packageId == nil && otherId == nil ? SameText([self name], [other name]) : SameText(packageId, otherId);
}

- (NSUInteger)hash
{
    NSString* const packageId = [self packageId];
    return packageId != nil ? [packageId hash] : [[self name] hash];
}

+ (NSString*)statusToString:(MVVoicePackageStatus)status
{
    switch (status)
    {
    case MVVoicePackageStatusNotInstalled:
        return @"MVVoicePackageStatusNotInstalled";
    case MVVoicePackageStatusInstalled:
        return @"MVVoicePackageStatusInstalled";
    case MVVoicePackageStatusSystemVoice:
        return @"MVVoicePackageStatusSystemVoice";
    case MVVoicePackageStatusInstalling:
        return @"MVVoicePackageStatusInstalling";
    case MVVoicePackageStatusUninstalling:
        return @"MVVoicePackageStatusUninstalling";
    }
    return nil;
}

+ (NSString*)genderToString:(MVVoicePackageGender)gender
{
    switch (gender)
    {
    case MVVoicePackageGenderMale:
        return @"MVVoicePackageGenderMale";
    case MVVoicePackageGenderFemale:
        return @"MVVoicePackageGenderFemale";
    case MVVoicePackageGenderUnknown:
        return @"MVVoicePackageGenderUnknown";
    }
    return nil;
}

@end

@implementation MVVoicePackageImpl

- (instancetype)initWithSdkPackage:(const std::shared_ptr<Morva::Audio::VoicePackage>&)package
{
    if ((self = [super init]))
        _sdkPackage = package;
    return self;
}

- (std::shared_ptr<Morva::Audio::VoicePackage>)sdkPackage
{
    return _sdkPackage;
}

- (void)setSdkPackage:(const std::shared_ptr<Morva::Audio::VoicePackage>&)package
{
    _sdkPackage = package;
}

- (NSString*)name
{
    return Text(_sdkPackage->name);
}

- (NSString*)language
{
    return Text(_sdkPackage->language);
}

- (NSString*)packageId
{
    return Text(_sdkPackage->packageId);
}

- (MVVoicePackageGender)gender
{
    switch (_sdkPackage->gender)
    {
    case VoicePackage::EGender::Female:
        return MVVoicePackageGenderFemale;
    case VoicePackage::EGender::Unknown:
        return MVVoicePackageGenderUnknown;
    default:
        return MVVoicePackageGenderMale;
    }
}

- (MVVoicePackageStatus)status
{
    switch (_sdkPackage->status.load())
    {
    case VoicePackage::EStatus::SystemVoice:
        return MVVoicePackageStatusSystemVoice;
    case VoicePackage::EStatus::Installed:
        return MVVoicePackageStatusInstalled;
    case VoicePackage::EStatus::Installing:
        return MVVoicePackageStatusInstalling;
    case VoicePackage::EStatus::Uninstalling:
        return MVVoicePackageStatusUninstalling;
    default:
        return MVVoicePackageStatusNotInstalled;
    }
}

- (std::uint64_t)sizeOnDisk
{
    return _sdkPackage->sizeOnDisk;
}

- (NSString*)debugDescription
{
    return [NSString
        stringWithFormat:@"PackageId: %@\nName: %@\nLanguage: %@\nGender: %@\nStatus: %@\nSizeOnDisk: %0.3fMb",
                         [self packageId], [self name], [self language], [MVVoicePackage genderToString:[self gender]],
                         [MVVoicePackage statusToString:[self status]],
                         static_cast<double>(static_cast<float>([self sizeOnDisk]) / 1024.0f / 1024.0f)];
}

@end
