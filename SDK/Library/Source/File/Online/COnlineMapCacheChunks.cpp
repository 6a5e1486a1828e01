/*
 * Answers requests for chunks from three places in turn: the replies still in memory, the cache
 * file, and last a new download. GetChunk delivers the data or Pending, while GetChunkFutures
 * delivers futures to wait on, which SetPromises later resolves. Both rely on the pending set to
 * keep a chunk from being requested twice, and the helpers that look up files and start downloads
 * expect the cache lock to be held.
 */
#include "Library/Source/File/Online/COnlineMapCache.h"

#include "Library/Source/Debug/CFileOpStats.h"
#include "Library/Source/Dispatcher/CLockableThreadPool.h"
#include "Library/Source/File/Online/COnlineMapJob.h"
#include "Library/Source/File/Online/COnlineMapManager.h"
#include "PAL/Network/CLowNet.h"
#include "Root/Source/Base/CSingleton.h"

namespace Library
{
CReadState COnlineMapCache::GetChunk(std::vector<uint8_t>& buffer, bool& custom, uint16_t& size, int32_t index,
                                     const TOnlineFile& file)
{
    const TOnlineMapChunkKey key{file.m_key, index};
    // Asked before the cache lock is taken, so a chunk that has just arrived can be read while a
    // synchronisation step is writing files.
    if (COnlineMapJob::GetPacketData(key, size, custom, buffer))
        return EReadState::Success;

    std::lock_guard lock(ms_hOnlineCacheAccess);
    // A reply that came after the look above also ends here as Pending; the next read finds it.
    if (ms_setPendingRequests.count(key) != 0)
        return EReadState::Pending;
    // The registered record, not the caller's copy: its handle is closed once the cache stops.
    const TOnlineFile* registered = RegisteredFile(file.m_key, index);
    if (!registered)
        return EReadState::Error;
    if (ReadChunk(custom, size, *registered, index, &buffer))
        return EReadState::Success;
    if (!CanDownload())
        return EReadState::Error;
    RequestChunk(key);
    Root::CSingleton<CFileOpStats>::ref().AddRequested({std::string(key.m_fileKey.GetText()), key.m_nIndex});
    return EReadState::Pending;
}

CReadState COnlineMapCache::GetChunkFutures(const TOnlineFile& file, int32_t first, int32_t last,
                                            std::vector<ChunkFuture>& futures)
{
    // The counter is 64 bits wide because a 32-bit one would overflow after last = INT32_MAX. For
    // chunks 2..4 with 2 stored, 3 pending and 4 absent, two futures are appended, one download
    // starts and the result is Pending.
    for (int64_t index = first; index <= last; ++index)
    {
        const TOnlineMapChunkKey key{file.m_key, static_cast<int32_t>(index)};
        ELowHttpResponseStatus status = eLowHttpStatusUnknown;
        if (COnlineMapJob::GetPacketState(key, status))
        {
            if (status != eLowHttpStatusSuccess)
                return EReadState::Error;
            continue;
        }

        std::lock_guard lock(ms_hOnlineCacheAccess);
        if (ms_setPendingRequests.count(key) != 0)
        {
            // The reply may have come since the look above.
            if (COnlineMapJob::GetPacketState(key, status, [&] { AddPromise(key, futures); }) &&
                status != eLowHttpStatusSuccess)
                return EReadState::Error;
            continue;
        }
        const TOnlineFile* registered = RegisteredFile(file.m_key, key.m_nIndex);
        if (!registered)
            return EReadState::Error;
        bool custom = false;
        uint16_t size = 0;
        // Only probes the table entry, so a damaged record still counts as present here and shows
        // up when GetChunk reads it.
        if (ReadChunk(custom, size, *registered, key.m_nIndex, nullptr))
            continue;
        if (!CanDownload())
            return EReadState::Error;
        // Registered before the job is posted: SetPromises resolves only the promises it finds, so
        // a quick reply could otherwise miss this one.
        AddPromise(key, futures);
        RequestChunk(key);
    }
    return futures.empty() ? EReadState::Success : EReadState::Pending;
}

void COnlineMapCache::DiscardChunk(const TOnlineFile& file, int32_t index)
{
    std::lock_guard lock(ms_hOnlineCacheAccess);
    if (const TOnlineFile* registered = RegisteredFile(file.m_key, index))
        ClearChunk(*registered, index);
}

// The pointer is valid only while the caller holds the cache lock, because Destroy clears the map.
// With n chunks, indexes 0..n-1 are accepted.
const COnlineMapCache::TOnlineFile* COnlineMapCache::RegisteredFile(const TOnlineMapFileKey& key, int32_t index)
{
    const auto found = ms_mapClientFiles.find(key);
    if (found == ms_mapClientFiles.end() || index < 0 || static_cast<uint32_t>(index) >= found->second.GetBlockCount())
        return nullptr;
    return &found->second;
}

bool COnlineMapCache::CanDownload()
{
    // Only a definite "not connected" blocks the download; every other network state lets the
    // request try.
    return Root::CDeletableBaseObjectSingleton<COnlineMapManager>::ref().IsStreamingEnabled() &&
           CLowNet::NetIsConnected() != CLowNet::eNotConnected;
}

void COnlineMapCache::RequestChunk(const TOnlineMapChunkKey& key)
{
    ms_setPendingRequests.insert(key);
    ms_pOnlineMapThreadPool->Post(std::make_shared<COnlineMapJob>(key));
}

void COnlineMapCache::AddPromise(const TOnlineMapChunkKey& key, std::vector<ChunkFuture>& futures)
{
    auto promise = std::make_shared<CPromise<ELowHttpResponseStatus>>();
    // The future has to be taken first, as the move below leaves promise null.
    futures.push_back(promise->GetFuture());
    std::lock_guard lock(ms_hOnlinePromisesAccess);
    ms_mapPromises[key].push_back(std::move(promise));
}
}  // namespace Library
