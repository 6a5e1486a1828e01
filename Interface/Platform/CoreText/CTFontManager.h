#pragma once

#import <Foundation/NSError.h>

#include "CoreGraphics/CGFont.h"

// CoreText's registration of a font for the process: afterwards fontconfig, through which the engine's text engine
// and UIFont find fonts, knows it (from a private copy of its file, gone with the process). CFErrorRef is NSError*,
// as the two are one on the platform.
using CFErrorRef = NSError*;

enum : NSInteger
{
    kCTFontManagerErrorInvalidFontData = 104,
    kCTFontManagerErrorAlreadyRegistered = 105,
};
extern NSString* const kCTFontManagerErrorDomain;

// True once registered; else false and, when error is not null, a new error of kCTFontManagerErrorDomain that the
// caller releases: already registered (a font of the same PostScript name), or a font whose file cannot be kept or
// read by fontconfig, or no font.
bool CTFontManagerRegisterGraphicsFont(CGFontRef font, CFErrorRef* error);
