/*
 * Creates, fills, binds and deletes the GL objects behind render targets, render buffers,
 * textures, vertex buffers and vertex arrays. Each engine object holds a state object that carries
 * its GL name, and the methods here make and free the two together. The renderer records what is
 * bound and skips a bind that would change nothing, so a delete must also clear the matching
 * record before GL reuses the name. While m_bCollectResources is set, deleted textures and vertex
 * buffers are queued in m_arrCollectedStates, and DeleteCollectedResources frees them later in
 * batches.
 */
#include "Renderer/Source/3D/Rendering/OpenGL/CRendererGL.h"

#include "Renderer/Source/3D/Rendering/OpenGL/ArrayState.h"
#include "Renderer/Source/3D/Rendering/OpenGL/GLTables.h"
#include "Renderer/Source/3D/Resources/CRenderBuffer.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"
#include "Renderer/Source/3D/Resources/CTexture.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Renderer
{
namespace
{
using Library::C3DTypes;

// A null target stands for framebuffer 0, the context's default one.
GLuint FramebufferOf(const CRenderTarget* target)
{
    return target != nullptr ? NameOf(target->GetState()) : 0;
}

// The unpack alignment that makes GL's row length the level's pitch (1, 2, 4 or 8).
GLint AlignmentFor(uint32_t pitch, uint32_t width, uint32_t bits)
{
    // Bits are rounded up to whole bytes: 3 pixels of 24 bits give (72 + 7) / 8 = 9 bytes.
    const uint64_t row = (uint64_t{width} * bits + 7) / 8;
    // The largest alignment that pads the row to exactly the pitch wins. With a 9-byte row and a
    // pitch of 12, 8 would give 16 and fails, while 4 gives 12 and is returned.
    for (GLint alignment : {8, 4, 2, 1})
        if ((row + alignment - 1) / alignment * alignment == pitch && pitch % alignment == 0)
            return alignment;
    return 1;
}
}  // namespace

// GL_FRAMEBUFFER sets the read and the draw binding at once, so the call can be skipped only if
// both already match. After BindSrcRenderTarget or BindDstRenderTarget the two may differ, and
// then the bind is made again.
void CRendererGL::BindRenderTarget(GLuint name)
{
    if (m_uiReadFramebuffer == name && m_uiDrawFramebuffer == name)
        return;
    CLowGL::glBindFramebuffer(GL_FRAMEBUFFER, name);
    m_uiReadFramebuffer = m_uiDrawFramebuffer = name;
}

void CRendererGL::BindSrcRenderTarget(GLuint name)
{
    if (m_uiReadFramebuffer == name)
        return;
    CLowGL::glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    m_uiReadFramebuffer = name;
}

void CRendererGL::BindDstRenderTarget(GLuint name)
{
    if (m_uiDrawFramebuffer == name)
        return;
    CLowGL::glBindFramebuffer(GL_DRAW_FRAMEBUFFER, name);
    m_uiDrawFramebuffer = name;
}

// Storage and present calls act on the bound renderbuffer, so code here binds through this method
// first and keeps the record true.
void CRendererGL::BindRenderBuffer(GLuint name)
{
    if (m_uiRenderbuffer == name)
        return;
    CLowGL::glBindRenderbuffer(GL_RENDERBUFFER, name);
    m_uiRenderbuffer = name;
}

void CRendererGL::SetCurrentRenderTarget(CRenderTarget* target)
{
    if (target != nullptr)
    {
        BindRenderTarget(FramebufferOf(target));
        m_pCurrentRenderTarget = target;
        return;
    }
    // Without the RcRB capability a null target changes nothing: both the binding and the recorded
    // target stay as they were.
    if (!m_Caps.Has(RcRB))
        return;
    BindRenderTarget(0);
    m_pCurrentRenderTarget = nullptr;
}

void CRendererGL::CreateRenderTarget(CRenderTarget* target)
{
    auto* state = new CRenderTargetStateGL(4, CRenderTargets::Rt);
    CLowGL::glGenFramebuffers(1, &state->m_uiName);
    {
        // glGenFramebuffers merely reserves a name, and the framebuffer object comes into being at
        // its first bind. The block limits the saved scope to that one bind.
        CScopedSaveRT saved(*this);
        BindRenderTarget(state->m_uiName);
    }
    target->SetState(state);
}

// The target must have a state from CreateRenderTarget, because the state is used without a null
// check.
void CRendererGL::DeleteRenderTarget(CRenderTarget* target)
{
    // Whatever framebuffer is bound gets unbound, not just this target's. GL falls back to 0 by
    // itself when a bound framebuffer is deleted, and the two records have to agree with that, or
    // a new framebuffer given the same name would be taken as already bound.
    if (m_uiReadFramebuffer != 0 || m_uiDrawFramebuffer != 0)
    {
        CLowGL::glBindFramebuffer(GL_FRAMEBUFFER, 0);
        m_uiReadFramebuffer = m_uiDrawFramebuffer = 0;
    }
    // TargetSize and others read this pointer later, so it must not outlast the target.
    if (m_pCurrentRenderTarget == target)
        m_pCurrentRenderTarget = nullptr;
    auto* state = static_cast<CRenderTargetStateGL*>(target->GetState());
    CLowGL::glDeleteFramebuffers(1, &state->m_uiName);
    delete state;
    target->SetState(nullptr);
}

bool CRendererGL::IsRenderTargetValid(const CRenderTarget* target)
{
    return CheckRenderTargetStatus(FramebufferOf(target));
}

bool CRendererGL::CheckRenderTargetStatus(GLuint name)
{
    // GL reports the status of the bound framebuffer, so the one in question has to be bound for
    // the check.
    CScopedSaveRT saved(*this);
    BindRenderTarget(name);
    const GLenum status = CLowGL::glCheckFramebufferStatus(GL_FRAMEBUFFER);
    return status == GL_FRAMEBUFFER_COMPLETE || status == 0x8CDB;
}

// Tells GL that the contents of the named buffers are no longer needed, which can spare a
// tile-based GPU from writing them back to memory. Their contents are undefined afterwards. This
// version uses the extension call, while InvalidateRenderTarget uses the core call of OpenGL ES 3.
void CRendererGL::DiscardRenderTarget(CRenderTarget* target, unsigned buffers)
{
    CScopedSaveRT saved(*this);
    BindRenderTarget(FramebufferOf(target));
    int count = 0;
    // GetAttachmentsList turns the buffer mask into an attachment list and writes its length to
    // count, so it must run before count is passed on.
    const GLenum* attachments = TGLBuffers::GetAttachmentsList(count, buffers);
    CLowGL::glDiscardFramebufferEXT(GL_FRAMEBUFFER, count, attachments);
}

void CRendererGL::InvalidateRenderTarget(CRenderTarget* target, unsigned buffers)
{
    CScopedSaveRT saved(*this);
    BindRenderTarget(FramebufferOf(target));
    int count = 0;
    const GLenum* attachments = TGLBuffers::GetAttachmentsList(count, buffers);
    CLowGL::glInvalidateFramebuffer(GL_FRAMEBUFFER, count, attachments);
}

void CRendererGL::BlitRenderTarget(CRenderTarget* source, CRenderTarget* destination, unsigned buffers)
{
    // An OpenGL ES 2 context has no blit: nothing is copied there.
    if (!m_Caps.Has(RcRBBlit))
        return;
    CScopedSaveRT saved(*this);
    const GLbitfield mask = TGLBuffers::GetBuffersMask(buffers);
    // Source and destination are bound to separate points, so both can be in place for the one
    // copy.
    BindSrcRenderTarget(FramebufferOf(source));
    BindDstRenderTarget(FramebufferOf(destination));
    int width = 0;
    int height = 0;
    // The source's size is used for both rectangles, so the copy starts at the origin and does not
    // scale. The source must not be null, while a null destination means framebuffer 0. GL accepts
    // depth and stencil copies only with GL_NEAREST.
    source->GetAttachmentDimensions(width, height);
    CLowGL::glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, mask, GL_NEAREST);
}

