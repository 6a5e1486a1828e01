#import "UIKit/UIFont.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSString.h>

#include <fontconfig/fontconfig.h>

#include <set>
#include <string>

@implementation UIFont

+ (NSArray*)familyNames
{
    // fontconfig holds the configuration it read until it is finished; left at the exit, a leak check reports it.
    struct FinishedAtExit
    {
        ~FinishedAtExit() { FcFini(); }
    };
    static FinishedAtExit finished;
    std::set<std::string> families;
    FcPattern* any = FcPatternCreate();
    FcObjectSet* family = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = any != nullptr && family != nullptr ? FcFontList(nullptr, any, family) : nullptr;
    for (int index = 0; fonts != nullptr && index < fonts->nfont; ++index)
    {
        FcChar8* name = nullptr;
        if (FcPatternGetString(fonts->fonts[index], FC_FAMILY, 0, &name) == FcResultMatch)
            families.insert(reinterpret_cast<const char*>(name));
    }
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    if (family != nullptr)
        FcObjectSetDestroy(family);
    if (any != nullptr)
        FcPatternDestroy(any);
    NSMutableArray* names = [NSMutableArray arrayWithCapacity:families.size()];
    for (const std::string& name : families)
        [names addObject:[NSString stringWithUTF8String:name.c_str()]];
    return names;
}

@end
