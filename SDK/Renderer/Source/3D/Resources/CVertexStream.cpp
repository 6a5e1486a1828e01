/*
 * Keeps the server copy of a vertex or index stream in step with the data written to it. The valid
 * range tells which elements hold data, the changed range which of them still have to be sent; a
 * completed upload clears the latter. Upload reads from the full local array and can refill new
 * storage from it, while UploadDirect receives just the changed elements and has to carry older
 * ones over on the server when storage grows. Storage is a block of the shared mega buffers or a
 * buffer of the stream's own, and the render data is pointed at the one in use.
 */
#include "Renderer/Source/3D/Resources/CVertexStream.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Renderer
{
// Both start non-zero, so sharing is the default; UsesMega reads the setting anew at each upload.
uint32_t CVertexStreamBase::ms_dwMegaVertexBufferSize = 131072;
uint32_t CVertexStreamBase::ms_dwMegaIndexBufferSize = 131072;

CVertexStreamBase::CVertexStreamBase(EStreamAllocation allocation, std::vector<StreamComponent> components,
                                     uint32_t stride)
    : m_eAllocation(allocation), m_vecComponents(std::move(components))
{
    // Points at the member rather than at the buffer, so replacing m_pOwnBuffer later needs no
    // update here.
    m_RenderData.m_ppState = &m_pOwnBuffer;
    m_RenderData.m_dwStride = stride;
    m_RenderData.m_pComponents = &m_vecComponents;
}

CVertexStreamBase::~CVertexStreamBase()
{
    ReleaseFromServer();
}

// No padding is added, so the element type's fields must follow each other in the same order and
// just as closely. Sizes 12 and 4 give offsets 0 and 12 and return 16.
uint32_t CVertexStreamBase::BuildComponents(std::vector<StreamComponent>& components)
{
    uint32_t offset = 0;
    for (StreamComponent& component : components)
    {
        component.m_dwOffset = offset;
        offset += Library::C3DTypes::GetDataTypeSize(component.m_eType);
    }
    return offset;
}

// The first match wins, and null means no component has the usage. The pointer leads into the
// stream's own list, so it must not outlive the stream.
const StreamComponent* CVertexStreamBase::GetComponent(StreamComponent::EUsage usage) const
{
    for (const StreamComponent& component : m_vecComponents)
        if (component.m_eUsage == usage)
            return &component;
    return nullptr;
}

void CVertexStreamBase::SetNormalized(StreamComponent::EUsage usage, bool normalized)
{
    for (StreamComponent& component : m_vecComponents)
        if (component.m_eUsage == usage)
            component.m_bNormalized = normalized;
}

int CVertexStreamBase::GetComponentUsageCount(StreamComponent::EUsage usage) const
{
    return static_cast<int>(std::count_if(m_vecComponents.begin(), m_vecComponents.end(),
                                          [usage](const StreamComponent& c) { return c.m_eUsage == usage; }));
}

// The first component alone decides, and with it which mega buffers and which size setting apply.
bool CVertexStreamBase::IsIndexStream() const
{
    return !m_vecComponents.empty() && m_vecComponents.front().m_eUsage == StreamComponent::UsIndex;
}

void CVertexStreamBase::Invalidate()
{
    m_ValidRange.Reset();
    m_ChangedRange.Reset();
}

void CVertexStreamBase::ReleaseFromServer()
{
    if (m_Block.HasBlock())
        Mega().Free(m_Block);
    else if (m_pOwnBuffer != nullptr && CRenderer::ms_pRenderer != nullptr)
        CRenderer::ms_pRenderer->DeleteVertexBuffer(&m_pOwnBuffer);
    // A freed block's state must not be bound again, so the render data returns to the own-buffer
    // member.
    m_RenderData.m_ppState = &m_pOwnBuffer;
    m_ValidRange.Reset();
    m_ChangedRange.Reset();
    m_bUploaded = false;
}

uint32_t CVertexStreamBase::ServerBytes() const
{
    if (m_Block.HasBlock())
        return m_Block.m_dwSize;
    return m_pOwnBuffer != nullptr ? static_cast<uint32_t>(m_pOwnBuffer->m_nSize) : 0;
}

void CVertexStreamBase::WriteServer(uint32_t offset, const uint8_t* data, uint32_t bytes)
{
    // An unset range starts at -1, which makes its byte offset meaningless; its count of 0 ends
    // the call here before the offset is used.
    if (bytes == 0)
        return;
    if (m_Block.HasBlock())
        Mega().Update(m_Block, offset, data, bytes);
    else
        CRenderer::Current().UpdateVertexBuffer(OwnState(), static_cast<int>(offset), data, static_cast<int>(bytes));
}

// data is the start of the local array, count its length in elements and size the bytes of one
// element. Returns true only when outgrown storage was replaced.
bool CVertexStreamBase::Upload(UnlockCommand command, const uint8_t* data, int32_t count, int32_t size, bool dynamic,
                               const char* label)
{
    const uint32_t stride = static_cast<uint32_t>(size);
    m_RenderData.m_dwOffset = static_cast<uint32_t>(m_ValidRange.m_nFirst) * stride;
    m_RenderData.m_pClientData = data;
    m_RenderData.m_nCount = m_ValidRange.Count();
    const bool buffers = CRenderer::Current().m_Caps.Has(CRenderer::RcVertexBuffer);
    if (!buffers || (command != UcAllocate && command != UcUpload && command != UcUploadDiscard))
    {
        // UcNoUpload keeps the changed range, so later locks add to it until a command sends it.
        if (command != UcNoUpload)
            m_ChangedRange.Reset();
        return false;
    }
    const uint32_t changedOffset = static_cast<uint32_t>(m_ChangedRange.m_nFirst) * stride;
    const uint32_t changedBytes = static_cast<uint32_t>(m_ChangedRange.Count()) * stride;
    const uint8_t* changed = data + changedOffset;
    // Sized for the whole local array, not just the changed part, so later changes within it fit
    // without new storage.
    const uint32_t total = static_cast<uint32_t>(count) * stride;
    bool moved = false;
    if (UsesMega() && !m_Block.HasBlock())
    {
        m_Block = Mega().Alloc(total);
        m_RenderData.m_ppState = Mega().GetServerState(m_Block);
        if (command != UcAllocate)
            Mega().Update(m_Block, changedOffset, changed, changedBytes);
    }
    else if (!UsesMega() && m_pOwnBuffer == nullptr)
    {
        if (command == UcUploadDiscard)
        {
            CRenderer::Current().CreateVertexBuffer(&OwnState(), static_cast<int>(total), IsIndexStream(), VbuStatic, nullptr,
                                          0, label);
            WriteServer(changedOffset, changed, changedBytes);
        }
        else
        {
            CRenderer::Current().CreateVertexBuffer(&OwnState(), static_cast<int>(total), IsIndexStream(),
                                          dynamic ? VbuDynamic : VbuStatic, nullptr, 0, label);
            if (command == UcUpload)
                WriteServer(changedOffset, changed, changedBytes);
        }
    }
    else if (m_eAllocation == SaDynamic && static_cast<int64_t>(ServerBytes() / stride) < count)
    {
        // Outgrown: new storage of the whole local size, the valid range written again.
        if (m_Block.HasBlock())
        {
            Mega().Free(m_Block);
            m_Block = Mega().Alloc(total);
            m_RenderData.m_ppState = Mega().GetServerState(m_Block);
        }
        else
        {
            CRenderer::Current().DeleteVertexBuffer(&OwnState());
            CRenderer::Current().CreateVertexBuffer(&OwnState(), static_cast<int>(total), IsIndexStream(), VbuStatic, nullptr,
                                          0, label);
        }
        // The new storage is empty, so sending the changed part alone would lose the rest. With
        // stride 12, 384 bytes hold 32 elements; a count of 40 leads here and allocates 480.
        WriteServer(m_RenderData.m_dwOffset, data + m_RenderData.m_dwOffset,
                    static_cast<uint32_t>(m_ValidRange.Count()) * stride);
        moved = true;
    }
    else
    {
        // A static stream's storage never grows: what lies beyond it is not written.
        const uint32_t room = ServerBytes() > changedOffset ? ServerBytes() - changedOffset : 0;
        // With 1200 bytes of storage and 240 changed bytes at offset 1080, 120 are written. Room
        // is 0 for a start past the end, which keeps the unsigned difference from wrapping.
        WriteServer(changedOffset, changed, std::min(changedBytes, room));
    }
    // The shared buffer is addressed from its own start, so the block's address, known only after
    // allocation, is added.
    if (m_Block.HasBlock())
        m_RenderData.m_dwOffset = static_cast<uint32_t>(m_ValidRange.m_nFirst) * stride + m_Block.m_dwAddress;
    // Comes after the last read of data, which lies in the local array being released.
    if (command == UcUploadDiscard)
        DiscardData();
    m_bUploaded = true;
    m_ChangedRange.Reset();
    return moved;
}

// Unlike in Upload, data points at the first changed element, not at element 0, so changedOffset
// applies to the destination only.
bool CVertexStreamBase::UploadDirect(const uint8_t* data, int32_t size, const char* label)
{
    const uint32_t stride = static_cast<uint32_t>(size);
    CRenderer& renderer = CRenderer::Current();
    // A dynamic stream also needs buffer copies, because without local data its older elements can
    // only be moved on the server when it grows.
    if (!renderer.m_Caps.Has(CRenderer::RcVertexBuffer) ||
        (m_eAllocation == SaDynamic && !renderer.m_Caps.Has(CRenderer::RcCopyVertexBuffer)))
    {
        MORVA_LOG(Error) << "local data required";
        m_RenderData.m_nCount = 0;
        m_ChangedRange.Reset();
        return false;
    }
    const uint32_t changedOffset = static_cast<uint32_t>(m_ChangedRange.m_nFirst) * stride;
    const uint32_t changedBytes = static_cast<uint32_t>(m_ChangedRange.Count()) * stride;
    const uint32_t required = static_cast<uint32_t>(m_ValidRange.m_nLast + 1) * stride;
    // Rounded up to whole elements: stride 12 and last index 100 require 1212 bytes, growth 0.25
    // makes 1515, rounded to 1524 or 127 elements. A reserve of 200 elements would win with 2400.
    const uint32_t grown = std::max(
        (static_cast<uint32_t>(static_cast<float>(required) * (1.0f + m_fGrowth)) + stride - 1) / stride * stride,
        static_cast<uint32_t>(m_nReserve) * stride);
    bool moved = false;
    const bool hasStorage = UsesMega() ? m_Block.HasBlock() : m_pOwnBuffer != nullptr;
    if (!hasStorage)
    {
        // The server now holds the only copy, so the client pointer is cleared and GetSizeSafe
        // answers from the render data's count.
        m_bDiscarded = true;
        m_RenderData.m_pClientData = nullptr;
        m_RenderData.m_nCount = m_ValidRange.Count();
        m_RenderData.m_dwOffset = static_cast<uint32_t>(m_ValidRange.m_nFirst) * stride;
        const uint32_t bytes = m_eAllocation == SaStatic ? required : grown;
        if (UsesMega())
        {
            m_Block = Mega().Alloc(bytes);
            Mega().Update(m_Block, changedOffset, data, changedBytes);
            m_RenderData.m_ppState = Mega().GetServerState(m_Block);
            m_RenderData.m_dwOffset += m_Block.m_dwAddress;
        }
        else
        {
            renderer.CreateVertexBuffer(&OwnState(), static_cast<int>(bytes), IsIndexStream(), VbuStatic, nullptr, 0,
                                        label);
            WriteServer(changedOffset, data, changedBytes);
        }
    }
    else if (ServerBytes() < required)
    {
        // A static stream's first call fixes its extent. Reaching past it throws before anything
        // is written, with the changed range still pending.
        if (m_eAllocation == SaStatic)
            throw std::runtime_error("Static vertex buffer can not be resized");
        if (m_Block.HasBlock())
        {
            // Only the changed elements are written afterwards, so the older ones depend on Resize
            // to carry them over.
            Mega().Resize(m_Block, grown);
            m_RenderData.m_ppState = Mega().GetServerState(m_Block);
            m_RenderData.m_dwOffset = static_cast<uint32_t>(m_ValidRange.m_nFirst) * stride + m_Block.m_dwAddress;
            Mega().Update(m_Block, changedOffset, data, changedBytes);
        }
        else
        {
            // Both buffers have to exist during the copy, hence the temporary. ServerBytes reads
            // the old buffer, so the member is replaced only after the copy and the deletion.
            CVertexBufferState* larger = nullptr;
            renderer.CreateVertexBuffer(&larger, static_cast<int>(grown), IsIndexStream(), VbuStatic, nullptr, 0,
                                        label);
            renderer.CopyVertexBuffer(OwnState(), 0, larger, 0, static_cast<int>(std::min(ServerBytes(), grown)));
            renderer.DeleteVertexBuffer(&OwnState());
            OwnState() = larger;
            WriteServer(changedOffset, data, changedBytes);
        }
        m_RenderData.m_nCount = m_ValidRange.Count();
        moved = true;
    }
    else
    {
        WriteServer(changedOffset, data, changedBytes);
        m_RenderData.m_nCount = m_ValidRange.Count();
    }
    m_ChangedRange.Reset();
    return moved;
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CVertexStreamBase, Renderer::CRendererResource)
REGISTER_STATIC_MEMBER(ms_dwMegaVertexBufferSize, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_dwMegaIndexBufferSize, Root::MfExternal)
END_REGISTER_CLASS()
