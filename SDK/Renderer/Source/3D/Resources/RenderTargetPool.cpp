/*
 * Hands out offscreen buffers from a shared pool and copies render buffers into textures.
 * AcquireBuffer reuses a pooled buffer of the wanted description unless it is private or attached
 * to the current render target, and otherwise adds a new one. Private buffers are held in
 * ms_mapPrivateBuffers until ReleasePrivateBuffer or Destroy lets them go. Resolve and
 * GetBufferAsTexture do their copies through two static helper targets, which CopyTarget creates
 * on first use.
 */
#include "Renderer/Source/3D/Resources/CRenderTarget.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/CTexture.h"

#include <algorithm>

namespace Renderer
{
// Next id for a new pool buffer, so that buffers alike in size and format still have different
// keys.
uint32_t CRenderTarget::ms_dwUniqueID = 0;
std::map<const Library::CResourceHolder*, CRenderTarget::BufferHandle> CRenderTarget::ms_mapPrivateBuffers;
std::vector<CRenderTarget::BufferHandle> CRenderTarget::ms_arrColorTextures;
std::vector<CRenderTarget::BufferHandle> CRenderTarget::ms_arrDepthTextures;
CRenderTarget* CRenderTarget::ms_pRenderTargetSrc = nullptr;
CRenderTarget* CRenderTarget::ms_pRenderTargetDst = nullptr;

namespace
{
using Library::C3DTypes;

CRenderer& TheRenderer()
{
    if (CRenderer::ms_pRenderer == nullptr)
        CRenderer::Instantiate();
    return *CRenderer::ms_pRenderer;
}

COffscreenBuffersManager& Pool()
{
    return Root::CDeletableBaseObjectSingleton<COffscreenBuffersManager>::ref();
}

bool IsPrivate(const CRenderTarget::BufferHandle& buffer)
{
    return CRenderTarget::ms_mapPrivateBuffers.count(buffer.GetHolder()) != 0;
}
}  // namespace

// Adjusts samples in place and returns the kind of buffer to use. Odd counts go up to the next
// even one before the device limit applies: 3 becomes 4, and 5 becomes 6 and then 4 where the
// limit is 4. Negative counts become 0, as do all counts without multisample support. A count left
// above 0 means a render buffer.
EOffscreenBufferType CRenderTarget::ResolveSampleLimitAndType(int& samples, C3DTypes::EBufferType type)
{
    const CRenderer::TCaps& caps = TheRenderer().m_Caps;
    if (samples % 2 != 0)
        ++samples;
    samples = samples < 0 ? 0 : std::min(samples, caps.m_nMaxRenderbufferSamples);
    if (!caps.Has(CRenderer::RcRBMultisample))
        samples = 0;
    else if (samples > 0)
        return ObtRenderBuffer;
    // Here samples is 0, and a texture is chosen where the device has a texture format for this
    // type.
    switch (type)
    {
    case C3DTypes::BColor:
        return caps.m_eTextureColorFormat != C3DTypes::PfUnknown ? ObtTexture : ObtRenderBuffer;
    case C3DTypes::BDepth:
        return caps.m_eTextureDepthFormat != C3DTypes::PfUnknown ? ObtTexture : ObtRenderBuffer;
    case C3DTypes::BStencil:
        return caps.m_setTextureStencilFormats.count(C3DTypes::PfStencil8) != 0 ? ObtTexture : ObtRenderBuffer;
    case C3DTypes::BDepthAndStencil:
        return caps.m_setTextureDepthFormats.count(C3DTypes::PfDepth24Stencil8) != 0 ? ObtTexture : ObtRenderBuffer;
    }
    return ObtRenderBuffer;
}

CRenderTarget::BufferHandle CRenderTarget::AcquireBuffer(EOffscreenBufferType kind, C3DTypes::EPixelFormat format,
                                                         int width, int height, int samples, bool makePrivate,
                                                         PAL::Graphics::IHostView* view)
{
    // Called for the corrected samples alone; kind stays as the caller chose it. Without the
    // correction, requests for 3 and 4 samples would not share a buffer.
    ResolveSampleLimitAndType(samples, C3DTypes::GetBufferType(format));
    const TOffscreenBufferKey wanted{0, kind, format, width, height, samples, view};
    if (view != nullptr)
        Pool().ClearViewBuffersUnlike(wanted);
    const CRenderTarget* current = TheRenderer().GetCurrentRenderTarget();
    // Being attached to some other target does not keep a buffer from being handed out again.
    // Whoever needs its contents past the next equal request must make it private or keep it
    // attached to the current target.
    BufferHandle found = Pool().FindFirst([&](const TOffscreenBufferKey& key, const BufferHandle& buffer) {
        return key.Describes(wanted) && !IsPrivate(buffer) && (current == nullptr || !current->IsBufferAttached(buffer));
    });
    if (found.GetHolder() == nullptr)
    {
        TOffscreenBufferKey key = wanted;
        key.m_nID = ms_dwUniqueID++;
        found = Pool().Add(new COffscreenBufferLoader(key), /*bLoad=*/true, /*bSync=*/true);
    }
    if (makePrivate)
        MakeBufferPrivate(found);
    found.Get();
    return found;
}

// Takes format and size from the other buffer's key, but not its view. Without sameSamples, a
// 4-sample colour render buffer leads to a single-sample buffer, a texture if the device has a
// colour texture format. An empty handle comes back for a buffer without a pool key.
CRenderTarget::BufferHandle CRenderTarget::AcquireBuffer(const BufferHandle& like, bool sameSamples, bool makePrivate)
{
    const TOffscreenBufferKey* key = KeyOf(like);
    if (key == nullptr)
        return BufferHandle();
    int samples = sameSamples ? key->m_nSamples : 0;
    const EOffscreenBufferType kind = ResolveSampleLimitAndType(samples, C3DTypes::GetBufferType(key->m_ePixelFormat));
    return AcquireBuffer(kind, key->m_ePixelFormat, key->m_nWidth, key->m_nHeight, samples, makePrivate, nullptr);
}

CRenderTarget::BufferHandle CRenderTarget::AcquireBuffer(C3DTypes::EBufferType type, int width, int height,
                                                         int samples, bool makePrivate)
{
    // The kind comes first, since textures and render buffers have separate formats in the caps.
    const EOffscreenBufferType kind = ResolveSampleLimitAndType(samples, type);
    const CRenderer::TCaps& caps = TheRenderer().m_Caps;
    const bool texture = kind == ObtTexture;
    C3DTypes::EPixelFormat format = C3DTypes::PfUnknown;
    if (type == C3DTypes::BColor)
        format = texture ? caps.m_eTextureColorFormat : caps.m_eRenderbufferColorFormat;
    else if (type == C3DTypes::BDepth || type == C3DTypes::BDepthAndStencil)
        format = texture ? caps.m_eTextureDepthFormat : caps.m_eRenderbufferDepthFormat;
    return AcquireBuffer(kind, format, width, height, samples, makePrivate, nullptr);
}

CRenderTarget::BufferHandle CRenderTarget::AcquireBuffer(C3DTypes::EPixelFormat format, int width, int height,
                                                         int samples, bool makePrivate)
{
    const EOffscreenBufferType kind = ResolveSampleLimitAndType(samples, C3DTypes::GetBufferType(format));
    return AcquireBuffer(kind, format, width, height, samples, makePrivate, nullptr);
}

Library::ResPtr<Library::CTexture> CRenderTarget::AcquireTexture(C3DTypes::EPixelFormat format, int width,
                                                                 int height, int samples, bool makePrivate)
{
    return Library::ResPtr<Library::CTexture>(
        AcquireBuffer(ObtTexture, format, width, height, samples, makePrivate, nullptr));
}

// False for an empty handle or a buffer already private. There is no count: a single
// ReleasePrivateBuffer ends the privacy however many callers asked for it.
bool CRenderTarget::MakeBufferPrivate(BufferHandle& buffer)
{
    if (buffer.GetHolder() == nullptr || IsPrivate(buffer))
        return false;
    ms_mapPrivateBuffers.emplace(buffer.GetHolder(), buffer);
    return true;
}

bool CRenderTarget::ReleasePrivateBuffer(BufferHandle& buffer)
{
    if (buffer.GetHolder() == nullptr || !IsPrivate(buffer))
        return false;
    // Erased before Reset, which empties the handle and with it the key to erase by. AcquireBuffer
    // may hand the buffer out again from here on.
    ms_mapPrivateBuffers.erase(buffer.GetHolder());
    buffer.Reset();
    return true;
}

bool CRenderTarget::HasAnyPrivateAttachment() const
{
    return std::any_of(m_arrHandles.begin(), m_arrHandles.end(),
                       [](const BufferHandle& held) { return held.GetHolder() != nullptr && IsPrivate(held); });
}

// Null for an empty handle or a loader of another type. The key lies inside the loader, so the
// pointer must not be used after the loader is gone.
const TOffscreenBufferKey* CRenderTarget::KeyOf(const BufferHandle& buffer)
{
    if (buffer.GetHolder() == nullptr)
        return nullptr;
    const auto* loader = dynamic_cast<const COffscreenBufferLoader*>(buffer.GetHolder()->GetLoader());
    return loader != nullptr ? &loader->m_Key : nullptr;
}

EOffscreenBufferType CRenderTarget::GetBufferType(const BufferHandle& buffer)
{
    const TOffscreenBufferKey* key = KeyOf(buffer);
    return key != nullptr ? key->m_eType : static_cast<EOffscreenBufferType>(0);
}

C3DTypes::EPixelFormat CRenderTarget::GetBufferPixelFormat(const BufferHandle& buffer)
{
    const TOffscreenBufferKey* key = KeyOf(buffer);
    return key != nullptr ? key->m_ePixelFormat : C3DTypes::PfUnknown;
}

int CRenderTarget::GetBufferSamples(const BufferHandle& buffer)
{
    const TOffscreenBufferKey* key = KeyOf(buffer);
    return key != nullptr ? key->m_nSamples : 0;
}

// Takes the pointer by reference so that the new target is stored in the static member and reused
// by later copies.
CRenderTarget& CRenderTarget::CopyTarget(CRenderTarget*& target)
{
    if (target == nullptr)
    {
        target = new CRenderTarget();
        target->Create();
    }
    return *target;
}

void CRenderTarget::Blit(CRenderTarget& to, unsigned mask, bool invalidate)
{
    ++ms_nBlitCounter;
    TheRenderer().BlitRenderTarget(this, &to, mask);
    // Invalidate concerns this target, the source, so it has to wait until the copy is issued.
    if (invalidate)
        Invalidate(mask);
}

CRenderTarget::BufferHandle CRenderTarget::Resolve(C3DTypes::EBufferType type, bool invalidate)
{
    BufferHandle colour = GetAttachedBuffer(C3DTypes::BColor);
    if (colour.Get() == nullptr)
        return BufferHandle();
    // A texture needs no copy: the attached buffer itself is returned. It is made private so that
    // AcquireBuffer does not hand it out while the caller uses it; ReleasePrivateBuffer ends that.
    if (GetBufferType(colour) == ObtTexture)
    {
        MakeBufferPrivate(colour);
        return colour;
    }
    BufferHandle resolved = AcquireBuffer(colour, /*sameSamples=*/false, /*makePrivate=*/true);
    CRenderTarget& destination = CopyTarget(ms_pRenderTargetDst);
    destination.AttachBuffer(resolved);
    Blit(destination, static_cast<unsigned>(type), invalidate);
    // The helper target is shared by later copies, so it must not keep this buffer attached.
    destination.DetachBuffer(type);
    return resolved;
}

bool CRenderTarget::Resolve(BufferHandle& colour, BufferHandle& depth, bool invalidate)
{
    BufferHandle colourBuffer = GetAttachedBuffer(C3DTypes::BColor);
    BufferHandle depthBuffer = GetAttachedBuffer(C3DTypes::BDepth);
    if (depthBuffer.GetHolder() == nullptr)
        depthBuffer = GetAttachedBuffer(C3DTypes::BDepthAndStencil);
    if (colourBuffer.Get() == nullptr || depthBuffer.Get() == nullptr)
        return false;
    if (GetBufferType(colourBuffer) == ObtTexture && GetBufferType(depthBuffer) == ObtTexture)
    {
        MakeBufferPrivate(colourBuffer);
        MakeBufferPrivate(depthBuffer);
        colour = colourBuffer;
        depth = depthBuffer;
        return true;
    }
    // A texture paired with a render buffer is not resolved; colour and depth are left as the
    // caller passed them.
    if (GetBufferType(colourBuffer) != GetBufferType(depthBuffer))
        return false;
    BufferHandle resolvedColour = AcquireBuffer(colourBuffer, false, true);
    BufferHandle resolvedDepth = AcquireBuffer(depthBuffer, false, true);
    CRenderTarget& destination = CopyTarget(ms_pRenderTargetDst);
    destination.AttachBuffer(resolvedColour);
    destination.AttachBuffer(resolvedDepth);
    Blit(destination, C3DTypes::BColor | C3DTypes::BDepth, invalidate);
    destination.DetachBuffer(C3DTypes::BColor);
    // Asks the buffer for its type, since depth may have come from a combined depth and stencil
    // buffer.
    destination.DetachBuffer(resolvedDepth->GetBufferType());
    colour = resolvedColour;
    depth = resolvedDepth;
    return true;
}

// A pooled texture is looked up by its key, without a copy; a render buffer is copied into a
// single-sample texture. An empty handle comes back for anything else.
Library::ResPtr<Library::CTexture> CRenderTarget::GetBufferAsTexture(const BufferHandle& buffer)
{
    const TOffscreenBufferKey* key = KeyOf(buffer);
    if (key == nullptr)
        return Library::ResPtr<Library::CTexture>();
    if (key->m_eType == ObtTexture)
        return Library::ResPtr<Library::CTexture>(Pool().Find(*key));
    if (key->m_eType != ObtRenderBuffer)
        return Library::ResPtr<Library::CTexture>();
    // Not private, so a later request for an equal texture may be given this one.
    BufferHandle texture = AcquireBuffer(ObtTexture, key->m_ePixelFormat, key->m_nWidth, key->m_nHeight, 0, false,
                                         nullptr);
    const C3DTypes::EBufferType type = C3DTypes::GetBufferType(key->m_ePixelFormat);
    CRenderTarget& source = CopyTarget(ms_pRenderTargetSrc);
    CRenderTarget& destination = CopyTarget(ms_pRenderTargetDst);
    source.AttachBuffer(buffer);
    destination.AttachBuffer(texture);
    source.Blit(destination, static_cast<unsigned>(type), false);
    source.DetachBuffer(type);
    destination.DetachBuffer(type);
    return Library::ResPtr<Library::CTexture>(texture);
}

void CRenderTarget::UpdateColorTexturesList(const BufferHandle& a, const BufferHandle& b)
{
    ms_arrColorTextures = {a};
    if (b.GetHolder() != nullptr)
        ms_arrColorTextures.push_back(b);
}

void CRenderTarget::UpdateDepthTexturesList(const BufferHandle& a, const BufferHandle& b)
{
    ms_arrDepthTextures = {a};
    if (b.GetHolder() != nullptr)
        ms_arrDepthTextures.push_back(b);
}

void CRenderTarget::ClearTexturesList()
{
    ms_arrColorTextures.clear();
    ms_arrDepthTextures.clear();
}

bool CRenderTarget::IsInTexturesList(const BufferHandle& buffer)
{
    // Keeps an empty handle from matching an empty entry, as the comparison is by holder.
    if (buffer.Get() == nullptr)
        return false;
    const auto same = [&buffer](const BufferHandle& listed) { return listed.GetHolder() == buffer.GetHolder(); };
    return std::any_of(ms_arrColorTextures.begin(), ms_arrColorTextures.end(), same) ||
           std::any_of(ms_arrDepthTextures.begin(), ms_arrDepthTextures.end(), same);
}

void CRenderTarget::Destroy()
{
    ClearTexturesList();
    ms_mapPrivateBuffers.clear();
    // The ids go on: the pool keeps its buffers, and a new one with an id of theirs would be one of them.
    delete ms_pRenderTargetSrc;
    // Nulled so that CopyTarget makes a new target if copying starts again.
    ms_pRenderTargetSrc = nullptr;
    delete ms_pRenderTargetDst;
    ms_pRenderTargetDst = nullptr;
}
}  // namespace Renderer
