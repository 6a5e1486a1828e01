/*
 * Builds vertex records from a list of member types and keeps them in vertex buffers made of
 * streams. The member list yields both the byte layout of a record and the component list that
 * describes it, so the two stay in step. A buffer makes a stream when it is first asked for and
 * remembers it in a slot; its render data mirrors the slots and is refreshed when a stream is made
 * or deleted. A caller gets the streams, fills them, commits the changed ranges and passes the
 * render data on for drawing.
 */
#pragma once

#include "Renderer/Source/3D/Resources/CVertexBuffer.h"

#include "Library/Source/Math/Point4.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>

namespace Renderer
{
// One member of a per-vertex record: its type and what it feeds.
template <class T, StreamComponent::EUsage U> struct TMemberOf
{
    using Type = T;
    static constexpr StreamComponent::EUsage kUsage = U;
};

// Has no general body: a member type without a specialization below cannot be used in a component
// list. A new member type needs its own line here.
template <class T> constexpr Library::C3DTypes::EDataType DataTypeOf();
template <> constexpr Library::C3DTypes::EDataType DataTypeOf<Library::Point2>() { return Library::C3DTypes::DtFloatVec2; }
template <> constexpr Library::C3DTypes::EDataType DataTypeOf<Library::Point3>() { return Library::C3DTypes::DtFloatVec3; }
template <> constexpr Library::C3DTypes::EDataType DataTypeOf<Library::Point4>() { return Library::C3DTypes::DtFloatVec4; }
template <> constexpr Library::C3DTypes::EDataType DataTypeOf<uint32_t>() { return Library::C3DTypes::DtDword; }

// A record of the members' types, packed one after the other in member order (every member type is a multiple of
// four bytes), as the GPU reads it.
template <class... Members> struct TAggregate
{
    template <size_t I> using MemberType = std::tuple_element_t<I, std::tuple<typename Members::Type...>>;
    static constexpr size_t kSizes[] = {sizeof(typename Members::Type)...};
    // Sums the sizes of the members before I. For Point2, Point2, uint32_t the offsets are 0, 8
    // and 16, and the record takes 20 bytes.
    template <size_t I> static constexpr size_t Offset()
    {
        size_t offset = 0;
        for (size_t i = 0; i < I; ++i)
            offset += kSizes[i];
        return offset;
    }

    // Raw bytes rather than a std::tuple, whose member order and padding are left to the library
    // and so could not be described to the GPU.
    alignas(4) uint8_t m_Bytes[(sizeof(typename Members::Type) + ...)] = {};

    TAggregate() = default;
    explicit TAggregate(typename Members::Type... values)
    {
        // A fold over the comma operator runs from left to right, so the values land in member
        // order, at the same places that Offset computes.
        size_t offset = 0;
        ((std::memcpy(m_Bytes + offset, &values, sizeof(values)), offset += sizeof(values)), ...);
    }
    template <size_t I> MemberType<I> Get() const
    {
        // Copied out bytewise because the array holds no object of this type to refer to; changing
        // the returned value does not change the record.
        MemberType<I> value;
        std::memcpy(&value, m_Bytes + Offset<I>(), sizeof(value));
        return value;
    }

    static std::vector<StreamComponent> GetStreamComponents()
    {
        // Listed in member order, which is also the order of the bytes; BuildComponents needs the
        // complete list, so it runs after the last member is in.
        std::vector<StreamComponent> components{
            {Members::kUsage, DataTypeOf<typename Members::Type>(), 0, true}...};
        CVertexStreamBase::BuildComponents(components);
        return components;
    }
};

struct CFlexibleVertexBufferRenderData : CVertexBufferBaseRenderData
{
    // The layout tag lets code that holds only the base record recognise this kind.
    CFlexibleVertexBufferRenderData() { m_eLayout = RlFlexible; }

