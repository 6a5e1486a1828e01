#pragma once

#include "MapReader/Source/MapReader/MapObjects/BaseComparableObjectId.h"

#include <cstdint>
#include <tuple>
#include <type_traits>

namespace MapReader
{
// The kinds that name an object by one number (a camera, a POI type, a sparse POI's own id): ordered by the
// number as its type orders. T declares kType, kFamily, kLabel (the start of its dump) and, where the hash is the
// number itself, kHashIsValue; provider-scoped kinds kProviderScoped.
//
//   byte form: kind byte, the number (as wide as its type)[, provider id (2)]
//   dump:      kLabel "7"
template <class T, class Number> class CNumberIdImpl : public CBaseComparableObjectId<T>
{
public:
    CNumberIdImpl(this_is_private, Number value) : m_value(value) {}

    // The id of a byte form after its kind byte; the invalid id for anything but the whole form.
    static CObjectId Read(CIdByteReader& bytes)
    {
        Number value{};
        if constexpr (T::kProviderScoped)
        {
            int16_t provider = 0;
            bytes >> value >> provider;
            return bytes.Complete() ? T::Create(provider, value) : CObjectId();
        }
        else
        {
            bytes >> value;
            return bytes.Complete() ? T::Create(value) : CObjectId();
        }
    }

    auto Key() const { return std::tuple(m_value); }
    CIdByteStream Serialize() const override
    {
        CIdByteStream bytes;
        bytes << T::kType << m_value;
        return bytes;
    }
    Root::CString Dump() const override
    {
        Root::CString text(T::kLabel);
        if constexpr (std::is_enum_v<Number>)
            text << static_cast<uint32_t>(m_value);
        else
            text << m_value;
        return text;
    }

protected:
    static constexpr bool kProviderScoped = false;

    Number Value() const { return m_value; }

private:
    Number m_value;
};
}  // namespace MapReader
