#pragma once

#include "Root/Source/Json/JSONObject.h"

#include <cstddef>

namespace Root
{
// Room for nodes the reader builds, several to a heap block, freed with the last of them, so that it lives no longer
// than its nodes do.
struct JSONObject::TNodeBlock
{
    // Room for count nodes, held by the caller until it gives the block back through Release.
    static TNodeBlock* Create(size_t count);
    // The slot to build a node in, each slot once; every node built is given back through Release.
    void* Take(size_t index);
    void Release();

    // The nodes built and not given back, and the builder while it holds the block: folding a repeated key gives
    // nodes back while the builder still fills the block.
    size_t m_nHolders;
};
}  // namespace Root
