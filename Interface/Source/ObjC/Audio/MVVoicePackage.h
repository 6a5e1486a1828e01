#pragma once

// A voice as the voice catalogue shows it: its id, name, language, gender, installation status and size. Only the
// catalogue makes the packages it accepts back; each reads the catalogue's current state whenever it is asked. Used on
// the main thread.
//
//   for (NSUInteger i = 0; i < [packages count]; ++i)
//       if ([[packages objectAtIndex:i] status] == MVVoicePackageStatusNotInstalled)
//           [catalog installVoicePackage:[packages objectAtIndex:i]];

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#include "Core/Audio/VoicePackage.h"

#include <cstdint>
#include <memory>

typedef NS_ENUM(NSInteger, MVVoicePackageGender) {
    MVVoicePackageGenderMale = 0,
    MVVoicePackageGenderFemale = 1,
    MVVoicePackageGenderUnknown = 2,
};

typedef NS_ENUM(NSUInteger, MVVoicePackageStatus) {
    // Also a package on the device whose files are incomplete or older than the server's.
    MVVoicePackageStatusNotInstalled = 0,
    MVVoicePackageStatusInstalled = 1,
    // A speech voice of the device: neither installed nor uninstalled.
    MVVoicePackageStatusSystemVoice = 2,
    MVVoicePackageStatusInstalling = 3,
    MVVoicePackageStatusUninstalling = 4,
};

@interface MVVoicePackage : NSObject
{
    NSString* _name;
    NSString* _language;
    NSString* _packageId;
    MVVoicePackageGender _gender;
    MVVoicePackageStatus _status;
    std::uint64_t _sizeOnDisk;
}

- (NSString*)name;
// The server's language code, or the device voice's ("en-us").
- (NSString*)language;
// The server's id; for a voice only on the device, its name.
- (NSString*)packageId;
- (MVVoicePackageGender)gender;
- (MVVoicePackageStatus)status;
// Bytes.
- (std::uint64_t)sizeOnDisk;
// The same package: equal ids (both nil: equal names). The hash is the id's (the name's without one).
- (BOOL)isEqual:(id)object;
- (NSUInteger)hash;
// The constant's name; nil for another value.
+ (NSString*)statusToString:(MVVoicePackageStatus)status;
+ (NSString*)genderToString:(MVVoicePackageGender)gender;
@end

// The catalogue's packages, over its Morva:: packages.
@interface MVVoicePackageImpl : MVVoicePackage
{
    std::shared_ptr<Morva::Audio::VoicePackage> _sdkPackage;
}

- (instancetype)initWithSdkPackage:(const std::shared_ptr<Morva::Audio::VoicePackage>&)package;
- (std::shared_ptr<Morva::Audio::VoicePackage>)sdkPackage;
- (void)setSdkPackage:(const std::shared_ptr<Morva::Audio::VoicePackage>&)package;
- (NSString*)debugDescription;
@end