    // Null while the buffer has no index stream.
    const CVertexStreamRenderData* m_pIndices = nullptr;
    // Entry k belongs to data stream k, which sits in slot k + 1, and is null until that stream
    // exists.
    std::vector<const CVertexStreamRenderData*> m_vecStreamRenderData;
    // A further record the same draw call draws after this one; null ends the chain.
    const CFlexibleVertexBufferRenderData* m_pNext = nullptr;
};

// A vertex buffer of N data streams of interleaved records and an optional 16-bit index stream: slot 0 holds the
// index stream, slot k the data stream k - 1; streams are made on first request from their type's pool.
template <int N> class CFlexibleVertexBuffer : public CVertexBufferBase
{
public:
    // The render data points at this object's own settings, so it may be used only while the
    // buffer is alive and stays at the same address. The stream list gets its N entries here, as
    // UpdateRenderData assigns by index and never grows it.
    CFlexibleVertexBuffer()
    {
        m_RenderData.m_pSettings = &m_Settings;
        m_RenderData.m_vecStreamRenderData.assign(N, nullptr);
    }

    CVertexStream<uint16_t>* GetIndicesStreamSafe(bool dynamic, bool invalidate, int count)
    {
        return SlotStream<uint16_t>(0, dynamic, invalidate, count);
    }
    // Data streams count from 0 and must stay below N; the slot index is not checked.
    template <class T> CVertexStream<T>* GetDataStreamSafe(size_t stream, bool dynamic, bool invalidate, int count)
    {
        return SlotStream<T>(stream + 1, dynamic, invalidate, count);
    }
    CVertexStream<uint16_t>* GetIndicesStream() const { return static_cast<CVertexStream<uint16_t>*>(m_arrSlots[0]); }
    const CVertexStreamRenderData* GetIndicesRenderData() const { return m_RenderData.m_pIndices; }
    CFlexibleVertexBufferRenderData* GetRenderData() { return &m_RenderData; }

    // Invalidate takes a position in m_vecStreams, not a slot number, hence the translation.
    // Without an index stream nothing happens.
    void InvalidateIndices()
    {
        if (m_arrSlots[0] != nullptr)
            Invalidate(PositionOf(m_arrSlots[0]));
    }
    void InvalidateAll()
    {
        for (size_t position = 0; position < m_vecStreams.size(); ++position)
            Invalidate(static_cast<int>(position));
    }
    // Adds up what the streams report as released. The streams keep their slots, so the render
    // data needs no refresh.
    uint32_t Discard()
    {
        uint32_t released = 0;
        for (CVertexStreamBase* stream : m_vecStreams)
            released += stream->DiscardData();
        return released;
    }
    // Also true for a buffer without streams, since all_of holds for an empty range.
    bool IsDiscarded() const
    {
        return std::all_of(m_vecStreams.begin(), m_vecStreams.end(),
                           [](const CVertexStreamBase* stream) { return stream->IsDiscarded(); });
    }
    void DeleteStream(int position) override
    {
        // The position counts in m_vecStreams and must be valid. The slot has to be searched for,
        // as the two orders need not agree.
        CVertexStreamBase* stream = m_vecStreams[static_cast<size_t>(position)];
        const auto slot = std::find(m_arrSlots.begin(), m_arrSlots.end(), stream);
        if (slot == m_arrSlots.end())
            return;
        *slot = nullptr;
        // The slot is cleared before the base class deletes the stream and the render data is
        // rebuilt after it, so neither keeps a pointer to the deleted stream.
        CVertexBufferBase::DeleteStream(position);
        UpdateRenderData();
    }

protected:
    template <class T> CVertexStream<T>* SlotStream(size_t slot, bool dynamic, bool invalidate, int count)
    {
        // A reference to the slot itself, so that a newly made stream is stored there by the call
        // below.
        CVertexStreamBase*& stream = m_arrSlots[slot];
        if (this->template MakeOrInvalidate<T>(stream, dynamic, invalidate, count))
            UpdateRenderData();
        // The cast checks nothing: a slot must be asked for with the record type its stream was
        // made with.
        return static_cast<CVertexStream<T>*>(stream);
    }
    // Rebuilds every pointer from the slots, so it can be called after any change to them,
    // whichever slot it was.
    void UpdateRenderData()
    {
        m_RenderData.m_pIndices = m_arrSlots[0] != nullptr ? &m_arrSlots[0]->GetRenderData() : nullptr;
        for (int k = 0; k < N; ++k)
            m_RenderData.m_vecStreamRenderData[static_cast<size_t>(k)] =
                m_arrSlots[static_cast<size_t>(k) + 1] != nullptr ? &m_arrSlots[static_cast<size_t>(k) + 1]->GetRenderData()
                                                                  : nullptr;
    }

    std::array<CVertexStreamBase*, N + 1> m_arrSlots = {};
    CFlexibleVertexBufferRenderData m_RenderData;
};

// One data stream of records T.
template <class T> class CFlexibleVertexBuffer1 : public CFlexibleVertexBuffer<1>
{
public:
    using TData0 = T;

    // Hides the base method of the same name, which takes a stream number; that is why the call
    // inside is qualified.
    CVertexStream<T>* GetDataStreamSafe(bool dynamic, bool invalidate, int count)
    {
        return CFlexibleVertexBuffer<1>::GetDataStreamSafe<T>(0, dynamic, invalidate, count);
    }
    // The changed ranges of the index stream, then of the data stream, uploaded with the command.
    bool CommitChanged(UnlockCommand command, const char* label)
    {
        // Becomes true when Unlock returns true for at least one of the two streams.
        bool moved = false;
        const auto commit = [command, label, &moved](auto* stream) {
            if (stream == nullptr || !stream->GetChangedRange().m_bSet)
                return;
            const TElementRange changed = stream->GetChangedRange();
            // Only the changed elements are locked, and a stream whose lock gives null is passed
            // over. Unlock stands left of the || on purpose: the other way round, a true result
            // from the index stream would skip the unlock of the data stream.
            if (stream->Lock(changed.m_nFirst, changed.Count(), 0) != nullptr)
                moved = stream->Unlock(command, false, label) || moved;
        };
        commit(GetIndicesStream());
        commit(static_cast<CVertexStream<T>*>(m_arrSlots[1]));
        return moved;
    }
};

using S = StreamComponent;
// The named layouts: P position, N normal, T texture coordinate, C colour, each with its component count.
using CVB_P2T2 = CFlexibleVertexBuffer1<TAggregate<TMemberOf<Library::Point2, S::UsPosition0>,
                                                   TMemberOf<Library::Point2, S::UsTexCoord0>>>;
using CVB_P2T2C4 = CFlexibleVertexBuffer1<TAggregate<TMemberOf<Library::Point2, S::UsPosition0>,
                                                     TMemberOf<Library::Point2, S::UsTexCoord0>,
                                                     TMemberOf<uint32_t, S::UsColor0>>>;
using CVB_P3C4 = CFlexibleVertexBuffer1<TAggregate<TMemberOf<Library::Point3, S::UsPosition0>,
                                                   TMemberOf<uint32_t, S::UsColor0>>>;
using CVB_P3T2 = CFlexibleVertexBuffer1<TAggregate<TMemberOf<Library::Point3, S::UsPosition0>,
                                                   TMemberOf<Library::Point2, S::UsTexCoord0>>>;
using CVB_P3N3T2 = CFlexibleVertexBuffer1<TAggregate<TMemberOf<Library::Point3, S::UsPosition0>,
                                                     TMemberOf<Library::Point3, S::UsNormal0>,
                                                     TMemberOf<Library::Point2, S::UsTexCoord0>>>;
using CVB_P3T3T2C4 = CFlexibleVertexBuffer1<
    TAggregate<TMemberOf<Library::Point3, S::UsPosition0>, TMemberOf<Library::Point3, S::UsTexCoord0>,
               TMemberOf<Library::Point2, S::UsTexCoord1>, TMemberOf<uint32_t, S::UsColor0>>>;
using CVB_P3P3T2T2C4 = CFlexibleVertexBuffer1<
    TAggregate<TMemberOf<Library::Point3, S::UsPosition0>, TMemberOf<Library::Point3, S::UsPosition1>,
               TMemberOf<Library::Point2, S::UsTexCoord0>, TMemberOf<Library::Point2, S::UsTexCoord1>,
               TMemberOf<uint32_t, S::UsColor0>>>;
using CVB_P3T2T3T2 = CFlexibleVertexBuffer1<
    TAggregate<TMemberOf<Library::Point3, S::UsPosition0>, TMemberOf<Library::Point2, S::UsTexCoord0>,
               TMemberOf<Library::Point3, S::UsTexCoord1>, TMemberOf<Library::Point2, S::UsTexCoord2>>>;
}  // namespace Renderer
