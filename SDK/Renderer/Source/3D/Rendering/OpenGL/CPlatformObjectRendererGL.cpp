/*
 * Draws fixed-layout vertex streams through the OpenGL client arrays. SetStreams enables and
 * points the position, colour and texture coordinate arrays and hands over the index stream; Draw
 * then issues the call, so the streams have to be set before it. The two share GL state: enable
 * flags are mirrored in the current state vector, so an array is switched only when its state
 * changes. Draw may also change the polygon mode around its call for debugging.
 */
#include "Renderer/Source/3D/Rendering/OpenGL/CPlatformObjectRendererGL.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CObjectRenderer.h"
#include "Renderer/Source/3D/Rendering/OpenGL/ArrayState.h"
#include "Renderer/Source/3D/Rendering/OpenGL/GLDataTypes.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Debug/CDebug.h"

namespace Renderer
{
namespace
{
using Library::C3DTypes;

// The names of the desktop polygon modes, which the OpenGL ES headers lack.
constexpr GLenum kPolygonPoint = 0x1B00;
constexpr GLenum kPolygonLine = 0x1B01;
constexpr GLenum kPolygonFill = 0x1B02;

bool Present(const CVertexStreamRenderData* data)
{
    return data != nullptr && data->m_nCount > 0;
}

// One client array on or off through its mirror, then its pointer when on.
template <class SET> void ClientArray(TArrayStateGL1::TComponent& mirror, const CVertexStreamRenderData* data, SET&& set)
{
    // A null or empty stream switches the array off, so that GL does not go on reading through the
    // pointer of an earlier stream.
    const uint32_t wanted = Present(data) ? 1u : 0u;
    if (mirror.m_bEnabled != wanted)
    {
        if (wanted != 0)
            CLowGL::glEnableClientState(mirror.m_eArray);
        else
            CLowGL::glDisableClientState(mirror.m_eArray);
        mirror.m_bEnabled = wanted;
    }
    // The pointer is set even if the array was already on, since the stream may differ. BindData
    // runs first, as the argument, because GL ties the pointer to the buffer bound at that moment.
    if (wanted != 0)
        set(ArrayStateGL::BindData(data));
}

// The developer's wireframe or point rendering, when it applies; whether it changed the mode.
bool SetDeveloperPolygonMode()
{
    const C3DTypes::EPolygonMode mode = CObjectRenderer::ms_ePolygonMode;
    const CRenderer* renderer = CRenderer::ms_pRenderer;
    // The capability test also keeps glPolygonMode away from OpenGL ES contexts, for which
    // FillCaps leaves RcWireframe out.
    if (!Root::CDebug::ms_bMorvaDebug || mode == C3DTypes::PmFill || CRenderer::ms_bForceRegularRendering ||
        renderer == nullptr || !renderer->m_Caps.Has(CRenderer::RcWireframe))
        return false;
    if (mode == C3DTypes::PmLine)
    {
        CLowGL::glPolygonMode(GL_FRONT_AND_BACK, kPolygonLine);
        CLowGL::glLineWidth(1.0f);
    }
    else
    {
        CLowGL::glPolygonMode(GL_FRONT_AND_BACK, kPolygonPoint);
        CLowGL::glPointSize(2.0f);
    }
    return true;
}
}  // namespace

void CPlatformObjectRendererGL::SetStreams(const CVertexStreamRenderData* vertices,
                                           const CVertexStreamRenderData* texCoords,
                                           const CVertexStreamRenderData* colours,
                                           const CVertexStreamRenderData* indices)
{
    TArrayStateGL1& state = *ArrayStateGL1::ms_pCurrentArrayState;
    // The strides are those of tightly packed elements: 12 bytes for three floats, 4 for four
    // colour bytes, 8 for two floats.
    ClientArray(state.m_Vertex, vertices,
                [](const void* data) { CLowGL::glVertexPointer(3, GL_FLOAT, 12, data); });
    ClientArray(state.m_Color, colours,
                [](const void* data) { CLowGL::glColorPointer(4, GL_UNSIGNED_BYTE, 4, data); });
    ClientArray(state.m_TexCoord, texCoords,
                [](const void* data) { CLowGL::glTexCoordPointer(2, GL_FLOAT, 8, data); });
    ArrayStateGL::SetIndexData(indices);
}

void CPlatformObjectRendererGL::Draw(const CVertexBufferSettings* settings, const CVertexStreamRenderData* indices,
                                     unsigned indexOffset)
{
    const bool polygonMode = SetDeveloperPolygonMode();
    const GLenum primitive = TGLPrimitiveType::Get(settings->m_ePrimitiveType);
    // Indexed settings without an index stream draw nothing. The index offset counts indices, not
    // bytes: offset 6 with a stride of 0, taken as 2, starts 12 bytes into the stream.
    if (settings->m_bIndexed && indices != nullptr)
    {
        // A server buffer's address is an offset: added as a number.
        const auto start = reinterpret_cast<uintptr_t>(ArrayStateGL::BindData(indices)) +
                           static_cast<uintptr_t>(indexOffset) * (indices->m_dwStride != 0 ? indices->m_dwStride : 2);
        CLowGL::glDrawElements(primitive, indices->m_nCount, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(start));
    }
    else if (!settings->m_bIndexed)
    {
        CLowGL::glDrawArrays(primitive, 0, settings->m_nVertexCount);
    }
    // Filling is restored only after a developer mode was set, so an ordinary draw makes no
    // polygon mode call.
    if (polygonMode)
        CLowGL::glPolygonMode(GL_FRONT_AND_BACK, kPolygonFill);
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CPlatformObjectRendererGL, Renderer::CPlatformObjectRenderer)
END_REGISTER_CLASS()
