#pragma once

#include "Root/Source/Json/JSONObject.h"

#include <cstddef>

namespace Root
{
// Room for the nodes and branches the reader builds, several to a heap block, freed with the last of them, so that
// it lives no longer than they do.
struct JSONObject::TNodeBlock
{
    // Everything built in a block is aligned as a node is.
    static constexpr size_t kAlignment = alignof(JSONObject);

    // Room for size bytes, held by the caller until it gives the block back through Release.
    static TNodeBlock* Create(size_t size);
    // Where to build size bytes' worth from offset on, each byte once; everything built is given back through
    // Release.
    void* Take(size_t offset, size_t size);
    void Release();

    // What was built and not given back, and the builder while it holds the block: folding a repeated key gives
    // nodes back while the builder still fills the block.
    size_t m_nHolders;
};
}  // namespace Root
