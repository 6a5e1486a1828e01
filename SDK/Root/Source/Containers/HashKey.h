#pragma once

#include <functional>
#include <type_traits>

namespace Root
{
// The hash that places a key in a CMap bucket. Integers and enumerations drop their low 4 bits (as 32-bit
// unsigned values); any other key uses std::hash, which a composite key defines with HashCombine.
template <class KEY> unsigned int HashKey(const KEY& key)
{
    if constexpr (std::is_integral_v<KEY> || std::is_enum_v<KEY>)
    {
        return static_cast<unsigned int>(key) >> 4;
    }
    else
    {
        return static_cast<unsigned int>(std::hash<KEY>{}(key));
    }
}

// Mixes the hash of one more field into a composite key's hash.
//
//   unsigned int hash = 0;
//   Root::HashCombine(hash, key.x);
//   Root::HashCombine(hash, key.y);
inline void HashCombine(unsigned int& hash, unsigned int field)
{
    hash ^= field + 0x9e3779b9u + (hash << 6) + (hash >> 2);
}
}  // namespace Root
