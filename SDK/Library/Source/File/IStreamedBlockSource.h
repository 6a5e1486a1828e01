#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/File/CReadState.h"

#include <cstdint>
#include <vector>

namespace Library
{
// Where a reader of a streamed map file takes the compressed blocks that its own file does not hold: they arrive
// from elsewhere while the file is read. The online map cache gives one per streamed file.
class IStreamedBlockSource
{
public:
    // Resolves once the block can be read; fails with what kept it away.
    using BlockFuture = CFuture<CVoid>;

    virtual ~IStreamedBlockSource() = default;

    // Block index's compressed bytes into buffer (which only grows): Success with size bytes and the block's
    // custom-decoder flag, Pending while the block is on its way, Error when it cannot be had.
    virtual CReadState ReadBlock(uint32_t index, std::vector<uint8_t>& buffer, bool& custom, uint16_t& size) = 0;
    // Appends a future per block first..last that is not at hand yet: Success when none was appended, Pending when
    // some were, Error when a block cannot be had. May throw when the blocks cannot be asked for now.
    virtual CReadState WaitForBlocks(uint32_t first, uint32_t last, std::vector<BlockFuture>& futures) = 0;
    // Forgets a block that did not decode, so that it is fetched again.
    virtual void DiscardBlock(uint32_t index) = 0;
};
}  // namespace Library
