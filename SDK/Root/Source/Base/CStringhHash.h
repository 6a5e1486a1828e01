#pragma once

#include "Root/Source/String/CString.h"

#include <cstddef>
#include <cstdint>

namespace Root
{

// Hash of the registry's name maps: h = h * 33 + byte over the bytes read as signed chars, in 32 bits.
struct CStringhHash
{
    size_t operator()(CString const& text) const
    {
        uint32_t hash = 0;
        for (char const* byte = text.GetBuffer(); *byte; ++byte)
            hash = hash * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*byte)));
        return hash;
    }
};

}  // namespace Root
