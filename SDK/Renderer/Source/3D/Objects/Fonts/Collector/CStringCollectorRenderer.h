#pragma once

#include "Renderer/Source/3D/Rendering/ObjectRenderers/CObjectRenderer.h"

#include "Library/Source/Math/Point4.h"

#include <cstdint>

namespace Library
{
class CTexture;
}  // namespace Library

namespace Renderer
{
// Draws the strings collector's draw calls of one layer a call, in viewport pixels, with its own effect
// "runtime_font" (the atlas through "u_tAmbient", the call's colour through "u_vColor"), and names the next layer
// with labels; kAllLayers draws every layer.
//
//   renderer.SetLayer(lowest);
//   while (renderer.GetLayer() != Renderer::CStringCollectorRenderer::kAllLayers) renderer.Render(nullptr, none);
class CStringCollectorRenderer : public CGeometryObjectRenderer
{
    DECLARE_CLASS(Renderer::CStringCollectorRenderer)

public:
    static constexpr int32_t kAllLayers = 2147483647;

    explicit CStringCollectorRenderer(CGeometryObject* collector = nullptr);

    // Both arguments are ignored.
    void Render(const CCamera* camera, Library::ResPtr<Library::CEffect>& effect) override;
    int32_t GetLayer() const { return m_nLayer; }
    void SetLayer(int32_t layer) { m_nLayer = layer; }

    // What the effect's uniforms read: the atlas and the colour of the call being drawn.
    static Library::ResPtr<Library::CTexture> ms_resCurrentTexture;
    static Library::Point4 ms_colConst;

private:
    Library::ResPtr<Library::CEffect> m_ptrEffect;
    int32_t m_nLayer = kAllLayers;
};
}  // namespace Renderer
