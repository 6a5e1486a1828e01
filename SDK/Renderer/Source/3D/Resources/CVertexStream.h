#pragma once

#include "Renderer/Source/3D/Resources/CMegaVertexBuffers.h"
#include "Renderer/Source/3D/Resources/Types/CRendererResource.h"
#include "Renderer/Source/3D/Resources/Types/VertexStreamRenderData.h"

#include "Library/Source/Memory/CFreeLists.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Renderer
{
enum EStreamAllocation : int32_t
{
    SaStatic,   // the local data has the size given at lock time; the server storage never grows
    SaDynamic,  // the local data grows on demand (32 elements, then by 1.25); the server storage follows
};

// What an unlock does with the range changed since the last upload.
enum UnlockCommand : int32_t
{
    UcNoUpload,       // nothing sent; the range stays pending
    UcAllocate,       // server storage made if there is none (nothing uploaded then), else the range uploaded
    UcUpload,         // the range uploaded, storage made first when there is none
    UcUploadDiscard,  // as UcUpload, then the local data released
    UcClientMemory,   // nothing sent, the range dropped; drawn from the server copy or the local data
};

// A range of element indices; unset is (-1, -1).
struct TElementRange
{
    int32_t m_nFirst = -1;
    int32_t m_nLast = -1;
    bool m_bSet = false;

    void Add(int32_t first, int32_t last)
    {
        m_nFirst = m_bSet ? std::min(m_nFirst, first) : first;
        m_nLast = m_bSet ? std::max(m_nLast, last) : last;
        m_bSet = true;
    }
    void Add(const TElementRange& other)
    {
        if (other.m_bSet)
            Add(other.m_nFirst, other.m_nLast);
    }
    void Reset() { *this = TElementRange(); }
    int32_t Count() const { return m_bSet ? m_nLast - m_nFirst + 1 : 0; }
};

// An array of elements of one type with a local copy, written through lock and unlock, and a server copy that the
// unlock commands fill: a block of the shared mega buffers while their size setting is non-zero, else a GPU
// buffer of its own. Its render data is what the GL side binds.
class CVertexStreamBase : public CRendererResource
{
    DECLARE_CLASS(Renderer::CVertexStreamBase)

public:
    CVertexStreamBase(EStreamAllocation allocation, std::vector<StreamComponent> components, uint32_t stride);
    ~CVertexStreamBase() override;
    CVertexStreamBase(const CVertexStreamBase&) = delete;
    CVertexStreamBase& operator=(const CVertexStreamBase&) = delete;

    // Offsets one after the other by the data types' sizes; returns the element size.
    static uint32_t BuildComponents(std::vector<StreamComponent>& components);
    const StreamComponent* GetComponent(StreamComponent::EUsage usage) const;
    int GetComponentUsageCount(StreamComponent::EUsage usage) const;
    bool IsIndexStream() const;

    const CVertexStreamRenderData& GetRenderData() const { return m_RenderData; }
    const TElementRange& GetValidRange() const { return m_ValidRange; }
    const TElementRange& GetChangedRange() const { return m_ChangedRange; }
    bool IsUploaded() const { return m_bUploaded; }
    bool IsDiscarded() const { return m_bDiscarded; }
    bool IsLocked() const { return m_bLocked; }
    const TVBBlock& GetBlock() const { return m_Block; }
    // Resets the valid and changed ranges, keeping the data.
    void Invalidate();
    // Gives the server storage back; the stream is then drawn from its local data until the next upload.
    void ReleaseFromServer();
    // The element count a growable stream's first lock makes room for.
    void SetInitialCount(int32_t count) { m_nInitialCount = count; }
    // The share of room a growable stream reserves beyond what a lock asks for (0.25 unless set).
    void SetGrowth(float growth) { m_fGrowth = growth; }
    // Room for at least count elements at the stream's next growth: a caller about to append many batches has it grow
    // (and its server copy move) once instead of at every batch.
    void Reserve(int32_t count) { m_nReserve = std::max(m_nReserve, count); }
    // Whether integer data of the usage reaches the shaders scaled to 0..1 (true unless set) or as it is.
    void SetNormalized(StreamComponent::EUsage usage, bool normalized);

    virtual uint32_t GetElementCount() const = 0;
    virtual uint32_t GetSizeSafe() const = 0;
    virtual uint32_t DiscardData() = 0;
    // Gives the object back to its type's pool.
    virtual void Destroy() = 0;

    // Non-zero: vertex (index) streams share the mega buffers, whose segments the vertex size sets; zero: each
    // stream has a buffer of its own.
    static uint32_t ms_dwMegaVertexBufferSize;
    static uint32_t ms_dwMegaIndexBufferSize;

protected:
    // The upload of the changed range of the local data (count elements of size bytes).
    bool Upload(UnlockCommand command, const uint8_t* data, int32_t count, int32_t size, bool dynamic,
                const char* label);
    // The upload of caller data that is not kept locally.
    bool UploadDirect(const uint8_t* data, int32_t size, const char* label);
    CMegaVertexBuffers& Mega() const { return IsIndexStream() ? MegaIndices : MegaVertices; }
    bool UsesMega() const { return (IsIndexStream() ? ms_dwMegaIndexBufferSize : ms_dwMegaVertexBufferSize) != 0; }
    uint32_t ServerBytes() const;
    void WriteServer(uint32_t offset, const uint8_t* data, uint32_t bytes);
    CVertexBufferState*& OwnState() { return m_pOwnBuffer; }

    EStreamAllocation m_eAllocation;
    // The stream's own server buffer, when it has one instead of a block.
    CVertexBufferState* m_pOwnBuffer = nullptr;
    std::vector<StreamComponent> m_vecComponents;
    CVertexStreamRenderData m_RenderData;
    TVBBlock m_Block;
    bool m_bLocked = false;
    bool m_bDiscarded = false;
    bool m_bUploaded = false;
    float m_fGrowth = 0.25f;
    int32_t m_nInitialCount = 32;
    int32_t m_nReserve = 0;
    TElementRange m_ValidRange;
    TElementRange m_ChangedRange;
};

template <class T> std::vector<StreamComponent> StreamComponentsOf();

// The typed stream of elements T (positions, texture coordinates, colours, indices or interleaved records).
template <class T> class CVertexStream final : public CVertexStreamBase
{
public:
    CVertexStream(int32_t count, EStreamAllocation allocation, std::vector<StreamComponent> components)
        : CVertexStreamBase(allocation, std::move(components), sizeof(T)),
          m_vecData(count > 0 ? static_cast<size_t>(count) : 0, T{})
    {
    }

    // The address of element first; size is the count a static stream is resized to (0 or less: unchanged).
    T* Lock(int32_t first, int32_t count, int32_t size);
    // True only when existing storage had to be replaced by a larger one.
    bool Unlock(UnlockCommand command, bool dynamic, const char* label);
    std::vector<T>& LockArray()
    {
        m_bLocked = true;
        return m_vecData;
    }
    bool UnlockArray(UnlockCommand command, int32_t count = -1)
    {
        if (count < 0)
            count = static_cast<int32_t>(m_vecData.size());
        if (count > 0)
            m_LockRange.Add(0, count - 1);
        return Unlock(command, false, nullptr);
    }
    // Marks the range and sends the caller's data to the server copy without keeping it locally.
    bool CopyAndDiscard(const T* data, int32_t first, int32_t count, const char* label);
    const std::vector<T>& GetData() const { return m_vecData; }

    int32_t GetSize(Library::CResource::EMemTarget target) const override;
    uint32_t GetElementCount() const override { return static_cast<uint32_t>(m_vecData.size()); }
    uint32_t GetSizeSafe() const override
    {
        return m_bDiscarded ? static_cast<uint32_t>(m_RenderData.m_nCount) : GetElementCount();
    }
    uint32_t DiscardData() override;
    void Destroy() override { Library::CFreeLists<CVertexStream>::Shared().FreeInstance(this); }

    static CVertexStream* Create(int32_t count, EStreamAllocation allocation)
    {
        std::vector<StreamComponent> components = StreamComponentsOf<T>();
        BuildComponents(components);
        return Library::CFreeLists<CVertexStream>::Shared().NewInstance(count, allocation, std::move(components));
    }

private:
    std::vector<T> m_vecData;
    TElementRange m_LockRange;
};
}  // namespace Renderer

#include "Renderer/Source/3D/Resources/Internal/VertexStreamImpl.h"
