#pragma once

#include "Renderer/Source/3D/Objects/CGeometryObject.h"

#include <cstdint>

namespace Map
{
// The far globe's three spheres about the globe's centre, each with its own buffer, placed by the camera alone:
// the textured earth (36 x 18, wound outwards), the space around it (6.5 times the radius, wound inwards, its
// texture repeated three times each way) and the atmosphere shell (1.1 times the radius, positions only, drawn
// over the depth without writing it, and only while the lighting coefficient is above 0).
//
//   globeObjects.AddManual(CGlobeGroupManager::kGlobe, new Map::CGlobeObject, /*bUpdateSizes=*/true);
//
// Engine thread only.
class CGlobeObject : public Renderer::CGeometryObject
{
    DECLARE_CLASS(Map::CGlobeObject)

public:
    CGlobeObject();

    uint32_t GetBBoxColor() const override { return ms_clrBBox; }
    uint32_t GetBSphereColor() const override { return ms_clrBSphere; }

    static uint32_t ms_clrBBox;
    static uint32_t ms_clrBSphere;
};

class CSpaceObject : public Renderer::CGeometryObject
{
    DECLARE_CLASS(Map::CSpaceObject)

public:
    CSpaceObject();

    uint32_t GetBBoxColor() const override { return ms_clrBBox; }
    uint32_t GetBSphereColor() const override { return ms_clrBSphere; }

    static uint32_t ms_clrBBox;
    static uint32_t ms_clrBSphere;
};

class CAtmosphereObject : public Renderer::CGeometryObject
{
    DECLARE_CLASS(Map::CAtmosphereObject)

public:
    CAtmosphereObject();

    uint32_t GetBBoxColor() const override { return ms_clrBBox; }
    uint32_t GetBSphereColor() const override { return ms_clrBSphere; }
    // Drawn while the globe's lighting coefficient is above 0.
    bool Update(const Renderer::CGeometryObjectUpdateParams& params) override;

    static uint32_t ms_clrBBox;
    static uint32_t ms_clrBSphere;
};
}  // namespace Map
