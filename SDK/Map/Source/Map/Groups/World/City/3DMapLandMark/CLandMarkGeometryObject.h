#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Resources/CTexture.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include <cstdint>
#include <vector>

class C3DMapView;

namespace Map
{
class ProximityCheck;

// One landmark's textured model: its positions (east, up, negated north; map units across, the terrain's units up),
// texture coordinates and 16-bit indices in the object's own vertex buffer, and the handle of its texture, which
// effects read as the member "texture". It stands at its hover position on the terrain, lifted by 1 and, for models
// wider than 500, up to 4 more for models of 1000 and wider; the terrain height is taken once, at the first test
// that finds it loaded.
//
//   Map::CLandMarkGeometryObject model(texture, landmark.GetHover());
//   if (model.IsVisible(proximity, view)) draw(&model);
//
// Engine thread only.
class CLandMarkGeometryObject : public Renderer::CGeometryObject
{
    DECLARE_CLASS(Map::CLandMarkGeometryObject)

public:
    CLandMarkGeometryObject(const Library::ResPtr<Library::CTexture>& texture, const Library::LONGPOSITION& hover);
    ~CLandMarkGeometryObject() override;

    // False while the terrain under the hover position is not loaded (it is requested) and for a position the
    // proximity test leaves out; else placed for the view's camera.
    bool IsVisible(const ProximityCheck& proximity, C3DMapView& view);

    // The object itself: the effect reads its texture from it.
    std::vector<Root::CBaseObject*>* GetInstanceData() override { return &m_vecInstances; }
    uint32_t GetBBoxColor() const override { return ms_clrBBox; }
    uint32_t GetBSphereColor() const override { return ms_clrBSphere; }
    const Library::LONGPOSITION& GetHover() const { return m_posHover; }
    bool IsPositioned() const { return m_bPositioned; }
    // Above the terrain under the hover position: 1, or up to 4 for models wider than 500.
    float GetLift() const;

    Library::ResPtr<Library::CTexture> mResTexture;

    static uint32_t ms_clrBBox;
    static uint32_t ms_clrBSphere;

private:
    Library::LONGPOSITION m_posHover;
    std::vector<Root::CBaseObject*> m_vecInstances{this};
    float m_fHeight = 0.0f;  // terrain plus lift, once positioned
    bool m_bPositioned = false;
};
}  // namespace Map
