#pragma once

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"

#include <cstdint>

namespace Map
{
// Where the globe and sky layers of every map view keep their long-lived objects: the three spheres of the far
// globe, the cell caches of the near globe in its two drawing modes and the sky dome, each under its key, filed by
// hand, aged and evicted by the resource framework, and made again by the next frame that misses one. Maps loading
// or going leave them be: they hold no map data.
//
//   if (globeObjects.FindAndTouch(CGlobeGroupManager::kSkyDome) == nullptr)
//       globeObjects.AddManual(CGlobeGroupManager::kSkyDome, dome.release(), /*bUpdateSizes=*/true);
//
// Engine thread only.
class CGlobeGroupManager : public Library::CResourceManager<unsigned long long, Library::CResource>
{
    DECLARE_CLASS(Map::CGlobeGroupManager)

public:
    enum EGlobeObjectID : unsigned long long
    {
        kSpace = 0,
        kAtmosphere = 1,
        kGlobe = 2,
        kNormalCells = 3,
        kGridCells = 4,
        kSkyDome = 5,
    };

    CGlobeGroupManager();

    // The key's resource with its holder's time stamp renewed; null when the key has no entry or lost its resource.
    Library::CResource* FindAndTouch(unsigned long long key) const;
};
}  // namespace Map