void CRendererGL::PresentRenderBuffer(CRenderTarget* target)
{
    // The cast gives null for a missing colour attachment as well as for a texture, and in both
    // cases there is nothing to present.
    auto* colour = dynamic_cast<CRenderBuffer*>(target->GetAttachment(C3DTypes::BColor));
    if (colour == nullptr)
        return;
    CScopedSaveRT saved(*this);
    BindRenderTarget(FramebufferOf(target));
    BindRenderBuffer(NameOf(colour->GetState()));
    CLowGL::glRenderbufferPresent(colour->GetHostView());
}

// Shared by attach and detach; detaching passes name 0 to the same GL call. The buffer's own type
// picks that call, so the target must still hold the buffer while it is detached: a null buffer
// matches neither cast and leaves GL unchanged.
void CRendererGL::SetAttachment(CRenderTarget* target, C3DTypes::EBufferType type, bool attach)
{
    CScopedSaveRT saved(*this);
    BindRenderTarget(FramebufferOf(target));
    CAttachableBuffer* buffer = target->GetAttachment(type);
    const GLuint name = attach && buffer != nullptr ? NameOf(buffer->GetState()) : 0;
    // OpenGL ES 2 has no depth-and-stencil attachment point: the buffer goes to both.
    const bool split = type == C3DTypes::BDepthAndStencil && m_Caps.m_iVersionMajor < 3;
    // With split set, the loop runs twice and attaches the one buffer to the depth point and then
    // the stencil point. Otherwise just the first entry is used and GL_STENCIL_ATTACHMENT is
    // ignored.
    const GLenum points[2] = {split ? GLenum(GL_DEPTH_ATTACHMENT) : TGLBuffers::GetAttachment(type),
                              GL_STENCIL_ATTACHMENT};
    for (int i = 0; i < (split ? 2 : 1); ++i)
    {
        if (dynamic_cast<Library::CTexture*>(buffer) != nullptr)
            CLowGL::glFramebufferTexture2D(GL_FRAMEBUFFER, points[i], GL_TEXTURE_2D, name, 0);
        else if (dynamic_cast<CRenderBuffer*>(buffer) != nullptr)
            CLowGL::glFramebufferRenderbuffer(GL_FRAMEBUFFER, points[i], GL_RENDERBUFFER, name);
    }
}

