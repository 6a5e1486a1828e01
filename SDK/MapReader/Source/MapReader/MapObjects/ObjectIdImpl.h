#pragma once

#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/String/CString.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

namespace MapReader
{
// Where an id stands among ids of other kinds: by family, the empty id of a family before its real ids, then by
// provider id (provider-scoped kinds; 0 for the others) and by kind. Ids of the same rank are of one class, and
// compare by their fields.
struct CIdRank
{
    ObjectIdFamily family;
    bool real;
    int16_t provider;
    EIdType type;

    auto operator<=>(const CIdRank&) const = default;
};

// The kind interface: one value of a kind, held inside a CObjectId.
class IObjectIdImpl
{
public:
    virtual ~IObjectIdImpl() = default;

    virtual bool Equal(const IObjectIdImpl& other) const = 0;
    // By rank, then by fields.
    virtual std::weak_ordering Compare(const IObjectIdImpl& other) const = 0;
    virtual CIdRank GetRank() const = 0;
    // True only for the empty id of a kind.
    virtual bool IsEmpty() const = 0;
    virtual size_t Hash() const = 0;
    // Empty for every empty id.
    virtual EIdType GetType() const = 0;
    virtual CIdByteStream Serialize() const = 0;
    // Calls the visitor's overload for the held kind and returns its answer.
    virtual bool Accept(IVisitor& visitor) const = 0;
    virtual Root::CString Dump() const = 0;
    // Copy-constructs this value into the storage of another id.
    virtual const IObjectIdImpl* CopyInto(void* storage) const = 0;
};

// The hash of ids: a 64-bit seed starts at 0 and takes the fields from the last declared to the first, each by
// seed = value + 0x9E3779B9 + (seed << 6) + (seed >> 2). Signed fields enter sign-extended, unsigned ones
// zero-extended, a level of detail as GetValue().
namespace IdHash
{
constexpr uint64_t Step(uint64_t seed, uint64_t value)
{
    return value + 0x9E3779B9u + (seed << 6) + (seed >> 2);
}

template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
constexpr uint64_t ValueOf(T value)
{
    return static_cast<uint64_t>(static_cast<int64_t>(value));
}

inline uint64_t ValueOf(const Lod& lod)
{
    return ValueOf(lod.GetValue());
}

// A field made of fields hashes by the same rule over its own.
template <class T>
requires requires(const T& field)
{
    field.Hash();
}
uint64_t ValueOf(const T& field)
{
    return field.Hash();
}

template <class Tuple, size_t... I> uint64_t OfFields(const Tuple& fields, std::index_sequence<I...>)
{
    uint64_t seed = 0;
    ((seed = Step(seed, ValueOf(std::get<sizeof...(I) - 1 - I>(fields)))), ...);
    return seed;
}

template <class... Fields> uint64_t OfFields(const std::tuple<Fields...>& fields)
{
    return OfFields(fields, std::index_sequence_for<Fields...>());
}
}  // namespace IdHash
}  // namespace MapReader
