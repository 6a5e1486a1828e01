#pragma once

#include "MapReader/Source/MapReader/MapObjects/BaseComparableObjectId.h"

#include <cstdint>

namespace MapReader
{
// An id whose kind value carries the id of the content provider that issued it (-1: none), so that a request that
// names the id goes back to that provider. The POI kinds and their sparse sisters are held so.
class IMapContentProviderIdImpl : public IObjectIdImpl
{
public:
    virtual int16_t GetProviderId() const = 0;
    // Calls the visitor's overload for the held kind.
    virtual bool AcceptObject(IVisitor& visitor) const = 0;
};

// A value of kind T with its provider id. Ids of a family order by provider id, then by kind, then by T's fields;
// the hash takes the provider id and then T's hash by the rule of ids; the dump and the byte form are T's, followed
// by the provider id (",provider=" and two bytes).
template <class T> class CMapContentProviderIdImpl final : public IMapContentProviderIdImpl
{
public:
    CMapContentProviderIdImpl(this_is_private, int16_t provider, const T& value) : m_value(value), m_nProvider(provider)
    {
    }

    int16_t GetProviderId() const override { return m_nProvider; }
    bool AcceptObject(IVisitor& visitor) const override { return m_value.Accept(visitor); }

    bool Equal(const IObjectIdImpl& other) const override
    {
        return other.GetRank() == GetRank() && m_value.FieldsEqual(Held(other));
    }
    std::weak_ordering Compare(const IObjectIdImpl& other) const override
    {
        const CIdRank theirs = other.GetRank();
        if (theirs != GetRank())
            return GetRank() <=> theirs;
        return m_value.CompareFields(Held(other));
    }
    CIdRank GetRank() const override { return {T::kFamily, true, m_nProvider, T::kType}; }
    bool IsEmpty() const override { return false; }
    size_t Hash() const override { return IdHash::Step(IdHash::Step(0, IdHash::ValueOf(m_nProvider)), m_value.Hash()); }
    EIdType GetType() const override { return T::kType; }
    CIdByteStream Serialize() const override
    {
        CIdByteStream bytes = m_value.Serialize();
        bytes << m_nProvider;
        return bytes;
    }
    bool Accept(IVisitor& visitor) const override
    {
        return visitor.Visit(static_cast<const IMapContentProviderIdImpl*>(this));
    }
    Root::CString Dump() const override
    {
        Root::CString text = m_value.Dump();
        text << ",provider=" << m_nProvider;
        return text;
    }
    const IObjectIdImpl* CopyInto(void* storage) const override
    {
        return new (storage) CMapContentProviderIdImpl(*this);
    }

private:
    // Of an id of the same rank, so of this class.
    static const T& Held(const IObjectIdImpl& other)
    {
        return static_cast<const CMapContentProviderIdImpl&>(other).m_value;
    }

    T m_value;
    int16_t m_nProvider;
};

// Records the provider id of a provider-scoped id and then visits the held kind, whose overload (in a derived
// visitor) gives the answer.
class CMapContentProviderIdImplVisitor : public IVisitor
{
public:
    using IVisitor::Visit;
    bool Visit(const IMapContentProviderIdImpl* id) override
    {
        m_nProviderId = id->GetProviderId();
        return id->AcceptObject(*this);
    }

    // -1 until a provider-scoped id was visited.
    int16_t GetProviderId() const { return m_nProviderId; }

private:
    int16_t m_nProviderId = -1;
};

// Reads only the provider id: true for a provider-scoped id and for the empty id of a provider-scoped family
// (whose provider id stays -1), false for any other id.
class CMapContentProviderIdVisitor final : public IVisitor
{
public:
    using IVisitor::Visit;
    bool Visit(const IMapContentProviderIdImpl* id) override
    {
        m_nProviderId = id->GetProviderId();
        return true;
    }
    bool Visit(const IEmptyObjectId* id) override { return IsProviderFamily(id->GetObjectFamily()); }

    int16_t GetProviderId() const { return m_nProviderId; }

private:
    int16_t m_nProviderId = -1;
};
}  // namespace MapReader
