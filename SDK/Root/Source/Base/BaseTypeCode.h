#pragma once

#include "Root/Source/Base/CBaseType.h"

#include <type_traits>

namespace Root
{

// Numbers and bool have a base-type descriptor; integers map by size and signedness.
template <class T> inline constexpr bool IsBaseType = std::is_arithmetic_v<T> || std::is_void_v<T>;

template <class T> constexpr CBaseType::EType BaseTypeCode()
{
    static_assert(IsBaseType<T>);
    if constexpr (std::is_void_v<T>)
        return CBaseType::BtVoid;
    else if constexpr (std::is_same_v<T, bool>)
        return CBaseType::BtBool;
    else if constexpr (std::is_same_v<T, float>)
        return CBaseType::BtFloat;
    else if constexpr (std::is_floating_point_v<T>)
    {
        static_assert(sizeof(T) == sizeof(double), "long double has no descriptor");
        return CBaseType::BtDouble;
    }
    else if constexpr (std::is_signed_v<T>)
        return sizeof(T) == 1   ? CBaseType::BtInt8
               : sizeof(T) == 2 ? CBaseType::BtInt16
               : sizeof(T) == 4 ? CBaseType::BtInt32
                                : CBaseType::BtInt64;
    else
        return sizeof(T) == 1   ? CBaseType::BtUInt8
               : sizeof(T) == 2 ? CBaseType::BtUInt16
               : sizeof(T) == 4 ? CBaseType::BtUInt32
                                : CBaseType::BtUInt64;
}

}  // namespace Root
