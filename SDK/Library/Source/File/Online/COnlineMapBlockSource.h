#pragma once

#include "Library/Source/File/IStreamedBlockSource.h"
#include "Library/Source/File/Online/COnlineMapCache.h"

namespace Library
{
// The blocks of one streamed map file, as chunks of the online map cache.
class COnlineMapBlockSource : public IStreamedBlockSource
{
public:
    explicit COnlineMapBlockSource(const COnlineMapCache::TOnlineFile& file) : m_file(file) {}

    CReadState ReadBlock(uint32_t index, std::vector<uint8_t>& buffer, bool& custom, uint16_t& size) override;
    CReadState WaitForBlocks(uint32_t first, uint32_t last, std::vector<BlockFuture>& futures) override;
    void DiscardBlock(uint32_t index) override;

private:
    COnlineMapCache::TOnlineFile m_file;
};
}  // namespace Library