void CRendererGL::AttachBufferToRenderTarget(CRenderTarget* target, C3DTypes::EBufferType type)
{
    SetAttachment(target, type, true);
}

void CRendererGL::DetachBufferFromRenderTarget(CRenderTarget* target, C3DTypes::EBufferType type)
{
    SetAttachment(target, type, false);
}

void CRendererGL::ClearRenderTarget(CRenderTarget* target, unsigned color, unsigned buffers)
{
    // Write masks also limit what a clear changes, so the mask of each buffer to be cleared is
    // opened first. 15 sets all four colour channel bits.
    if ((buffers & C3DTypes::BColor) != 0)
    {
        SetState(RsColorWriteMask, 15u);
        SetState(RsClearColor, color);
    }
    // Depth writing is set on every call: on if depth is among the buffers, off if not. A
    // colour-only clear therefore leaves it off for the draws that follow, until someone sets it
    // again.
    SetState(RsDepthWrite, (buffers & (C3DTypes::BDepth | C3DTypes::BDepthAndStencil)) != 0);
    if ((buffers & (C3DTypes::BStencil | C3DTypes::BDepthAndStencil)) != 0)
        SetState(RsStencilWriteMask, 0xFFFFFFFFu);
    CScopedSaveRT saved(*this);
    BindRenderTarget(FramebufferOf(target));
    Clear(buffers);
}

