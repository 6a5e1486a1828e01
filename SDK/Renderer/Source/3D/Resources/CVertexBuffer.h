#pragma once

#include "Renderer/Source/3D/Resources/CVertexStream.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace Renderer
{
// How a buffer's geometry is drawn.
struct CVertexBufferSettings
{
    Library::C3DTypes::EPrimitiveType m_ePrimitiveType = Library::C3DTypes::PtTriangles;
    bool m_bIndexed = true;
    int32_t m_nVertexCount = 0;
    float m_fLineWidth = 1.0f;
};

struct CVertexBufferBaseRenderData
{
    // Which record the data is: a fixed-layout buffer's four streams, or a flexible buffer's typed streams.
    enum ELayout : int32_t
    {
        RlFixed,
        RlFlexible
    };

    ELayout m_eLayout = RlFixed;
    const CVertexBufferSettings* m_pSettings = nullptr;
    CDrawingStateCacheState* m_pDrawingStateCache = nullptr;
};

struct CVertexBufferRenderData : CVertexBufferBaseRenderData
{
    const CVertexStreamRenderData* m_pVertices = nullptr;
    const CVertexStreamRenderData* m_pTexCoords = nullptr;
    const CVertexStreamRenderData* m_pColors = nullptr;
    const CVertexStreamRenderData* m_pIndices = nullptr;
};

// A resource that owns a list of vertex streams (in creation order) and carries their draw settings.
class CVertexBufferBase : public Library::CResource
{
    DECLARE_CLASS(Renderer::CVertexBufferBase)

public:
    CVertexBufferBase() = default;
    ~CVertexBufferBase() override;
    CVertexBufferBase(const CVertexBufferBase&) = delete;
    CVertexBufferBase& operator=(const CVertexBufferBase&) = delete;

    int32_t GetSize(EMemTarget target) const override;
    // Positions in m_vecStreams.
    void Invalidate(int position);
    void ReleaseFromServer(int position);
    virtual void DeleteStream(int position);
    virtual int DeleteEmptyStreams() { return DeleteStreams(true); }
    virtual int DeleteStreams(bool emptyOnly);
    bool HasValidData() const;
    int GetComponentUsageCount(StreamComponent::EUsage usage) const;
    int PositionOf(const CVertexStreamBase* stream) const;

    CVertexBufferSettings m_Settings;

protected:
    void DeleteStreamAt(int position);
    // The slot's stream, made from its type's pool when the slot is empty (true then), else invalidated when asked.
    template <class T> bool MakeOrInvalidate(CVertexStreamBase*& slot, bool dynamic, bool invalidate, int count)
    {
        if (slot != nullptr)
        {
            if (invalidate)
                Invalidate(PositionOf(slot));
            return false;
        }
        slot = CVertexStream<T>::Create(count, dynamic ? SaDynamic : SaStatic);
        m_vecStreams.push_back(slot);
        return true;
    }

    std::vector<CVertexStreamBase*> m_vecStreams;
};

// The fixed-layout buffer: separate streams of positions, texture coordinates, packed colours and 16-bit
// indices, made on first request. Masks select streams: 1 positions, 2 texture coordinates, 4 colours, 8 indices.
//
//   Renderer::CVertexBuffer* buffer = Renderer::CVertexBuffer::Create();
//   Library::Point3* points = buffer->GetVerticesStreamSafe(false, false, 0)->Lock(0, 4, 4);
//   ...
//   buffer->GetVerticesStreamSafe(false, false, 0)->Unlock(Renderer::UcUpload, false, "quad");
//   buffer->Destroy();
class CVertexBuffer final : public CVertexBufferBase
{
    DECLARE_CLASS(Renderer::CVertexBuffer)

public:
    enum EStreamMask : uint32_t
    {
        SmVertices = 1,
        SmTexCoords = 2,
        SmColors = 4,
        SmIndices = 8
    };

    CVertexBuffer();
    ~CVertexBuffer() override;

    static CVertexBuffer* Create() { return Library::CFreeLists<CVertexBuffer>::Shared().NewInstance(); }
    void Destroy() { Library::CFreeLists<CVertexBuffer>::Shared().FreeInstance(this); }

    CVertexStream<Library::Point3>* GetVerticesStreamSafe(bool dynamic, bool invalidate, int count);
    CVertexStream<Library::Point2>* GetTexCoordsStreamSafe(bool dynamic, bool invalidate, int count);
    CVertexStream<uint32_t>* GetColorsStreamSafe(bool dynamic, bool invalidate, int count);
    CVertexStream<uint16_t>* GetIndicesStreamSafe(bool dynamic, bool invalidate, int count);
    CVertexBufferRenderData* GetRenderData() { return &m_RenderData; }
    // The position stream, or null while none was made.
    CVertexStream<Library::Point3>* GetVerticesStream() const
    {
        return static_cast<CVertexStream<Library::Point3>*>(m_vecSlots[0]);
    }

    void UnlockArrays(UnlockCommand command, uint32_t mask);
    // Uploads the whole valid range of the selected streams again.
    void Commit(uint32_t mask, UnlockCommand command, const char* label);
    bool CommitChanged(uint32_t mask, UnlockCommand command, const char* label);
    uint32_t Discard(uint32_t mask);
    bool IsDiscarded(uint32_t mask) const;
    uint32_t GetStreamsSize(EMemTarget target, uint32_t mask) const;
    void InvalidateAll();
    void ReleaseAllFromServer();
    void CopyStreamsFrom(const CVertexBuffer& source);
    void DeleteStream(int position) override;
    bool Optimize() { return true; }

private:
    template <class T> CVertexStream<T>* Slot(int slot, bool dynamic, bool invalidate, int count);
    void UpdateRenderData();
    template <class F> void ForSelected(uint32_t mask, F&& visit) const;

    std::array<CVertexStreamBase*, 4> m_vecSlots = {};
    CVertexBufferRenderData m_RenderData;
};

// How many vertices are referenced how often: reference count -> number of vertices.
void GetVertexUsageHistogram(std::map<uint16_t, int32_t>& histogram, const std::vector<Library::Point3>& positions,
                             const std::vector<uint16_t>& indices);
}  // namespace Renderer
