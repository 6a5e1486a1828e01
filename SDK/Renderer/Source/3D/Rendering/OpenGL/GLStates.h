#pragma once

#include "Renderer/Source/3D/Resources/Types/ResourceKinds.h"

#include "PAL/Graphics/GL/CLowGL.h"

#include <cstdint>

namespace Renderer
{
// The GL object name that every GL-side state carries; 0 for none. Destroying a state does not delete its object:
// the renderer deletes the object first.
struct CObjectStateGL
{
    GLuint m_uiName = 0;
};

class CShaderStateGL2 : public Library::CShaderState, public CObjectStateGL
{
    DECLARE_CLASS(Renderer::CShaderStateGL2)

public:
    using CShaderState::CShaderState;
};

class CTextureStateGL : public Library::CTextureState, public CObjectStateGL
{
    DECLARE_CLASS(Renderer::CTextureStateGL)

public:
    using CTextureState::CTextureState;
};

class CVertexBufferStateGL : public CVertexBufferState, public CObjectStateGL
{
    DECLARE_CLASS(Renderer::CVertexBufferStateGL)

public:
    using CVertexBufferState::CVertexBufferState;
    bool IsIndex() const { return m_nType == CVertexBuffers::VbtIndex; }
};

class CRenderTargetStateGL : public CRenderTargetState, public CObjectStateGL
{
    DECLARE_CLASS(Renderer::CRenderTargetStateGL)

public:
    using CRenderTargetState::CRenderTargetState;
};

class CRenderBufferStateGL : public CRenderBufferState, public CObjectStateGL
{
    DECLARE_CLASS(Renderer::CRenderBufferStateGL)

public:
    using CRenderBufferState::CRenderBufferState;
};

// The fixed-function binding state recorded in one vertex array object: its element array buffer and the three
// client arrays.
struct TArrayStateGL1
{
    struct TComponent
    {
        uint32_t m_bEnabled = 0;
        GLenum m_eArray = 0;
    };
    GLuint m_uiElementArrayBuffer = 0;
    TComponent m_Vertex{0, 0x8074};        // GL_VERTEX_ARRAY
    TComponent m_Color{0, 0x8076};         // GL_COLOR_ARRAY
    TComponent m_TexCoord{0, 0x8078};      // GL_TEXTURE_COORD_ARRAY
};

class CDrawingStateCacheStateGL : public CDrawingStateCacheState, public CObjectStateGL
{
    DECLARE_CLASS(Renderer::CDrawingStateCacheStateGL)

public:
    using CDrawingStateCacheState::CDrawingStateCacheState;

    TArrayStateGL1 m_ArrayState;
};

template <class STATE> GLuint NameOf(const STATE* state)
{
    const auto* gl = dynamic_cast<const CObjectStateGL*>(state);
    return gl != nullptr ? gl->m_uiName : 0;
}
}  // namespace Renderer