bool CRendererGL::CreateRenderBuffer(CRenderBuffer* buffer)
{
    CRenderBuffers::EType type = CRenderBuffers::RbColor;
    switch (buffer->GetBufferType())
    {
    case C3DTypes::BColor:
        break;
    case C3DTypes::BDepth:
        type = CRenderBuffers::RbDepth;
        break;
    case C3DTypes::BStencil:
        type = CRenderBuffers::RbStencil;
        break;
    case C3DTypes::BDepthAndStencil:
        type = CRenderBuffers::RbStencilAndStencil;
        break;
    default:
        // An unknown type is logged and then treated as a colour buffer; creation goes on.
        MORVA_LOG(Error) << "Unknown render buffer type";
        break;
    }
    auto* state = new CRenderBufferStateGL(buffer->GetSize(), type);
    buffer->SetState(state);
    CLowGL::glGenRenderbuffers(1, &state->m_uiName);
    // The storage calls below act on the bound renderbuffer, so the bind has to come first. The
    // buffer stays bound afterwards.
    BindRenderBuffer(state->m_uiName);
    const GLenum format = GLFormat(buffer->GetPixelFormat()).m_eRenderbuffer;
    if (buffer->GetSamples() > 0)
        CLowGL::glRenderbufferStorageMultisample(GL_RENDERBUFFER, buffer->GetSamples(), format, buffer->GetWidth(),
                                                 buffer->GetHeight());
    else
        CLowGL::glRenderbufferStorage(GL_RENDERBUFFER, format, buffer->GetWidth(), buffer->GetHeight(),
                                      buffer->GetHostView());
    return true;
}

void CRendererGL::DeleteRenderBuffer(CRenderBuffer* buffer)
{
    // Any bound renderbuffer is released, so the record is 0 before the name is freed and may be
    // given out again.
    if (m_uiRenderbuffer != 0)
    {
        CLowGL::glBindRenderbuffer(GL_RENDERBUFFER, 0);
        m_uiRenderbuffer = 0;
    }
    auto* state = static_cast<CRenderBufferStateGL*>(buffer->GetState());
    CLowGL::glDeleteRenderbuffers(1, &state->m_uiName);
    delete state;
    buffer->SetState(nullptr);
}

void CRendererGL::SetActiveTextureUnit(unsigned unit)
{
    // The record is signed, so a negative value can mean that no unit has been chosen yet. Callers
    // that need a unit clamp it with max(unit, 0).
    if (m_nActiveTextureUnit == static_cast<int32_t>(unit))
        return;
    CLowGL::glActiveTexture(GL_TEXTURE0 + unit);
    m_nActiveTextureUnit = static_cast<int32_t>(unit);
}

void CRendererGL::BindTexture(const Library::CTextureState* state, unsigned unit)
{
    SetActiveTextureUnit(unit);
    const GLuint name = NameOf(state);
    if (unit >= kTextureUnits)
        return;
    // For name 0 just the record is cleared, without a GL call, so GL keeps the old texture bound.
    // A later bind of any real texture then differs from the record and goes through.
    if (name == 0)
    {
        m_arrBoundTextures[unit] = 0;
        return;
    }
    if (m_arrBoundTextures[unit] == name)
        return;
    CLowGL::glBindTexture(GL_TEXTURE_2D, name);
    m_arrBoundTextures[unit] = name;
}

