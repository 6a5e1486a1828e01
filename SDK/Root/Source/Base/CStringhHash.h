#pragma once

#include "Root/Source/String/CString.h"
#include "Root/Source/String/CStringHashKey.h"

#include <cstddef>

namespace Root
{

// Hash of the registry's name maps: the text hash of CStringHashKey.
struct CStringhHash
{
    size_t operator()(CString const& text) const { return CStringHashKey::Hash(text); }
};

}  // namespace Root
