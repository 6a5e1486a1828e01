#pragma once

// The chunk cache of streamed map files. A streamed map file exists on the device only as a cache file
// beside its path (extension "online") that fills chunk by chunk: a read of a chunk that is not there starts
// one download job per chunk on "Online map thread pool" and answers Pending; the reply is kept in memory and
// fulfils every future waiting for the chunk; a synchronisation step, triggered from the engine thread every
// 100 ms, writes the kept replies into the cache files.
//
//   Library::COnlineMapCache::Init();                                       // start-up
//   Library::COnlineMapCache::TOnlineFile record;
//   Root::CFilePath cachePath;
//   if (Library::COnlineMapCache::CreateOnlineMap(mapPath, cachePath, record).IsSuccess()
//       && reader.Open(cachePath, Library::CFile::EAccessMode::Read).IsSuccess())
//       Library::COnlineMapCache::AttachOnlineMap(&reader, record, pool);    // reads now stream
//   Library::COnlineMapCache::Sync();                                       // engine timer, every 100 ms
//   Library::COnlineMapCache::Destroy();                                    // shutdown
//
// Lock order: the cache lock, then the packet lock of the received replies (COnlineMapJob), then the promise
// lock. Promises are fulfilled with the packet and promise locks held, so continuations of chunk futures hand
// their work to an executor.

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/File/CReadState.h"
#include "Library/Source/File/Online/COnlineMapClient.h"
#include "Library/Source/File/Online/TOnlineMapChunkKey.h"
#include "PAL/Network/CLowHttp.h"
#include "Root/Source/Containers/CQueue.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Root
{
class CFilePath;
}

namespace Library
{
class CFileMapReaderMT;
class IExecutor;
class ITask;
template <class QUEUE> class CLockableThreadPool;

// The queue of "Online map thread pool": newest first, so that while the map moves the chunks of the newest view
// are fetched before older requests that still wait, and a synchronisation step runs before the downloads already
// queued. The priority of a post is not used.
using OnlineMapQueue = Root::Concurrency::CNewestFirstQueue<std::shared_ptr<ITask>>;

class COnlineMapCache
{
public:
    // An open cache file. The cache file, all numbers little-endian:
    //
    //   0        tag          u32  of the map file's container header
    //   4        tableOffset  u32  always 24
    //   8        length       u32
    //   12       blockLength  u32
    //   16       blockCount   u32  n
    //   20       checksum     u32  CRC-32 of bytes 0..19
    //   24       table        4n   per chunk the file offset of its record, 0 while the chunk is absent; in a
    //                              "MAPC" file bit 31 flags the custom decoder and the low 31 bits are the offset
    //   24 + 4n  table word   u32  CRC-32 of the table as created; written once
    //   28 + 4n  records           appended as chunks arrive: u16 size s, s bytes of the chunk as the server
    //                              sent it, u32 CRC-32 of the two size bytes and the data
    //
    // A fresh record holds all ones in the first four fields, no handle and the empty key; a reader with the
    // empty key reads a local file.
    struct TOnlineFile
    {
        uint32_t m_nTag = UINT32_MAX;
        uint32_t m_nHeaderLength = UINT32_MAX;     // 20
        uint32_t m_nTableOffset = UINT32_MAX;      // 24
        uint32_t m_nTableWordOffset = UINT32_MAX;  // 24 + 4 x blockCount
        uint32_t m_nTableWord = 0;
        void* m_hFile = reinterpret_cast<void*>(~uintptr_t(0));  // a handle of Library::Filesystem
        TOnlineMapFileKey m_key;

        // 0 for a fresh record.
        uint32_t GetBlockCount() const;
    };

    // Resolves with eLowHttpStatusSuccess once the chunk arrived; fails with a COnlineChunkError that says why it
    // could not be fetched, or with "broken_promise" when the cache stopped first.
    using ChunkFuture = CFuture<ELowHttpResponseStatus>;

    COnlineMapCache() = delete;

    // Starts the pool; a cache stopped by Destroy starts again, its files to be registered anew.
    static void Init();
    // Stops the pool (queued jobs dropped, the worker joined), closes the cache files and breaks the promises
    // still waiting ("broken_promise"). Replies of requests in flight are still kept for a later step.
    static void Destroy();
    // No cache file registered.
    static bool Empty();