void CRendererGL::SetTextureStates(Library::CTextureState* state, const Library::TTextureRenderSettings& settings)
{
    // Texture parameters belong to the texture bound to the active unit, so this bind must come
    // before them.
    BindTexture(state, static_cast<unsigned>(std::max(m_nActiveTextureUnit, 0)));
    GLenum minification = 0;
    GLenum magnification = 0;
    GLFiltering(settings.mTfq, minification, magnification);
    CLowGL::glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLfloat>(GLWrapping(settings.mWrapS)));
    CLowGL::glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLfloat>(GLWrapping(settings.mWrapT)));
    CLowGL::glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLfloat>(minification));
    CLowGL::glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLfloat>(magnification));
    // Anisotropy is capped at 4: a device limit of 16 gives 4, a limit of 2 gives 2. Other filters
    // set it back to 1, which turns off what an earlier setting left on this texture.
    if (m_Caps.Has(RcAnisotropicFiltering))
        CLowGL::glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                                settings.mTfq == C3DTypes::TfqAnisotropic
                                    ? static_cast<GLfloat>(std::min(m_Caps.m_nMaxAnisotropy, 4))
                                    : 1.0f);
}

bool CRendererGL::CreateTexture(Library::CTexture* texture, Library::CTextures::EType kind)
{
    CLowGL::GlSetGlView();
    // Off the thread that owns the context (or before it exists) GL would have no texture to make.
    if (!CLowGL::GlIsContextCurrent())
    {
        MORVA_LOG(Error) << "CreateTexture: no GL context is current on this thread, the texture is not made";
        // The texture has no state attached at this point; UpdateTextureByImage tests for that
        // null state and does nothing.
        return false;
    }
    const Library::CImage& image = texture->GetImage();
    auto* state = new CTextureStateGL(static_cast<int32_t>(image.GetInfo().m_nDataSize), kind);
    texture->SetState(state);
    CLowGL::glGenTextures(1, &state->m_uiName);
    const unsigned unit = static_cast<unsigned>(std::max(m_nActiveTextureUnit, 0));
    BindTexture(state, unit);
    SetTextureStates(state, texture->GetRenderSettings());
    const C3DTypes::EPixelFormat format = image.GetPixelFormat();
    // BGR files have their bytes put in red, green, blue order when they are loaded: they go up as RGB.
    const TGLFormat& gl = GLFormat(format == C3DTypes::PfBGR888    ? C3DTypes::PfRGB888
                                   : format == C3DTypes::PfBGRA8888 ? C3DTypes::PfRGBA8888
                                                                    : format);
    const uint8_t* data = image.GetData();
    const std::vector<Library::CImage::CMipMapInfo>& levels = image.GetInfo().m_vecMipMaps;
    // A level's position in the vector is its GL mip level. Without image data a null pointer is
    // passed on, and glTexImage2D then reserves storage with undefined contents.
    for (size_t i = 0; i < levels.size(); ++i)
    {
        const Library::CImage::CMipMapInfo& level = levels[i];
        const uint8_t* pixels = data != nullptr ? data + level.m_nOffset : nullptr;
        const auto width = static_cast<GLsizei>(level.m_nWidth);
        const auto height = static_cast<GLsizei>(level.m_nHeight);
        // Compressed levels are uploaded by total byte size, so they need no row alignment.
        if (C3DTypes::IsCompressed(format))
        {
            CLowGL::glCompressedTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), gl.m_eInternal, width, height, 0,
                                           static_cast<GLsizei>(level.m_nSize), pixels);
            continue;
        }
        // GL reads rows at the level's own pitch.
        CLowGL::glPixelStorei(GL_UNPACK_ALIGNMENT,
                              AlignmentFor(level.m_nPitch, level.m_nWidth, C3DTypes::GetPixelSize(format)));
        // OpenGL ES 2 requires the internal format to equal the pixel format, while version 3
        // takes the internal format from the table.
        const GLint internal = static_cast<GLint>(m_Caps.m_iVersionMajor >= 3 ? gl.m_eInternal : gl.m_eFormat);
        CLowGL::glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), internal, width, height, 0, gl.m_eFormat, gl.m_eType,
                             pixels);
    }
    // Mipmaps are built from level 0, so this must follow the uploads. It replaces any smaller
    // levels that came from the image.
    if (texture->GetRenderSettings().mGenerateMipMaps)
        CLowGL::glGenerateMipmap(GL_TEXTURE_2D);
    return true;
}

