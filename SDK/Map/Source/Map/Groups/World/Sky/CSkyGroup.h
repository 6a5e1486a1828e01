#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"

#include "Renderer/Source/Resources/ResPtr.h"

#include <memory>

namespace Library
{
class CEffect;
}  // namespace Library

namespace Renderer
{
class CGeometryObject;
}  // namespace Renderer

namespace Map
{
// The sky behind the flat map: a dome of 8 x 8 cells about the camera, just inside its far plane (0.98 of it) and
// flattened to 0.6 of its radius as the camera levels towards the horizon, drawn with the skin's sky effect, its
// texture running once around the horizon (u) and from the zenith (v 1) down to the nadir (v 0). Nothing in the
// globe views, nor without the effect. The dome lives in the view's globe manager and is made again when evicted.
//
//   view.AddGeometryGroup(Map::EGeometryGroup::Sky, false);    // made by class
//
// Engine thread only.
class CSkyGroup : public C3DMapBaseGroup
{
    DECLARE_CLASS(Map::CSkyGroup)

public:
    CSkyGroup();
    ~CSkyGroup() override;
    CSkyGroup(const CSkyGroup&) = delete;
    CSkyGroup& operator=(const CSkyGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }
    // 8 slices, 8 stacks, the whole sphere, and the effect "map/effects/effect.sky" from the skin.
    void Init() override;
    void Update(float frameTime) override;

    // A new dome of the layer's slices, stacks and portion, radius 1.
    std::unique_ptr<Renderer::CGeometryObject> CreateSkydome() const;
    // u = 1 - i / slices, v = 1 + (k / stacks)(1 / portion - 2), clamped to 0 to 1, for row k and column i.
    void SetSkyTextureX(Renderer::CGeometryObject& dome) const;

    static EProcessingMode ms_eProcessingMode;

private:
    Library::ResPtr<Library::CEffect> m_ptrEffect;
    int m_nSlices = 8;
    int m_nStacks = 8;
    float m_fPortion = 1.0f;
};
}  // namespace Map
