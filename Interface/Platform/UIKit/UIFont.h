#pragma once

#import <Foundation/NSObject.h>

@class NSArray;

// UIKit's fonts, as far as the framework touches the font system before it registers its fonts.
@interface UIFont : NSObject
// The families fontconfig knows, the process's registered fonts (CoreText/CTFontManager.h) among them, sorted.
+ (NSArray*)familyNames;
@end
