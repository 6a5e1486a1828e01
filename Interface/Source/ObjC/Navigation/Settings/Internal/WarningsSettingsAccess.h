#pragma once

// How the settings classes reach the navigation manager's warning settings, each accessor one getter or setter of
// Morva::Navigation::WarningsSettings. While the framework does not run there is no manager: a getter reads 0 and a
// setter does nothing, both logged.

#import <Foundation/NSArray.h>
#import <Foundation/NSObjCRuntime.h>

#include "Core/Navigation/WarningsSettings.h"

#include <vector>

namespace ObjCNavigation
{
using Getter = int (Morva::Navigation::WarningsSettings::*)() const;
using Setter = void (Morva::Navigation::WarningsSettings::*)(int);
using CategoriesGetter = std::vector<Morva::Places::EPoiCategory> (Morva::Navigation::WarningsSettings::*)() const;
using CategoriesSetter =
    void (Morva::Navigation::WarningsSettings::*)(const std::vector<Morva::Places::EPoiCategory>&);

// Metres and counts: the 32-bit value widened with its sign; the argument stored, held to 2^31 - 1.
NSUInteger UnsignedSetting(Getter get, const char* what);
void SetUnsignedSetting(Setter set, NSUInteger value, const char* what);
// Speeds in km/h: whole ones, the argument truncated toward zero (and held to 32 bits, NaN as 0).
double DoubleSetting(Getter get, const char* what);
void SetDoubleSetting(Setter set, double value, const char* what);
// POI categories: NSNumber of MVPoiCategory in and out, a number without a category as Unknown (0). Out a new mutable
// array, empty while the framework does not run.
NSArray* CategoriesSetting(CategoriesGetter get, const char* what);
void SetCategoriesSetting(CategoriesSetter set, NSArray* categories, const char* what);
// Every value back to its default.
void ResetSettings();
}  // namespace ObjCNavigation
