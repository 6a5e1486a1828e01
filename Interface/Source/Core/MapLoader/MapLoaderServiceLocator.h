#pragma once

// What MapLoader::SharedMapLoader returns: provided by the public context once the engine has started and dropped on
// the engine thread before its stop (a test provides its own); null drops it.
//
//   Morva::MapLoader::ProvideMapLoader(std::make_shared<Morva::MapLoader::MapLoaderImp>(services));

#include "Core/MapLoader/MapLoader.h"

#include <memory>

namespace Morva::MapLoader
{
void ProvideMapLoader(std::shared_ptr<MapLoader> loader);
}  // namespace Morva::MapLoader
