#pragma once

#include "MapReader/Source/MapReader/MapObjects/ObjectIdImpl.h"

namespace MapReader
{
// What a visitor learns of an empty id: the family it is the empty id of.
class IEmptyObjectId
{
public:
    virtual ~IEmptyObjectId() = default;

    virtual ObjectIdFamily GetObjectFamily() const = 0;
};

// The empty id of a family: an id of the family that names no object. It equals the other empty ids of its family
// (the POI and sparse POI kinds share theirs), orders before every real id of the family, hashes to 0, reports
// the type Empty, dumps "empty" and has no bytes. The kinds' CreateEmpty make it.
class CEmptyObjectId final : public IObjectIdImpl, public IEmptyObjectId
{
public:
    CEmptyObjectId(this_is_private, ObjectIdFamily family) : m_family(family) {}

    ObjectIdFamily GetObjectFamily() const override { return m_family; }

    bool Equal(const IObjectIdImpl& other) const override { return other.GetRank() == GetRank(); }
    std::weak_ordering Compare(const IObjectIdImpl& other) const override { return GetRank() <=> other.GetRank(); }
    CIdRank GetRank() const override { return {m_family, false, 0, EIdType::Empty}; }
    bool IsEmpty() const override { return true; }
    size_t Hash() const override { return 0; }
    EIdType GetType() const override { return EIdType::Empty; }
    CIdByteStream Serialize() const override { return {}; }
    bool Accept(IVisitor& visitor) const override;
    Root::CString Dump() const override { return "empty"; }
    const IObjectIdImpl* CopyInto(void* storage) const override { return new (storage) CEmptyObjectId(*this); }

private:
    ObjectIdFamily m_family;
};
}  // namespace MapReader
