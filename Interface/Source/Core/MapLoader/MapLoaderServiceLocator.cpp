/*
 * Holds the shared map loader in one static pointer. SharedMapLoader lends it without ownership: a
 * replaced loader is not kept alive by it.
 */
#include "Core/MapLoader/MapLoaderServiceLocator.h"

#include <utility>

namespace Morva::MapLoader
{
namespace
{
std::shared_ptr<MapLoader>& HeldLoader()
{
    static std::shared_ptr<MapLoader> loader;
    return loader;
}
}  // namespace

void ProvideMapLoader(std::shared_ptr<MapLoader> loader)
{
    HeldLoader() = std::move(loader);
}

MapLoader* MapLoader::SharedMapLoader()
{
    return HeldLoader().get();
}
}  // namespace Morva::MapLoader
