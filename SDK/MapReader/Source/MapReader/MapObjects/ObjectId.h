#pragma once

#include "MapReader/Source/MapReader/MapObjects/ObjectIdStream.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectIdType.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <new>
#include <utility>

namespace Root
{
class CString;
}  // namespace Root

namespace MapReader
{
class IObjectIdImpl;
class IVisitor;
template <class T> class CBaseComparableObjectId;

// The tag that the constructors of id kinds take first. Only the kinds' common base can make one, for their
// factories, so that kind values exist only inside ids.
class this_is_private
{
    this_is_private() = default;
    template <class T> friend class CBaseComparableObjectId;
};

// The identity of a map object or tile (a road, a POI, a tile of areas, ...): a value that holds one kind value
// (IObjectIdImpl) in place, without allocation. It compares, orders and hashes as a key of ordered and hash
// maps: ids of one kind by their fields, ids of different kinds by family and kind (IObjectIdImpl::GetRank), so
// one container may hold ids of any kinds. Applications keep its byte form (Serialize) and hand it back.
//
//   const CObjectId road = CRoadIdImpl::Create(Library::CIso("aut"), 5, Lod(1));
//   CRoadIdVisitor fields;
//   if (road.Accept(fields))
//       Read(fields.GetOffset());
//   const CObjectId again = CObjectId::Deserialize(road.Serialize());   // == road
//
// A default-made id is invalid: it names nothing, equals only another invalid id, and every other operation on
// it throws std::logic_error "using invalid id". Bytes that are no id give an invalid id (IsValid).
class CObjectId
{
public:
    using CStream = CIdByteStream;

    // The storage stays unwritten until a kind value is made in it.
    CObjectId() noexcept {}
    CObjectId(const CObjectId& other);
    CObjectId& operator=(const CObjectId& other);
    ~CObjectId();

    // Makes a kind value inside a new id: the kinds' factories call it.
    template <class Impl, class... Args> static CObjectId Emplace(const this_is_private& tag, Args&&... args)
    {
        static_assert(sizeof(Impl) <= kStorageSize && alignof(Impl) <= kStorageAlign);
        CObjectId made;  // not "id", which Objective-C++ files including this header reserve
        made.m_pImpl = new (made.m_storage) Impl(tag, std::forward<Args>(args)...);
        return made;
    }

    // The id of a byte form. Bytes that are no whole byte form of a kind that is rebuilt from bytes (road, POI
    // family, city centre, border tile, speed camera), or whose country code or level is no valid one, give the
    // invalid id. Never throws.
    static CObjectId Deserialize(const CStream& stream);

    bool IsValid() const { return m_pImpl != nullptr; }

    // Never throws: two invalid ids are equal, an invalid id equals no valid one.
    bool operator==(const CObjectId& other) const;
    // Throw for an invalid left id. A valid id differs from an invalid right id and orders after it.
    bool operator!=(const CObjectId& other) const;
    bool operator<(const CObjectId& other) const;
    bool operator>(const CObjectId& other) const;

    // All throw for an invalid id.
    bool IsEmpty() const;
    size_t Hash() const;
    EIdType GetType() const;
    CStream Serialize() const;
    bool Accept(IVisitor& visitor) const;
    Root::CString Dump() const;
    // Throws std::logic_error "using invalid id" for an invalid id.
    void CheckState() const;

    // The held kind value; null for an invalid id.
    const IObjectIdImpl* Pimpl() const { return m_pImpl; }

private:
    static constexpr size_t kStorageSize = 48;
    static constexpr size_t kStorageAlign = alignof(void*);

    const IObjectIdImpl& Checked() const;
    void Release();

    alignas(kStorageAlign) unsigned char m_storage[kStorageSize];
    const IObjectIdImpl* m_pImpl = nullptr;
};

// "[" + Dump() + "]"; throws for an invalid id.
std::ostream& operator<<(std::ostream& stream, const CObjectId& id);
}  // namespace MapReader

template <> struct std::hash<MapReader::CObjectId>
{
    size_t operator()(const MapReader::CObjectId& id) const { return id.Hash(); }
};
