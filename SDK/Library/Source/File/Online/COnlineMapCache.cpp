/*
 * Holds the state shared by the streamed map files and runs its life cycle, from Init to Destroy.
 * CreateOnlineMap registers an open cache file under its key, and AttachOnlineMap lets a reader
 * draw its blocks from it. Replies kept by COnlineMapJob reach the cache files through Sync, which
 * posts a job when called on the main thread and does the writing on other threads. The cache lock
 * guards the registered files and the pending requests; the promise lock guards the waiting
 * promises.
 */
#include "Library/Source/File/Online/COnlineMapCache.h"

#include "Library/Source/Debug/CFileOpStats.h"
#include "Library/Source/Debug/CStatOnline.h"
#include "Library/Source/Dispatcher/CLockableThreadPool.h"
#include "Library/Source/File/CFileMapReaderMT.h"
#include "Library/Source/File/Online/COnlineMapBlockSource.h"
#include "Library/Source/File/Online/COnlineMapJob.h"
#include "Library/Source/File/Online/COnlineMapManager.h"
#include "Library/Source/File/Online/CSyncJob.h"
#include "PAL/System/CLowThread.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Root/Source/Log/Log.h"

namespace Library
{
namespace
{
constexpr size_t kPromiseKeys = 997;

COnlineMapManager& Manager()
{
    return Root::CDeletableBaseObjectSingleton<COnlineMapManager>::ref();
}

void TraceChunk(const char* handler, const TOnlineMapChunkKey& key, uint32_t size)
{
    if (!Manager().IsLogEnabled())
        return;
    MORVA_LOG(Trace) << "js:handlers.onlineio." << handler << "({file:'" << key.m_fileKey.GetText()
                     << "', chunk:" << key.m_nIndex << ", size:" << size
                     << ", level: " << CStatOnline::GetLevelOfDetail() << "});\n";
}
}  // namespace

// The received-packet store of the jobs is defined here, before the pool: the pool is destroyed first at exit,
// and the jobs it drops then still find the store and the promises.
std::mutex COnlineMapJob::ms_hPacketsAccess;
COnlineMapJob::PacketMap COnlineMapJob::ms_mapPacketsReceived;
std::mutex COnlineMapCache::ms_hOnlineCacheAccess;
std::mutex COnlineMapCache::ms_hOnlinePromisesAccess;
COnlineMapCache::PromiseMap COnlineMapCache::ms_mapPromises;
std::unordered_map<TOnlineMapFileKey, COnlineMapCache::TOnlineFile> COnlineMapCache::ms_mapClientFiles;
std::unordered_set<TOnlineMapChunkKey> COnlineMapCache::ms_setPendingRequests;
std::atomic<bool> COnlineMapCache::ms_bExiting{false};
std::unique_ptr<CLockableThreadPool<OnlineMapQueue>> COnlineMapCache::ms_pOnlineMapThreadPool =
    std::make_unique<CLockableThreadPool<OnlineMapQueue>>("Online map thread pool", 1);

void COnlineMapCache::Init()
{
    ms_bExiting = false;
    {
        std::lock_guard lock(ms_hOnlinePromisesAccess);
        // Destroy swaps the map for an empty one and so takes its buckets away; that is why each
        // Init reserves them again. The number is no limit, the map still grows past it.
        ms_mapPromises.reserve(kPromiseKeys);
    }
    ms_pOnlineMapThreadPool->TryCreate();
}

void COnlineMapCache::Destroy()
{
    // Set first, so that a synchronisation step that starts from here on returns 0 and leaves its
    // replies in the store of COnlineMapJob.
    ms_bExiting = true;
    // Taken before the pool drops its jobs, so that their readers see "broken_promise" rather than a failure.
    PromiseMap promises;
    {
        std::lock_guard lock(ms_hOnlinePromisesAccess);
        promises.swap(ms_mapPromises);
    }
    ms_pOnlineMapThreadPool->TryInvalidateWorkContainer();
    ms_pOnlineMapThreadPool->TryDestroy();
    {
        // GetChunk uses the handles under this same lock, so none is closed in the middle of a
        // read. Once the map is cleared, RegisteredFile returns null for the record copies that
        // readers still hold, and their closed handles are not used.
        std::lock_guard lock(ms_hOnlineCacheAccess);
        for (const auto& [key, file] : ms_mapClientFiles)
            Filesystem::FileClose(file.m_hFile);
        ms_mapClientFiles.clear();
    }
    // Unlocked: breaking a promise runs the continuations of its future.
    promises.clear();
}

bool COnlineMapCache::Empty()
{
    std::lock_guard lock(ms_hOnlineCacheAccess);
    return ms_mapClientFiles.empty();
}

// The lock is released while the cache file is opened or created, so two threads may open the same
// file; the emplace below decides which handle stays. On Error the caller gets the cache path and
// a record in which only the key was changed.
CReadState COnlineMapCache::CreateOnlineMap(const Root::CFilePath& mapPath, Root::CFilePath& cachePath,
                                            TOnlineFile& file)
{
    const TOnlineMapFileKey key = TOnlineMapFileKey::FromPath(mapPath);
    file.m_key = key;
    cachePath = mapPath + "." + COnlineMapManager::GetCachedFileExtension();
    {
        std::lock_guard lock(ms_hOnlineCacheAccess);
        const auto registered = ms_mapClientFiles.find(key);
        if (registered != ms_mapClientFiles.end())
        {
            file = registered->second;
            return EReadState::Success;
        }
    }
    // A name that does not fit a key can never be fetched.
    TOnlineFile opened;
    opened.m_key = key;
    // The order matters: an empty key touches no file, and a new cache file is created only when
    // the existing one can't be opened, which keeps chunks stored earlier.
    if (key.IsEmpty() || (!OpenOnlineFile(cachePath, opened) && !CreateOnlineFile(cachePath, key, opened)))
        return EReadState::Error;

    std::lock_guard lock(ms_hOnlineCacheAccess);
    const auto [entry, inserted] = ms_mapClientFiles.emplace(key, opened);
    // Another thread registered the name meanwhile: its record is the one.
    if (!inserted)
        Filesystem::FileClose(opened.m_hFile);
    file = entry->second;
    return EReadState::Success;
}

void COnlineMapCache::AttachOnlineMap(CFileMapReaderMT* reader, const TOnlineFile& file, IExecutor& pool)
{
    // The reader takes ownership of the source, and the source holds its own copy of the record,
    // so file may go away after the call.
    reader->AttachStreamedSource(std::make_unique<COnlineMapBlockSource>(file), pool);
}

uint32_t COnlineMapCache::Sync()
{
    // The main thread does no file writing here. While replies wait it only posts a job, so the
    // statistics below are refreshed just by the calls that find no reply waiting.
    if (CLowThread::ThreadIsMain())
    {
        if (!COnlineMapJob::IsEmpty())
        {
            ms_pOnlineMapThreadPool->Post(std::make_shared<CSyncJob>());
            return 0;
        }
        // The activity statistics are kept on the engine thread only.
        size_t pending = 0;
        {
            std::lock_guard lock(ms_hOnlineCacheAccess);
            pending = ms_setPendingRequests.size();
        }
        CStatOnline::ActivityMonitor(pending);
        Root::CSingleton<CFileOpStats>::ref().SetNumOfPendingRequests(pending);
        return 0;
    }
    if (ms_bExiting)
        return 0;
    // Held from taking the replies until they are written, so a reader that gets this lock sees a
    // chunk's pending mark and its table entry change together. It also has to come before the
    // packet lock.
    std::lock_guard lock(ms_hOnlineCacheAccess);
    PacketMap packets;
    const size_t count = COnlineMapJob::Sync(packets);
    if (count > 0)
        ProcessDownloadedPackets(packets);
    return static_cast<uint32_t>(count);
}

// The caller holds the cache lock, which both the pending set and RegisteredFile need.
void COnlineMapCache::ProcessDownloadedPackets(PacketMap& packets)
{
    for (const auto& [key, packet] : packets)
    {
        // Erased whatever the outcome: with the mark left behind, GetChunk would go on answering
        // Pending for a failed or cancelled chunk and no new download would start.
        ms_setPendingRequests.erase(key);
        // Null data means the request failed; there is nothing to write, and the chunk stays
        // absent until a later read requests it.
        if (!packet.m_pData)
        {
            TraceChunk("onChunkTimedOut", key, packet.m_nSize);
            CStatOnline::OnFailedRequest();
            continue;
        }
        // Looked up anew for each reply, since the file may have been unregistered after the
        // request was made. Such a reply is dropped, as is a cancelled one.
        const TOnlineFile* file = RegisteredFile(key.m_fileKey, key.m_nIndex);
        if (packet.m_nSize == COnlineMapJob::kCancelledSize || !file)
            continue;
        // A write that fails leaves the chunk absent; the next read fetches it again.
        WriteChunk(*file, key.m_nIndex, packet.m_pData.get(), static_cast<uint16_t>(packet.m_nSize));
        CStatOnline::OnHandledRequest();
        TraceChunk("onChunkReceived", key, packet.m_nSize);
        Root::CSingleton<CFileOpStats>::ref().AddRecieved({std::string(key.m_fileKey.GetText()), key.m_nIndex},
                                                          packet.m_nSize);
    }
}

// Each waiter has its own promise, so one reply may resolve several. A key without waiters is
// normal, for instance after GetChunk started the download or Destroy took the promises.
// Continuations run with the promise lock held and must not call back into the cache from here.
void COnlineMapCache::SetPromises(const TOnlineMapChunkKey& key, const std::exception_ptr& failure)
{
    std::lock_guard lock(ms_hOnlinePromisesAccess);
    const auto found = ms_mapPromises.find(key);
    if (found == ms_mapPromises.end())
        return;
    for (const auto& promise : found->second)
    {
        if (failure)
            promise->SetException(failure);
        else
            promise->SetValue(eLowHttpStatusSuccess);
    }
    ms_mapPromises.erase(found);
}

}  // namespace Library
