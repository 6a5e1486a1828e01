#pragma once

#import <Foundation/NSArray.h>

#include "Core/Places/Place.h"

#include <memory>
#include <vector>

namespace MorvaObjC
{
// In their order: each petrol station an MVPetrolStation, each parking place an MVParking, every other place an
// MVPlace; autoreleased, immutable.
NSArray* PlacesOfSdk(const std::vector<std::shared_ptr<Morva::Places::Place>>& places);
}  // namespace MorvaObjC
