#pragma once

#include "Library/Source/File/CFileMapReaderMT.h"
#include "Library/Source/File/Online/COnlineChunkError.h"
#include "Library/Source/File/Online/COnlineHeaderStorage.h"
#include "Library/Source/File/Online/COnlineMapCache.h"
#include "Library/Source/File/Online/COnlineMapManager.h"
#include "PAL/Network/CLowNet.h"
#include "Support/Library/ScopedCommonPool.h"
#include "Support/Servers/LoopbackHttpServer.h"

#include "../MapReaderTestBase.h"

#include <chrono>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Streamed map files over a real content server on 127.0.0.1: a running chunk cache, streaming enabled, a
// network the request layer counts as up, and the installed content root pointing at the server.
//
// The cache's keys, its received replies and the stored headers live for the whole process, so every test
// streams files of names no other test used (UniqueName).
class OnlineMapsTestBase : public MapReaderTestBase
{
protected:
    using ChunkFuture = Library::COnlineMapCache::ChunkFuture;

    // One streamed map file: its content, what the server serves, and its registration with the cache.
    struct StreamedMap
    {
        std::string key;        // "a01.lv0"
        std::string mapPath;    // "streamed/a01.lv0"
        std::string chunkPath;  // "/a01/lv0/" of the server, the chunk index follows
        MorvaTest::Bytes content;
        Library::COnlineMapCache::TOnlineFile file;
        Root::CFilePath cachePath;
    };

    void SetUp() override;
    void TearDown() override;

    static Library::COnlineMapManager& Manager();
    // A three-character name, new for each call.
    static std::string UniqueName();
    // Makes root the installed content root the way a version switch does.
    static void InstallContentRoot(const std::string& root);

    // Stores the file's header in the header list, serves all its chunks and registers it with the cache.
    StreamedMap Stream(const MapWriter::MapFileWriter& writer, const MorvaTest::Bytes& content,
                       const std::string& folder = "streamed");
    StreamedMap Stream(size_t contentSize = 3 * kBlockLength + 100, const std::string& folder = "streamed");
    void ServeChunk(const StreamedMap& map, uint32_t index, MorvaTest::HttpReply reply);
    MorvaTest::HttpReply Chunk(const StreamedMap& map, uint32_t index) const;
    // The requests of the server for the map's chunk.
    size_t RequestsFor(const StreamedMap& map, uint32_t index) const;
    // A reader of the registered cache file, bound to the cache.
    std::unique_ptr<Library::CFileMapReaderMT> OpenStreamed(const StreamedMap& map);

    // The status the future resolved with; fails the test when it did not resolve within the time.
    static ELowHttpResponseStatus Await(ChunkFuture future,
                                        std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // What the future (of a chunk, or of a read that needed one) failed with; empty, failing the test, when it did
    // not resolve within the time or resolved otherwise.
    template <class T>
    static std::optional<Library::COnlineChunkError>
    AwaitChunkError(Library::CFuture<T> future, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        if (future.WaitFor(timeout) != Library::EFutureStatus::Ready)
        {
            ADD_FAILURE() << "the future did not resolve";
            return std::nullopt;
        }
        try
        {
            future.CheckFutureState();
            ADD_FAILURE() << "the future resolved with a value";
        }
        catch (const Library::COnlineChunkError& error)
        {
            return error;
        }
        catch (const std::exception& error)
        {
            ADD_FAILURE() << "the future failed with " << error.what();
        }
        return std::nullopt;
    }
    // The futures of the chunks, which must all be missing.
    static std::vector<ChunkFuture> RequestChunks(const StreamedMap& map, int32_t first, int32_t last);

    // Streamed reads and version checks go on on the common pool.
    const MorvaTest::ScopedCommonPool m_commonPool;
    MorvaTest::LoopbackHttpServer m_server;

private:
    std::map<std::string, MapWriter::MapFileWriter> m_writers;
};

// The cache file operations, reached through a subclass.
struct CacheFile : Library::COnlineMapCache
{
    using COnlineMapCache::AllocateOnlineFile;
    using COnlineMapCache::ClearChunk;
    using COnlineMapCache::CreateOnlineFile;
    using COnlineMapCache::OpenOnlineFile;
    using COnlineMapCache::ReadChunk;
    using COnlineMapCache::WriteChunk;
};
