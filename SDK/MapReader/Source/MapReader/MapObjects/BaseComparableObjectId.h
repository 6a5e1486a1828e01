#pragma once

#include "MapReader/Source/MapReader/MapObjects/EmptyObjectId.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectIdImpl.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectIdVisitor.h"

#include <compare>
#include <cstdint>
#include <tuple>
#include <utility>

namespace MapReader
{
template <class T> class CMapContentProviderIdImpl;

// The base of every kind class T: rank, equality, order, hash and visiting, from what T declares:
//   kType, kFamily       its EIdType and ObjectIdFamily
//   Key()                a tuple of the fields that identify a value, in declared order: equality is equality of
//                        the keys, order is lexicographic over them (packed country codes unsigned, levels of
//                        detail by their own order), the hash is the rule above over them
//   kHashIsValue         true where the hash is the key's single field itself, without the rule
// T adds its factories, accessors, Serialize and Dump.
template <class T> class CBaseComparableObjectId : public IObjectIdImpl
{
public:
    // The empty id of T's family.
    static CObjectId CreateEmpty() { return CObjectId::Emplace<CEmptyObjectId>(this_is_private(), T::kFamily); }

    bool Equal(const IObjectIdImpl& other) const final
    {
        return other.GetRank() == Rank() && FieldsEqual(static_cast<const T&>(other));
    }
    std::weak_ordering Compare(const IObjectIdImpl& other) const final
    {
        const CIdRank theirs = other.GetRank();
        if (theirs != Rank())
            return Rank() <=> theirs;
        return CompareFields(static_cast<const T&>(other));
    }
    CIdRank GetRank() const final { return Rank(); }
    bool IsEmpty() const final { return false; }
    size_t Hash() const final
    {
        if constexpr (T::kHashIsValue)
            return IdHash::ValueOf(std::get<0>(Self().Key()));
        else
            return IdHash::OfFields(Self().Key());
    }
    EIdType GetType() const final { return T::kType; }
    bool Accept(IVisitor& visitor) const final { return visitor.Visit(&Self()); }
    const IObjectIdImpl* CopyInto(void* storage) const final { return new (storage) T(Self()); }

    bool FieldsEqual(const T& other) const { return Self().Key() == other.Key(); }
    std::weak_ordering CompareFields(const T& other) const { return Self().Key() <=> other.Key(); }

protected:
    static constexpr bool kHashIsValue = false;

    template <class... Fields> static CObjectId Make(Fields&&... fields)
    {
        return CObjectId::Emplace<T>(this_is_private(), std::forward<Fields>(fields)...);
    }
    // A value of T held with the id of the content provider that issued it.
    template <class... Fields> static CObjectId MakeProvided(int16_t provider, Fields&&... fields)
    {
        return CObjectId::Emplace<CMapContentProviderIdImpl<T>>(this_is_private(), provider,
                                                                T(this_is_private(), std::forward<Fields>(fields)...));
    }

private:
    static constexpr CIdRank Rank() { return {T::kFamily, true, 0, T::kType}; }
    const T& Self() const { return static_cast<const T&>(*this); }
};
}  // namespace MapReader
