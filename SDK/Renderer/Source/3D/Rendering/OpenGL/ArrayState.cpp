/*
 * Keeps copies of the OpenGL buffer bindings and attribute switches so that calls which would
 * change nothing are left out. ArrayStateGL holds the part common to both back ends, ArrayStateGL1
 * serves the fixed-function client arrays and ArrayStateGL2 the numbered shader attributes. The
 * index-buffer copy is reached through ms_pIndexBufferID, which SetCurrentStateVector moves to the
 * cache in use. The copies hold only if Init has run on the context and later changes go through
 * this code.
 */
#include "Renderer/Source/3D/Rendering/OpenGL/ArrayState.h"

namespace Renderer
{
GLuint ArrayStateGL::ms_uiDataBufferID = ArrayStateGL::kUnset;
// OpenGL keeps the index-buffer binding in the vertex array object but not the GL_ARRAY_BUFFER
// one, so this copy is swapped with the cache while ms_uiDataBufferID is shared.
GLuint* ArrayStateGL::ms_pIndexBufferID = &ArrayStateGL2::ms_DefaultArrayState;
TArrayStateGL1 ArrayStateGL1::ms_DefaultArrayState;
TArrayStateGL1* ArrayStateGL1::ms_pCurrentArrayState = &ArrayStateGL1::ms_DefaultArrayState;
GLuint ArrayStateGL2::ms_DefaultArrayState = 0;
TArrayStateGL2::TComponent TArrayStateGL2::ms_arrAttributes[Library::C3DTypes::kAttributeCount] = {
    {false, 0}, {false, 1}, {false, 2}, {false, 3}, {false, 4}, {false, 5}, {false, 6}, {false, 7}};
const char* const TArrayStateGL2::TAttributeName::ms_arrAttributeNames[Library::C3DTypes::kAttributeCount] = {
    "a_vPosition0", "a_vPosition1", "a_vTexCoord0", "a_vTexCoord1",
    "a_vTexCoord2", "a_vTexCoord3", "a_vColor0",    "a_vNormal0"};

namespace
{
void BindIfChanged(GLenum target, GLuint name)
{
    // Any target but GL_ELEMENT_ARRAY_BUFFER uses the data copy, so GL_ARRAY_BUFFER is the only
    // other one to pass. Binding buffer 7 twice in a row makes one OpenGL call.
    GLuint& mirror = target == GL_ELEMENT_ARRAY_BUFFER ? *ArrayStateGL::ms_pIndexBufferID : ArrayStateGL::ms_uiDataBufferID;
    if (mirror == name)
        return;
    CLowGL::glBindBuffer(target, name);
    mirror = name;
}

bool Wanted(const CVertexStreamRenderData* data)
{
    return data != nullptr && data->m_nCount > 0;
}

void SwitchAttribute(GLuint attribute, bool enable)
{
    TArrayStateGL2::TComponent& component = TArrayStateGL2::ms_arrAttributes[attribute];
    if (component.m_bEnabled == enable)
        return;
    if (enable)
        CLowGL::glEnableVertexAttribArray(component.m_uiLocation);
    else
        CLowGL::glDisableVertexAttribArray(component.m_uiLocation);
    component.m_bEnabled = enable;
}
}  // namespace

void ArrayStateGL::Init()
{
    // Makes both copies differ from 0, so that the two binds below reach OpenGL whatever it had
    // bound. ms_pIndexBufferID has to point at the right copy before this.
    ms_uiDataBufferID = kUnset;
    *ms_pIndexBufferID = kUnset;
    BindIfChanged(GL_ELEMENT_ARRAY_BUFFER, 0);
    BindIfChanged(GL_ARRAY_BUFFER, 0);
}

void ArrayStateGL::BindVertexBuffer(const CVertexBufferStateGL* state)
{
    BindIfChanged(state->IsIndex() ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER, state->m_uiName);
}

void ArrayStateGL::BindVertexBuffer(GLuint name, bool index)
{
    BindIfChanged(index ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER, name);
}

const void* ArrayStateGL::BindData(const CVertexStreamRenderData* data)
{
    // This back end makes every vertex-buffer state (CRendererGL::CreateVertexBuffer): no cast to check on each draw.
    const auto* server = static_cast<const CVertexBufferStateGL*>(data->GetServerState());
    if (server != nullptr)
    {
        BindVertexBuffer(server);
        // With a buffer bound OpenGL reads the pointer argument as a byte offset, so an offset of
        // 24 is returned as address 24.
        return reinterpret_cast<const void*>(static_cast<uintptr_t>(data->m_dwOffset));
    }
    // Client memory needs buffer 0 on its own target, or its address would be taken for an offset
    // into the buffer still bound. A stream without components counts as vertices.
    const bool index = data->m_pComponents != nullptr && !data->m_pComponents->empty() &&
                       data->m_pComponents->front().m_eUsage == StreamComponent::UsIndex;
    BindVertexBuffer(0, index);
    return static_cast<const uint8_t*>(data->m_pClientData) + data->m_dwOffset;
}

void ArrayStateGL::SetIndexData(const CVertexStreamRenderData* data)
{
    // Null leaves the index binding as it is. The address is dropped because OpenGL takes the
    // index pointer in the draw call itself.
    if (data != nullptr)
        BindData(data);
}

void ArrayStateGL1::Init()
{
    ms_pCurrentArrayState = &ms_DefaultArrayState;
    // Has to come before ArrayStateGL::Init, which writes through this pointer.
    ArrayStateGL::ms_pIndexBufferID = &ms_DefaultArrayState.m_uiElementArrayBuffer;
    ArrayStateGL::Init();
    // The client arrays of the fixed-function pipeline: the vertex array on, the others off.
    CLowGL::glEnableClientState(ms_DefaultArrayState.m_Vertex.m_eArray);
    CLowGL::glDisableClientState(ms_DefaultArrayState.m_Color.m_eArray);
    CLowGL::glDisableClientState(ms_DefaultArrayState.m_TexCoord.m_eArray);
    ms_DefaultArrayState.m_Vertex.m_bEnabled = 1;
    ms_DefaultArrayState.m_Color.m_bEnabled = 0;
    ms_DefaultArrayState.m_TexCoord.m_bEnabled = 0;
}

void ArrayStateGL1::SetCurrentStateVector(CDrawingStateCacheStateGL* cache)
{
    // Only the copies are switched, with no OpenGL call. The pointers lead into the cache, so they
    // have to be moved away, for example with null, before it is deleted.
    ms_pCurrentArrayState = cache != nullptr ? &cache->m_ArrayState : &ms_DefaultArrayState;
    ArrayStateGL::ms_pIndexBufferID = &ms_pCurrentArrayState->m_uiElementArrayBuffer;
}

void ArrayStateGL2::Init()
{
    ArrayStateGL::ms_pIndexBufferID = &ms_DefaultArrayState;
    ArrayStateGL::Init();
    // GL's own start is all attributes off: attribute 0 is switched on whatever the mirror says.
    CLowGL::glEnableVertexAttribArray(0);
    TArrayStateGL2::ms_arrAttributes[0].m_bEnabled = true;
    for (GLuint attribute = 1; attribute < Library::C3DTypes::kAttributeCount; ++attribute)
    {
        // SwitchAttribute would skip an attribute whose copy already says off, so the call goes
        // straight to OpenGL.
        CLowGL::glDisableVertexAttribArray(attribute);
        TArrayStateGL2::ms_arrAttributes[attribute].m_bEnabled = false;
    }
}

void ArrayStateGL2::SetCurrentStateVector(CDrawingStateCacheStateGL* cache)
{
    ArrayStateGL::ms_pIndexBufferID =
        cache != nullptr ? &cache->m_ArrayState.m_uiElementArrayBuffer : &ms_DefaultArrayState;
}

void ArrayStateGL2::SetVertexData(const CVertexStreamRenderData* data)
{
    SwitchAttribute(Library::C3DTypes::AttPosition0, true);
    // BindData runs as an argument, so before the call itself: OpenGL records the GL_ARRAY_BUFFER
    // bound at that moment. The stride of 12 is three packed floats.
    CLowGL::glVertexAttribPointer(Library::C3DTypes::AttPosition0, 3, GL_FLOAT, GL_FALSE, 12,
                                  ArrayStateGL::BindData(data));
}

void ArrayStateGL2::SetColorData(const CVertexStreamRenderData* data)
{
    SwitchAttribute(Library::C3DTypes::AttColor0, Wanted(data));
    // The bytes are normalised, 255 becoming 1.0, so 255, 0, 0, 255 reach the shader as opaque
    // red.
    if (Wanted(data))
        CLowGL::glVertexAttribPointer(Library::C3DTypes::AttColor0, 4, GL_UNSIGNED_BYTE, GL_TRUE, 4,
                                      ArrayStateGL::BindData(data));
}

void ArrayStateGL2::SetTexCoordData(const CVertexStreamRenderData* data)
{
    SwitchAttribute(Library::C3DTypes::AttTexCoord0, Wanted(data));
    if (Wanted(data))
        CLowGL::glVertexAttribPointer(Library::C3DTypes::AttTexCoord0, 2, GL_FLOAT, GL_FALSE, 8,
                                      ArrayStateGL::BindData(data));
}

void ArrayStateGL2::DisableNonFlexibleAttrs()
{
    // Leaves 0, 2 and 6 (position, first texture coordinate, colour) to the setters above and
    // turns off what a flexible draw may have left on.
    for (GLuint attribute : {1u, 3u, 4u, 5u, 7u})
        SwitchAttribute(attribute, false);
}

void ArrayStateGL2::EnableAttr(bool enable, Library::C3DTypes::EAttribute attribute)
{
    SwitchAttribute(static_cast<GLuint>(attribute), enable);
}

void ArrayStateGL2::SetFlexibleAttr(const CVertexStreamRenderData* data, int componentIndex,
                                    Library::C3DTypes::EAttribute attribute, uint32_t byteOffset)
{
    // The switch goes by attribute but the pointer below by the component's usage, so both have to
    // carry the same number.
    SwitchAttribute(static_cast<GLuint>(attribute), true);
    const StreamComponent& component = (*data->m_pComponents)[static_cast<size_t>(componentIndex)];
    const bool isFloat = component.m_eType <= Library::C3DTypes::DtFloatVec4;
    // An address in a server buffer is an offset from 0: added as a number, not to a null pointer.
    const auto base = reinterpret_cast<uintptr_t>(ArrayStateGL::BindData(data));
    // The address is a sum of three offsets: in a server buffer, m_dwOffset 64 (already in base),
    // byteOffset 32 and a component offset of 12 give 108.
    CLowGL::glVertexAttribPointer(static_cast<GLuint>(component.m_eUsage),
                                  static_cast<GLint>(Library::C3DTypes::GetDataTypeBaseTypeCount(component.m_eType)),
                                  isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE,
                                  !isFloat && component.m_bNormalized ? GL_TRUE : GL_FALSE,
                                  static_cast<GLsizei>(data->m_dwStride),
                                  reinterpret_cast<const void*>(base + byteOffset + component.m_dwOffset));
}
}  // namespace Renderer
