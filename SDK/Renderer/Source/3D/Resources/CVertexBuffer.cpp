/*
 * Manages a list of vertex streams held by raw pointers and lays four fixed slots over it. A slot
 * getter makes its stream on first request, appends it to the list and refreshes the render data,
 * which points into the streams. Since a stream is then known to the list, a slot and the render
 * data, removal during the buffer's life goes through the virtual DeleteStream, which updates all
 * three. Operations that take a mask share one visitor over the slots, and the slot number tells
 * them the element type.
 */
#include "Renderer/Source/3D/Resources/CVertexBuffer.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <cstring>

namespace Renderer
{
// Uses the non-virtual DeleteStreamAt, because a virtual call made here could no longer reach a
// derived class.
CVertexBufferBase::~CVertexBufferBase()
{
    while (!m_vecStreams.empty())
        DeleteStreamAt(static_cast<int>(m_vecStreams.size()) - 1);
}

int32_t CVertexBufferBase::GetSize(EMemTarget target) const
{
    int32_t total = 0;
    for (const CVertexStreamBase* stream : m_vecStreams)
        total += stream->GetSize(target);
    return total;
}

void CVertexBufferBase::Invalidate(int position)
{
    m_vecStreams[static_cast<size_t>(position)]->Invalidate();
}

void CVertexBufferBase::ReleaseFromServer(int position)
{
    m_vecStreams[static_cast<size_t>(position)]->ReleaseFromServer();
}

// The stream leaves the list before Destroy hands it back to its pool, so the list never holds a
// freed stream. The position must lie in the list; PositionOf's -1 is not accepted.
void CVertexBufferBase::DeleteStreamAt(int position)
{
    CVertexStreamBase* stream = m_vecStreams[static_cast<size_t>(position)];
    stream->ReleaseFromServer();
    m_vecStreams.erase(m_vecStreams.begin() + position);
    stream->Destroy();
}

void CVertexBufferBase::DeleteStream(int position)
{
    DeleteStreamAt(position);
}

int CVertexBufferBase::DeleteStreams(bool emptyOnly)
{
    int deleted = 0;
    // Runs from the back because a deletion shifts the later streams down: going forward, deleting
    // 1 of 0, 1, 2 would skip the old 2.
    for (int position = static_cast<int>(m_vecStreams.size()) - 1; position >= 0; --position)
    {
        // Empty means without a valid range, so an invalidated stream counts as empty even though
        // it keeps its data.
        if (emptyOnly && m_vecStreams[static_cast<size_t>(position)]->GetValidRange().m_bSet)
            continue;
        // The virtual call lets CVertexBuffer clear the matching slot as well.
        DeleteStream(position);
        ++deleted;
    }
    return deleted;
}

bool CVertexBufferBase::HasValidData() const
{
    return std::any_of(m_vecStreams.begin(), m_vecStreams.end(),
                       [](const CVertexStreamBase* stream) { return stream->GetValidRange().m_bSet; });
}

int CVertexBufferBase::GetComponentUsageCount(StreamComponent::EUsage usage) const
{
    int total = 0;
    for (const CVertexStreamBase* stream : m_vecStreams)
        total += stream->GetComponentUsageCount(usage);
    return total;
}

int CVertexBufferBase::PositionOf(const CVertexStreamBase* stream) const
{
    const auto found = std::find(m_vecStreams.begin(), m_vecStreams.end(), stream);
    return found == m_vecStreams.end() ? -1 : static_cast<int>(found - m_vecStreams.begin());
}

CVertexBuffer::CVertexBuffer()
{
    m_RenderData.m_pSettings = &m_Settings;
}

CVertexBuffer::~CVertexBuffer()
{
    // The cache can only be given back through a live renderer. The streams are deleted afterwards
    // by the base destructor; the slots merely alias them.
    if (m_RenderData.m_pDrawingStateCache != nullptr && CRenderer::ms_pRenderer != nullptr)
        CRenderer::ms_pRenderer->DeleteDrawingStateCache(&m_RenderData.m_pDrawingStateCache);
    m_vecSlots = {};
}

// T must be the type that WithType assigns to the slot. When the stream already exists, dynamic
// and count have no effect, and its render data keeps its address, so no refresh is needed.
template <class T> CVertexStream<T>* CVertexBuffer::Slot(int slot, bool dynamic, bool invalidate, int count)
{
    CVertexStreamBase*& stream = m_vecSlots[static_cast<size_t>(slot)];
    if (MakeOrInvalidate<T>(stream, dynamic, invalidate, count))
        UpdateRenderData();
    return static_cast<CVertexStream<T>*>(stream);
}

CVertexStream<Library::Point3>* CVertexBuffer::GetVerticesStreamSafe(bool dynamic, bool invalidate, int count)
{
    return Slot<Library::Point3>(0, dynamic, invalidate, count);
}

CVertexStream<Library::Point2>* CVertexBuffer::GetTexCoordsStreamSafe(bool dynamic, bool invalidate, int count)
{
    return Slot<Library::Point2>(1, dynamic, invalidate, count);
}

CVertexStream<uint32_t>* CVertexBuffer::GetColorsStreamSafe(bool dynamic, bool invalidate, int count)
{
    return Slot<uint32_t>(2, dynamic, invalidate, count);
}

CVertexStream<uint16_t>* CVertexBuffer::GetIndicesStreamSafe(bool dynamic, bool invalidate, int count)
{
    return Slot<uint16_t>(3, dynamic, invalidate, count);
}

// Stores addresses, not copies, so an upload that changes a stream's offset or count shows here at
// once. Needed again whenever a slot is filled or cleared.
void CVertexBuffer::UpdateRenderData()
{
    const auto data = [this](int slot) {
        return m_vecSlots[static_cast<size_t>(slot)] != nullptr ? &m_vecSlots[static_cast<size_t>(slot)]->GetRenderData()
                                                                 : nullptr;
    };
    m_RenderData.m_pVertices = data(0);
    m_RenderData.m_pTexCoords = data(1);
    m_RenderData.m_pColors = data(2);
    m_RenderData.m_pIndices = data(3);
}

// Bit n selects slot n: mask 5 (binary 101) visits positions and colours. Empty slots are skipped,
// so visitors never receive null.
template <class F> void CVertexBuffer::ForSelected(uint32_t mask, F&& visit) const
{
    for (size_t slot = 0; slot < m_vecSlots.size(); ++slot)
        if ((mask & (1u << slot)) != 0 && m_vecSlots[slot] != nullptr)
            visit(slot, m_vecSlots[slot]);
}

namespace
{
// The typed stream behind a slot: positions, texture coordinates, colours, indices.
template <class F> void WithType(size_t slot, CVertexStreamBase* stream, F&& visit)
{
    // The casts are unchecked, so these cases must agree with the slot numbers in the four
    // getters.
    switch (slot)
    {
    case 0:
        visit(*static_cast<CVertexStream<Library::Point3>*>(stream));
        break;
    case 1:
        visit(*static_cast<CVertexStream<Library::Point2>*>(stream));
        break;
    case 2:
        visit(*static_cast<CVertexStream<uint32_t>*>(stream));
        break;
    default:
        visit(*static_cast<CVertexStream<uint16_t>*>(stream));
        break;
    }
}
}  // namespace

void CVertexBuffer::UnlockArrays(UnlockCommand command, uint32_t mask)
{
    ForSelected(mask, [command](size_t slot, CVertexStreamBase* stream) {
        WithType(slot, stream, [command](auto& typed) {
            // Unlocked streams are left alone, so the mask may name more streams than were locked.
            // Passing the element count marks the whole array.
            if (typed.IsLocked())
                typed.UnlockArray(command, static_cast<int32_t>(typed.GetElementCount()));
        });
    });
}

void CVertexBuffer::Commit(uint32_t mask, UnlockCommand command, const char* label)
{
    ForSelected(mask, [command, label](size_t slot, CVertexStreamBase* stream) {
        WithType(slot, stream, [command, label](auto& typed) {
            const TElementRange valid = typed.GetValidRange();
            // Nothing is written through the pointer: the lock and unlock just put the valid range
            // through the command again. Size 0 keeps the element count.
            if (!valid.m_bSet || typed.Lock(valid.m_nFirst, valid.Count(), 0) == nullptr)
                return;
            typed.Unlock(command, false, label);
        });
    });
}

// True when at least one stream's storage was replaced by a larger one. Unlock stands left of the
// || so that it still runs for the streams after one that moved.
bool CVertexBuffer::CommitChanged(uint32_t mask, UnlockCommand command, const char* label)
{
    bool moved = false;
    ForSelected(mask, [command, label, &moved](size_t slot, CVertexStreamBase* stream) {
        WithType(slot, stream, [command, label, &moved](auto& typed) {
            const TElementRange changed = typed.GetChangedRange();
            if (changed.m_bSet && typed.Lock(changed.m_nFirst, changed.Count(), 0) != nullptr)
                moved = typed.Unlock(command, false, label) || moved;
        });
    });
    return moved;
}

uint32_t CVertexBuffer::Discard(uint32_t mask)
{
    uint32_t released = 0;
    ForSelected(mask, [&released](size_t, CVertexStreamBase* stream) { released += stream->DiscardData(); });
    return released;
}

bool CVertexBuffer::IsDiscarded(uint32_t mask) const
{
    // Starting from true, a selection without streams counts as discarded.
    bool discarded = true;
    ForSelected(mask, [&discarded](size_t, CVertexStreamBase* stream) { discarded = discarded && stream->IsDiscarded(); });
    return discarded;
}

uint32_t CVertexBuffer::GetStreamsSize(EMemTarget target, uint32_t mask) const
{
    uint32_t total = 0;
    ForSelected(mask, [&total, target](size_t, CVertexStreamBase* stream) {
        total += static_cast<uint32_t>(stream->GetSize(target));
    });
    return total;
}

void CVertexBuffer::InvalidateAll()
{
    ForSelected(0xF, [](size_t, CVertexStreamBase* stream) { stream->Invalidate(); });
}

void CVertexBuffer::ReleaseAllFromServer()
{
    ForSelected(0xF, [](size_t, CVertexStreamBase* stream) { stream->ReleaseFromServer(); });
}

void CVertexBuffer::DeleteStream(int position)
{
    CVertexStreamBase* stream = m_vecStreams[static_cast<size_t>(position)];
    // Slots are cleared before the stream is freed, and the render data is refreshed last so that
    // it keeps no pointer into it.
    for (CVertexStreamBase*& slot : m_vecSlots)
        if (slot == stream)
            slot = nullptr;
    CVertexBufferBase::DeleteStream(position);
    UpdateRenderData();
}

void CVertexBuffer::CopyStreamsFrom(const CVertexBuffer& source)
{
    for (size_t slot = 0; slot < m_vecSlots.size(); ++slot)
    {
        CVertexStreamBase* from = source.m_vecSlots[slot];
        if (from == nullptr)
        {
            if (m_vecSlots[slot] != nullptr)
                DeleteStream(PositionOf(m_vecSlots[slot]));
            continue;
        }
        WithType(slot, from, [this, slot](auto& typed) {
            using Stream = std::remove_reference_t<decltype(typed)>;
            const TElementRange valid = typed.GetValidRange();
            // Without a valid range or local data there is nothing to copy, and this buffer's own
            // stream stays as it was.
            if (!valid.m_bSet || typed.IsDiscarded())
                return;
            CVertexStreamBase*& mine = m_vecSlots[slot];
            if (mine == nullptr)
            {
                mine = Stream::Create(0, SaStatic);
                m_vecStreams.push_back(mine);
                UpdateRenderData();
            }
            auto* target = static_cast<Stream*>(mine);
            // Elements keep their indices: a valid range of 4 to 9 locks 6 elements from 4, with
            // size 10 so that a static stream has room for them.
            auto* at = target->Lock(valid.m_nFirst, valid.Count(), valid.m_nLast + 1);
            if (at != nullptr)
                std::copy_n(typed.GetData().data() + valid.m_nFirst, valid.Count(), at);
            // UcNoUpload sends nothing and leaves the copied range pending, for CommitChanged to
            // pick up later.
            target->Unlock(UcNoUpload, false, nullptr);
        });
    }
}

void GetVertexUsageHistogram(std::map<uint16_t, int32_t>& histogram, const std::vector<Library::Point3>& positions,
                             const std::vector<uint16_t>& indices)
{
    histogram.clear();
    std::vector<int32_t> references(positions.size(), 0);
    for (uint16_t index : indices)
        if (index < references.size())
            ++references[index];
    // Unreferenced positions count under key 0: four positions with indices 0 1 2 2 1 0 give {0:
    // 1, 2: 3}.
    for (int32_t count : references)
        ++histogram[static_cast<uint16_t>(count)];
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CVertexBufferBase, Library::CResource)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Renderer::CVertexBuffer, Renderer::CVertexBufferBase)
END_REGISTER_CLASS()
