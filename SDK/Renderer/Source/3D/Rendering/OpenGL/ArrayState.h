#pragma once

#include "Renderer/Source/3D/Rendering/OpenGL/GLStates.h"
#include "Renderer/Source/3D/Resources/Types/VertexStreamRenderData.h"

namespace Renderer
{
// Mirrors of the buffer bindings and of the enabled vertex attributes, so that a binding reaches GL only when it
// changes. The element-array binding belongs to the bound vertex array object: its mirror is the first field of
// the current state vector.
struct ArrayStateGL
{
    static constexpr GLuint kUnset = 0xFFFFFFFFu;

    static void Init();
    static void BindVertexBuffer(const CVertexBufferStateGL* state);
    static void BindVertexBuffer(GLuint name, bool index);
    // The pointer argument of the GL array call for a stream: its offset in its server buffer, else its client
    // address plus the offset (with buffer 0 bound, so client memory is read).
    static const void* BindData(const CVertexStreamRenderData* data);
    static void SetIndexData(const CVertexStreamRenderData* data);

    static GLuint ms_uiDataBufferID;
    static GLuint* ms_pIndexBufferID;
};

// The fixed-function state vectors: the default one and the current one.
struct ArrayStateGL1
{
    static void Init();
    static void SetCurrentStateVector(CDrawingStateCacheStateGL* cache);

    static TArrayStateGL1 ms_DefaultArrayState;
    static TArrayStateGL1* ms_pCurrentArrayState;
};

// The attribute locations of the shader pipeline: location i is attribute i of Library::C3DTypes::EAttribute,
// bound by name when a program is linked.
struct TArrayStateGL2
{
    struct TComponent
    {
        bool m_bEnabled = false;
        GLuint m_uiLocation = 0;
    };
    struct TAttributeName
    {
        static const char* const ms_arrAttributeNames[Library::C3DTypes::kAttributeCount];
    };
    static TComponent ms_arrAttributes[Library::C3DTypes::kAttributeCount];
};

struct ArrayStateGL2
{
    static void Init();
    static void SetCurrentStateVector(CDrawingStateCacheStateGL* cache);
    static void SetVertexData(const CVertexStreamRenderData* data);
    static void SetColorData(const CVertexStreamRenderData* data);
    static void SetTexCoordData(const CVertexStreamRenderData* data);
    static void DisableNonFlexibleAttrs();
    static void EnableAttr(bool enable, Library::C3DTypes::EAttribute attribute);
    static void SetFlexibleAttr(const CVertexStreamRenderData* data, int componentIndex,
                                Library::C3DTypes::EAttribute attribute, uint32_t byteOffset);

    static GLuint ms_DefaultArrayState;
};
}  // namespace Renderer