void CRendererGL::UpdateTextureByImage(Library::CTexture* texture, const Library::CImage* image, int x, int y)
{
    // A texture whose creation failed has no name: the pixels would land in whatever texture is bound.
    if (texture->GetTextureState() == nullptr)
        return;
    BindTexture(texture->GetTextureState(), static_cast<unsigned>(std::max(m_nActiveTextureUnit, 0)));
    const std::vector<Library::CImage::CMipMapInfo>& levels = image->GetInfo().m_vecMipMaps;
    if (levels.empty())
        return;
    const TGLFormat& gl = GLFormat(image->GetPixelFormat());
    CLowGL::glPixelStorei(GL_UNPACK_ALIGNMENT, AlignmentFor(levels.front().m_nPitch, levels.front().m_nWidth,
                                                            Library::C3DTypes::GetPixelSize(image->GetPixelFormat())));
    // Replaces a rectangle of level 0 from the image's first level; other mip levels keep their
    // old contents. The rectangle must lie within the texture, or GL rejects the call.
    CLowGL::glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, static_cast<GLsizei>(levels.front().m_nWidth),
                            static_cast<GLsizei>(levels.front().m_nHeight), gl.m_eFormat, gl.m_eType, image->GetData());
}

void CRendererGL::DeleteTexture(Library::CTextureState** state)
{
    CLowGL::GlSetGlView();
    if (state == nullptr || *state == nullptr)
        return;
    const GLuint name = NameOf(*state);
    // Each unit that still records this name is reset before the name is freed. Otherwise a new
    // texture given the same name would look already bound there and be skipped.
    for (int unit = 0; unit < std::min(m_Caps.m_nMaxTextureUnits, kTextureUnits); ++unit)
        if (m_arrBoundTextures[unit] == name)
            BindTexture(nullptr, static_cast<unsigned>(unit));
    // The collection takes over the state object here, and both it and the GL name live on until
    // DeleteCollectedResources.
    if (m_bCollectResources)
    {
        m_arrCollectedStates.push_back(*state);
        return;
    }
    CLowGL::glDeleteTextures(1, &name);
    delete *state;
    *state = nullptr;
}

bool CRendererGL::CreateVertexBuffer(CVertexBufferState** state, int size, bool index, EVertexBufferUsage usage,
                                     const void* data, int dataSize, const char* /*name*/)
{
    CLowGL::GlSetGlView();
    auto* buffer = new CVertexBufferStateGL(size, index ? CVertexBuffers::VbtIndex : CVertexBuffers::VbtVertex);
    *state = buffer;
    CLowGL::glGenBuffers(1, &buffer->m_uiName);
    // The data calls below work on the buffer bound to the target, so the new buffer is bound
    // through ArrayStateGL first.
    ArrayStateGL::BindVertexBuffer(buffer);
    const GLenum target = index ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    // Storage is reserved at full size without contents. Data is copied in just for VbuStaticInit;
    // with any other usage the data argument is ignored. The copy is cut to the buffer: with size
    // 64 and dataSize 100, 64 bytes are written.
    CLowGL::glBufferData(target, size, nullptr, usage == VbuDynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    if (usage == VbuStaticInit && data != nullptr && dataSize > 0)
        CLowGL::glBufferSubData(target, 0, std::min(dataSize, size), data);
    return true;
}

void CRendererGL::UpdateVertexBuffer(CVertexBufferState* state, int offset, const void* data, int size)
{
    auto* buffer = static_cast<CVertexBufferStateGL*>(state);
    ArrayStateGL::BindVertexBuffer(buffer);
    // Offset plus size must stay within the size given at creation, since GL rejects the whole
    // update otherwise.
    CLowGL::glBufferSubData(buffer->IsIndex() ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER, offset, size, data);
}

void CRendererGL::CopyVertexBuffer(CVertexBufferState* source, int sourceOffset, CVertexBufferState* destination,
                                   int destinationOffset, int size)
{
    // The copy targets are separate from the vertex and index bindings, so ArrayStateGL's binds
    // are left undisturbed. Within one buffer the two ranges must not overlap.
    CLowGL::glBindBuffer(GL_COPY_READ_BUFFER, NameOf(source));
    CLowGL::glBindBuffer(GL_COPY_WRITE_BUFFER, NameOf(destination));
    CLowGL::glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, sourceOffset, destinationOffset, size);
}

