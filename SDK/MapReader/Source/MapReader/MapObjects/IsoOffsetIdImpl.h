#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MapObjects/BaseComparableObjectId.h"

#include <cstdint>
#include <tuple>

namespace MapReader
{
// The kinds that name an object by the country code of its map and its offset in the map's data: equal when both
// are, ordered by packed code (unsigned) and offset (signed). T declares kType, kFamily and kLabel, the start of
// its dump; kKindByte false for a kind whose byte form starts with the code.
//
//   byte form: [kind byte] code (4), offset (4)
//   dump:      kLabel "[iso=aut],offset=-1"
template <class T> class CIsoOffsetIdImpl : public CBaseComparableObjectId<T>
{
public:
    static CObjectId Create(const Library::CIso& iso, int32_t offset)
    {
        return CBaseComparableObjectId<T>::Make(iso, offset);
    }

    CIsoOffsetIdImpl(this_is_private, const Library::CIso& iso, int32_t offset) : m_iso(iso), m_nOffset(offset) {}

    const Library::CIso& GetIso() const { return m_iso; }
    int32_t GetOffset() const { return m_nOffset; }

    auto Key() const { return std::tuple(m_iso.GetPacked(), m_nOffset); }
    CIdByteStream Serialize() const override
    {
        CIdByteStream bytes;
        if constexpr (T::kKindByte)
            bytes << T::kType;
        bytes << m_iso << m_nOffset;
        return bytes;
    }
    Root::CString Dump() const override
    {
        Root::CString text(T::kLabel);
        text << m_iso << ",offset=" << m_nOffset;
        return text;
    }

protected:
    static constexpr bool kKindByte = true;

private:
    Library::CIso m_iso;
    int32_t m_nOffset;
};

// The tile kinds that add the map version of the map they were read from: tiles of two versions of a map differ.
// Ordered by packed code, offset and map version (unsigned); the dump leaves the version out. T declares kType,
// kFamily, kLabel and kVersionInBytes, false for the kinds whose byte form leaves the version out.
//
//   byte form: kind byte, code (4), offset (4), [map version (4)]
template <class T> class CIsoOffsetVersionIdImpl : public CIsoOffsetIdImpl<T>
{
public:
    static CObjectId Create(const Library::CIso& iso, int32_t offset, uint32_t mapVersion)
    {
        return CBaseComparableObjectId<T>::Make(iso, offset, mapVersion);
    }

    CIsoOffsetVersionIdImpl(this_is_private tag, const Library::CIso& iso, int32_t offset, uint32_t mapVersion)
        : CIsoOffsetIdImpl<T>(tag, iso, offset), m_nMapVersion(mapVersion)
    {
    }

    auto Key() const { return std::tuple_cat(CIsoOffsetIdImpl<T>::Key(), std::tuple(m_nMapVersion)); }
    CIdByteStream Serialize() const override
    {
        CIdByteStream bytes = CIsoOffsetIdImpl<T>::Serialize();
        if constexpr (T::kVersionInBytes)
            bytes << m_nMapVersion;
        return bytes;
    }

private:
    uint32_t m_nMapVersion;
};
}  // namespace MapReader
