#include "Library/Source/File/Online/COnlineMapBlockSource.h"

#include "Library/Source/Threading/ThreadPoolErrors.h"

namespace Library
{
CReadState COnlineMapBlockSource::ReadBlock(uint32_t index, std::vector<uint8_t>& buffer, bool& custom, uint16_t& size)
{
    try
    {
        return COnlineMapCache::GetChunk(buffer, custom, size, static_cast<int32_t>(index), m_file);
    }
    catch (const work_queue_done&)
    {
        // The pools are stopped while maps load: the chunk cannot be fetched now.
        return EReadState::Error;
    }
}

CReadState COnlineMapBlockSource::WaitForBlocks(uint32_t first, uint32_t last, std::vector<BlockFuture>& futures)
{
    std::vector<COnlineMapCache::ChunkFuture> chunks;
    const CReadState state =
        COnlineMapCache::GetChunkFutures(m_file, static_cast<int32_t>(first), static_cast<int32_t>(last), chunks);
    // A chunk that could not be fetched fails its block with the reason.
    for (const COnlineMapCache::ChunkFuture& chunk : chunks)
        futures.push_back(chunk.Then([](COnlineMapCache::ChunkFuture) {}, Library::InlineExecutor()));
    return state;
}

void COnlineMapBlockSource::DiscardBlock(uint32_t index)
{
    COnlineMapCache::DiscardChunk(m_file, static_cast<int32_t>(index));
}
}  // namespace Library