void CRendererGL::DeleteVertexBuffer(CVertexBufferState** state)
{
    CLowGL::GlSetGlView();
    if (state == nullptr || *state == nullptr)
        return;
    auto* buffer = static_cast<CVertexBufferStateGL*>(*state);
    // The binding for this kind of buffer is set to 0 first, so no record still names the buffer
    // once it is deleted or queued.
    ArrayStateGL::BindVertexBuffer(0, buffer->IsIndex());
    if (m_bCollectResources)
    {
        m_arrCollectedStates.push_back(buffer);
        *state = nullptr;
        return;
    }
    CLowGL::glDeleteBuffers(1, &buffer->m_uiName);
    delete buffer;
    *state = nullptr;
}

bool CRendererGL::CreateDrawingStateCache(CDrawingStateCacheState** state)
{
    auto* cache = new CDrawingStateCacheStateGL(64, CDrawingStateCaches::Dsc);
    *state = cache;
    CLowGL::glGenVertexArrays(1, &cache->m_uiName);
    return true;
}

void CRendererGL::SetDrawingStateCache(CDrawingStateCacheState* state)
{
    // A null state selects vertex array 0, the default one.
    const GLuint name = NameOf(state);
    if (m_uiVertexArray == name)
        return;
    CLowGL::glBindVertexArray(name);
    m_uiVertexArray = name;
    // A vertex array object carries its own attribute setup and index buffer binding, so the
    // array-state records must switch together with it. The early return above depends on the two
    // changing in step.
    ArrayStateGL1::SetCurrentStateVector(static_cast<CDrawingStateCacheStateGL*>(state));
}

void CRendererGL::DeleteDrawingStateCache(CDrawingStateCacheState** state)
{
    if (state == nullptr || *state == nullptr)
        return;
    // Returning to vertex array 0 first keeps the record in line with GL, and makes ArrayStateGL1
    // let go of the cache before it is deleted below.
    SetDrawingStateCache(nullptr);
    auto* cache = static_cast<CDrawingStateCacheStateGL*>(*state);
    CLowGL::glDeleteVertexArrays(1, &cache->m_uiName);
    delete cache;
    *state = nullptr;
}

void CRendererGL::DeleteCollectedResources()
{
    std::vector<GLuint> buffers;
    std::vector<GLuint> textures;
    for (CRendererResourceState* state : m_arrCollectedStates)
    {
        if (state == nullptr)
            continue;
        // The GL name is copied out before its state is deleted. Buffers and textures go to
        // separate lists because GL deletes them with different calls: three queued buffers and
        // two textures end in two GL calls.
        if (auto* buffer = dynamic_cast<CVertexBufferStateGL*>(state))
            buffers.push_back(buffer->m_uiName);
        else if (auto* texture = dynamic_cast<CTextureStateGL*>(state))
            textures.push_back(texture->m_uiName);
        delete state;
    }
    // The queued pointers are dangling by now, so the list is emptied before anything can walk it
    // again.
    m_arrCollectedStates.clear();
    if (!buffers.empty())
        CLowGL::glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
    if (!textures.empty())
        CLowGL::glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
}
}  // namespace Renderer
