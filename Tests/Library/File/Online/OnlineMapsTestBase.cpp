/*
 * Builds the surroundings in which a generated map can be read as a streamed one: network,
 * installed content root and running chunk cache. Stream then connects the parts for one map,
 * loading its header into the header storage, putting its chunks on the server and registering its
 * file with the cache, after which OpenStreamed binds a reader to it. The writers are kept by map
 * key, so a test can replace a chunk's reply and later serve the correct one again.
 */
#include "OnlineMapsTestBase.h"

#include "Library/Source/App/CSettings.h"
#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/File/CFile.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"

#include "MapWriter/Container/OnlineHeaderList.h"
#include "MapWriter/Container/OnlineMapList.h"

#include <atomic>

using Library::COnlineMapCache;
using MorvaTest::Bytes;
using MorvaTest::HttpReply;

void OnlineMapsTestBase::SetUp()
{
    MapReaderTestBase::SetUp();
    CLowNet::NetLoad();
    ASSERT_TRUE(CLowNet::NetInitialize()) << "the cache fetches chunks only while a network interface is up";
    InstallContentRoot(m_server.Url(""));
    // Streaming is a switch on the shared manager, so TearDown has to turn it off for the tests
    // that follow.
    Manager().EnableStreaming(true);
    COnlineMapCache::Init();
}

void OnlineMapsTestBase::TearDown()
{
    // The cache stops first, so that it does not fetch over a network that is already being shut
    // down.
    COnlineMapCache::Destroy();
    Manager().EnableStreaming(false);
    CLowNet::NetDeinitialize();
    CLowNet::NetUnload();
    MapReaderTestBase::TearDown();
}

Library::COnlineMapManager& OnlineMapsTestBase::Manager()
{
    return Root::CDeletableBaseObjectSingleton<Library::COnlineMapManager>::ref();
}

std::string OnlineMapsTestBase::UniqueName()
{
    static std::atomic<int> next{0};
    // Takes the counter once, so both characters come from the same number even with several
    // threads. Number 47 gives "z1b", as 47 / 36 is 1 and the remainder 11 is 'b'. There are 36 *
    // 36 = 1296 names before they start over.
    const int number = next++;
    const char* const digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    return std::string{'z', digits[number / 36 % 36], digits[number % 36]};
}

void OnlineMapsTestBase::InstallContentRoot(const std::string& root)
{
    const auto inMaps = [](const char* name)
    { return Library::CStorageFolders::GetPath(Library::CStorageFolders::PathMaps, Root::CFilePath(name)); };
    const Bytes list = MapWriter::BuildOnlineMapList("OM 1.0 test", {});
    // Writes the files a finished preparation would leave, so the switch below can install a root
    // without any download.
    ASSERT_TRUE(Library::CFile::PutFileContents(inMaps("maps.ready"), list));
    ASSERT_TRUE(Library::CFile::PutFileContents(inMaps("info.ready"), MapWriter::BuildOnlineHeaderList({})));
    // Must be set before the switch, which takes the new root from this setting.
    Root::CSingleton<Library::CSettings>::ref()[Library::OnlineMapsAvailableContentRoot] = Root::CString(root.c_str());
    ASSERT_TRUE(Manager().SwitchToNewVersion());
}

OnlineMapsTestBase::StreamedMap OnlineMapsTestBase::Stream(const MapWriter::MapFileWriter& writer, const Bytes& content,
                                                           const std::string& folder)
{
    StreamedMap map;
    const std::string name = UniqueName();
    map.key = name + ".lv0";
    map.mapPath = folder + "/" + map.key;
    map.chunkPath = "/" + name + "/lv0/";
    map.content = content;
    // Must come before the chunks are served, because Chunk looks the writer up by key and
    // std::map::at throws when there is none.
    m_writers.emplace(map.key, writer);

    const Bytes list = MapWriter::BuildOnlineHeaderList({MapWriter::OnlineHeaderRecord(name, "lv0", writer)});
    WriteFile("info-" + name, std::string(list.begin(), list.end()));
    Library::CFile info;
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(info.Open(("info-" + name).c_str(), Library::CFile::EAccessMode::Read).IsSuccess());
    EXPECT_TRUE(Library::COnlineHeaderStorage::LoadHeaders(info));

    for (uint32_t index = 0; index < writer.GetBlockCount(); ++index)
        ServeChunk(map, index, Chunk(map, index));
    EXPECT_TRUE(COnlineMapCache::CreateOnlineMap(map.mapPath.c_str(), map.cachePath, map.file).IsSuccess());
    return map;
}

OnlineMapsTestBase::StreamedMap OnlineMapsTestBase::Stream(size_t contentSize, const std::string& folder)
{
    const Bytes content = MorvaTest::SampleText(contentSize, 7);
    // The content is split by kBlockLength; the default size gives three full chunks and one of
    // 100 bytes.
    return Stream(MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map5, kBlockLength).SetContent(content), content,
                  folder);
}

void OnlineMapsTestBase::ServeChunk(const StreamedMap& map, uint32_t index, HttpReply reply)
{
    // Serving a path again replaces its reply, which lets a test break a chunk and repair it
    // later.
    m_server.Serve(map.chunkPath + std::to_string(index), std::move(reply));
}

HttpReply OnlineMapsTestBase::Chunk(const StreamedMap& map, uint32_t index) const
{
    const Bytes chunk = m_writers.at(map.key).BuildChunk(index);
    return HttpReply::Answer(200, std::string(chunk.begin(), chunk.end()));
}

size_t OnlineMapsTestBase::RequestsFor(const StreamedMap& map, uint32_t index) const
{
    size_t count = 0;
    // Compares the whole target, so a request for chunk 12 is not counted for chunk 1.
    for (const MorvaTest::HttpRecordedRequest& request : m_server.Requests())
        count += request.target == map.chunkPath + std::to_string(index) ? 1 : 0;
    return count;
}

std::unique_ptr<Library::CFileMapReaderMT> OnlineMapsTestBase::OpenStreamed(const StreamedMap& map)
{
    auto reader = std::make_unique<Library::CFileMapReaderMT>(m_cache);
    EXPECT_TRUE(reader->Open(map.cachePath, Library::CFile::EAccessMode::Read).IsSuccess());
    // The cache gets a plain pointer to the opened reader, while ownership goes to the caller.
    COnlineMapCache::AttachOnlineMap(reader.get(), map.file, Library::CThreadPoolManager::CommonThreadPool());
    return reader;
}

ELowHttpResponseStatus OnlineMapsTestBase::Await(ChunkFuture future, std::chrono::milliseconds timeout)
{
    if (future.WaitFor(timeout) != Library::EFutureStatus::Ready)
    {
        ADD_FAILURE() << "the chunk future did not resolve";
        // Differs from success, so a caller that compares the status fails as well.
        return eLowHttpStatusUnknown;
    }
    return future.GetValue();
}

std::vector<OnlineMapsTestBase::ChunkFuture> OnlineMapsTestBase::RequestChunks(const StreamedMap& map, int32_t first,
                                                                               int32_t last)
{
    std::vector<ChunkFuture> futures;
    // Pending is required, so this does not suit a range whose chunks are already stored. Both
    // ends count: 0 to 3 must give 3 - 0 + 1 = 4 futures.
    EXPECT_EQ(COnlineMapCache::GetChunkFutures(map.file, first, last, futures).Get(), Library::EReadState::Pending);
    EXPECT_EQ(futures.size(), static_cast<size_t>(last - first + 1));
    return futures;
}
