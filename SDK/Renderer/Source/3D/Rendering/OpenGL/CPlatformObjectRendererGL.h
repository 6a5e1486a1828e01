#pragma once

#include "Renderer/Source/3D/Rendering/ObjectRenderers/CPlatformObjectRenderer.h"

namespace Renderer
{
// The platform object renderer of the fixed-function back end: fixed-layout streams through the client arrays
// and the draw call. It has no shaders, so effects cannot be bound through it and flexible buffers are not drawn.
class CPlatformObjectRendererGL : public CPlatformObjectRenderer
{
    DECLARE_CLASS(Renderer::CPlatformObjectRendererGL)

public:
    void SetStreams(const CFlexibleVertexBufferRenderData* /*data*/, unsigned /*vertexOffset*/) override {}
    void SetStreams(const CVertexStreamRenderData* vertices, const CVertexStreamRenderData* texCoords,
                    const CVertexStreamRenderData* colours, const CVertexStreamRenderData* indices) override;
    // The developer polygon mode around it; indexed (16-bit indices from the index offset) or the vertices in order.
    void Draw(const CVertexBufferSettings* settings, const CVertexStreamRenderData* indices,
              unsigned indexOffset) override;
};
}  // namespace Renderer