    // Registers the streamed map file at mapPath: opens its cache file (mapPath + ".online") or creates it from
    // the stored header of its name. A name already registered gets the record registered first. Success or
    // Error, never Pending.
    static CReadState CreateOnlineMap(const Root::CFilePath& mapPath, Root::CFilePath& cachePath, TOnlineFile& file);
    // Binds a reader opened on the cache file: from now on it reads its blocks through this cache, and its reads that
    // wait for chunks finish on pool.
    static void AttachOnlineMap(CFileMapReaderMT* reader, const TOnlineFile& file, IExecutor& pool);

    // Chunk index of the file into buffer (which only grows): Success with size bytes and the custom-decoder
    // flag; Pending while the chunk is on its way (a download is started when none is); Error when the chunk
    // cannot be had (file not registered, index outside the file, streaming disabled, no network).
    static CReadState GetChunk(std::vector<uint8_t>& buffer, bool& custom, uint16_t& size, int32_t index,
                               const TOnlineFile& file);
    // Appends one future per chunk first..last that is not at hand yet, starting the downloads nobody started.
    // Success when the vector is empty afterwards, Pending when not, Error when a chunk cannot be had or its
    // last download failed (the futures appended before stay in the vector).
    static CReadState GetChunkFutures(const TOnlineFile& file, int32_t first, int32_t last,
                                      std::vector<ChunkFuture>& futures);
    // On the engine thread: posts a synchronisation step when replies wait, returns 0. On any other thread:
    // writes the waiting replies into the cache files and returns their number.
    static uint32_t Sync();
    // Resolves and forgets every promise waiting for the key: with success when failure is null, else failed with it.
    static void SetPromises(const TOnlineMapChunkKey& key, const std::exception_ptr& failure);
    // Forgets a stored chunk that turned out unusable, so that the next read fetches it again.
    static void DiscardChunk(const TOnlineFile& file, int32_t index);

protected:
    // The cache file format; each operation sets the file position it needs first.
    static bool OpenOnlineFile(const Root::CFilePath& path, TOnlineFile& file);
    static bool CreateOnlineFile(const Root::CFilePath& path, const TOnlineMapFileKey& key, TOnlineFile& file);
    // A new empty cache file, positioned at its start; the invalid handle when it cannot be written whole.
    static void* AllocateOnlineFile(const Root::CFilePath& path, uint32_t tag, uint32_t length, uint32_t blockLength,
                                    int32_t blockCount, uint32_t& tableWord);
    // With data null only probes the table entry. Reading the record checks its checksum; a damaged record's
    // entry is cleared (the chunk is absent again) and reported.
    static bool ReadChunk(bool& custom, uint16_t& size, const TOnlineFile& file, int32_t index,
                          std::vector<uint8_t>* data);
    // Appends the record, then points the table entry at it; a failed step leaves the chunk absent.
    static bool WriteChunk(const TOnlineFile& file, int32_t index, const uint8_t* data, uint16_t size);
    // Makes the chunk absent; its record stays in the file unreferenced.
    static bool ClearChunk(const TOnlineFile& file, int32_t index);

private:
    using PacketMap = std::unordered_map<TOnlineMapChunkKey, COnlineMapClient::TPacket>;
    using PromiseList = std::list<std::shared_ptr<CPromise<ELowHttpResponseStatus>>>;
    using PromiseMap = std::unordered_map<TOnlineMapChunkKey, PromiseList>;

    static void ProcessDownloadedPackets(PacketMap& packets);
    // Under the cache lock: the registered record of the file when index is one of its chunks, or null.
    static const TOnlineFile* RegisteredFile(const TOnlineMapFileKey& key, int32_t index);
    // Under the cache lock: whether a download may start.
    static bool CanDownload();
    // Under the cache lock: marks the chunk pending and posts its job. A refused post throws work_queue_done;
    // the dropped job then fails the chunk's waiters and the next synchronisation step forgets the chunk.
    static void RequestChunk(const TOnlineMapChunkKey& key);
    // Registers a promise for the chunk and appends its future.
    static void AddPromise(const TOnlineMapChunkKey& key, std::vector<ChunkFuture>& futures);

    static std::unique_ptr<CLockableThreadPool<OnlineMapQueue>> ms_pOnlineMapThreadPool;
    static std::mutex ms_hOnlineCacheAccess;
    static std::mutex ms_hOnlinePromisesAccess;
    static PromiseMap ms_mapPromises;
    static std::unordered_map<TOnlineMapFileKey, TOnlineFile> ms_mapClientFiles;
    static std::unordered_set<TOnlineMapChunkKey> ms_setPendingRequests;
    static std::atomic<bool> ms_bExiting;
};
}  // namespace Library
