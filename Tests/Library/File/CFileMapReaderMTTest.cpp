/*
 * Covers the synchronous side of CFileMapReaderMT with map files generated on the fly: reading and
 * seeking, positions kept per thread and path, the shared block cache, refused headers, corrupt
 * blocks, custom decoders, dictionaries and odd block tables. Most tests write a map, open it, and
 * compare what ReadAt returns with the same slice of the source content, where an empty result
 * stands for a failed read. Readers usually share the fixture's m_cache, so block identity matters
 * as much as the bytes. Tests that need eviction or a cold cache make their own.
 */
#include "Support/Log/CLogCapture.h"

#include "MapReaderTestBase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <utility>

namespace
{
using Library::CFile;
using Library::CFileMapReaderMT;
using MapWriter::EMapFileTag;
using MapWriter::MapFileWriter;
using MorvaTest::Bytes;
using MorvaTest::MapFileCase;
using Seek = CFile::ESeekMode;

const MapFileCase kMap1{"Map1", EMapFileTag::Map1};
const MapFileCase kMapC{"MapCCustom", EMapFileTag::MapC, false, false, /*custom=*/true};

class CFileMapReaderMTTest : public MapReaderTestBase
{
protected:
    // corrupt.map: three blocks of content, the second of which decodes to too few bytes.
    void WriteCorruptMap(const Bytes& content)
    {
        // Block 1 is encoded from just 100 bytes, so it decodes without trouble but comes out
        // shorter than kBlockLength.
        Write("corrupt.map", MapFileWriter(EMapFileTag::Map1, kBlockLength)
                                 .SetContent(content)
                                 .SetBlockPlain(1, Bytes(content.begin(), content.begin() + 100)));
    }
};

class MapReaderRoundTrip : public MapReaderTestBase, public testing::WithParamInterface<MapFileCase>
{
};

TEST_P(MapReaderRoundTrip, ReadsTheDecodedStreamInPiecesOfAnySize)
{
    const Bytes content = MorvaTest::SampleText(10000, 11);
    auto reader = OpenReader(WriteMap(std::string("maps/") + GetParam().name + ".map", GetParam(), content));
    EXPECT_EQ(reader->GetLength(), 10000u);

    Bytes stream;
    // A piece size that doesn't divide the length: ten reads give 999 bytes each, the eleventh
    // gives the last 10, and the twelfth fails and ends the loop.
    Bytes piece(999);
    unsigned int got = 0;
    while (reader->Read(piece.data(), static_cast<unsigned int>(piece.size()), &got).IsSuccess())
        stream.insert(stream.end(), piece.begin(), piece.begin() + got);
    EXPECT_EQ(stream, content);
    // Jumps back from the end of the stream, so a plain sequential pass is not all that works.
    EXPECT_EQ(ReadAt(*reader, 8190, 5), Slice(content, 8190, 5));
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryTag, MapReaderRoundTrip, testing::ValuesIn(MorvaTest::AllMapFileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CFileMapReaderMTTest, PositionsStopAtTheLength)
{
    const Bytes content = MorvaTest::SampleText(10000, 2);
    auto reader = OpenReader(WriteMap("ten.map", kMap1, content));
    char buffer[100];
    // Starts away from 0 to show that even a refused read sets the count.
    unsigned int got = 7;
    EXPECT_TRUE(reader->Read(buffer, 0, &got).IsError());
    EXPECT_EQ(got, 0u);

    ASSERT_TRUE(reader->Seek(9990, Seek::Begin));
    // Only 10 bytes are left at 9990. A shortened read is a success, and only the next one, which
    // finds nothing, is an error.
    EXPECT_TRUE(reader->Read(buffer, 100, &got).IsSuccess());
    EXPECT_EQ(got, 10u);
    EXPECT_EQ(reader->GetPosition(), 10000u);
    EXPECT_TRUE(reader->Read(buffer, 100, &got).IsError());

    EXPECT_TRUE(reader->Seek(0, Seek::End));
    EXPECT_EQ(reader->GetPosition(), 10000u);
    reader->Seek(0, Seek::Begin);
    CLogCapture log;
    // The refused seek still moves the position: 0 minus 1 wraps in 32 bits to 4294967295, and the
    // read that follows fails from there.
    EXPECT_FALSE(reader->Seek(-1, Seek::Current));
    EXPECT_EQ(log.CountContaining("CFileMapReaderMT::Seek: offset outside the file"), 1u);
    EXPECT_EQ(reader->GetPosition(), 4294967295u);
    EXPECT_TRUE(reader->Read(buffer, 1, &got).IsError());

    // The reader is for reading only, so both calls are refused.
    EXPECT_FALSE(reader->Write("x", 1, nullptr));
    EXPECT_FALSE(reader->Create("new.map", CFile::EAccessMode::Write));
}

TEST_F(CFileMapReaderMTTest, ThreadsAndReopenedPathsKeepTheirPositions)
{
    const Bytes content = MorvaTest::SampleText(10000, 4);
    auto reader = OpenReader(WriteMap("pos.map", kMap1, content));
    reader->Seek(4990, Seek::Begin);
    // Reading 10 bytes at 4990 leaves this thread's position for the path at 5000, which the
    // reopened file picks up below.
    ASSERT_EQ(ReadAt(*reader, 4990, 10), Slice(content, 4990, 10));
    uint32_t otherPosition = 1;
    // A thread that hasn't used the path starts at 0. The variable begins at 1, so the 0 has to
    // come from the reader.
    std::thread([&] { otherPosition = reader->GetPosition(); }).join();
    EXPECT_EQ(otherPosition, 0u);

    // The position outlives the reader; the block it held does not serve another file at the same path.
    reader.reset();
    const Bytes changed = MorvaTest::SampleText(10000, 5);
    WriteMap("pos.map", kMap1, changed);
    // With a new cache nothing decoded from the old file can be found there, so the byte below
    // must come from the changed file.
    Library::CDataBlockCache fresh(4);
    CFileMapReaderMT again(fresh);
    ASSERT_TRUE(again.Open("pos.map", CFile::EAccessMode::Read).IsSuccess());
    EXPECT_EQ(again.GetPosition(), 5000u);
    char byte = 0;
    EXPECT_TRUE(again.Read(&byte, 1, nullptr).IsSuccess());
    EXPECT_EQ(byte, char(changed[5000]));
}

TEST_F(CFileMapReaderMTTest, BlocksAreDecodedOnceAndSharedThroughTheCache)
{
    const Bytes content = MorvaTest::SampleText(3 * kBlockLength, 6);
    MapFileWriter writer(EMapFileTag::MapC, kBlockLength);
    // All three blocks are custom, so each decoding goes through m_decoder and is counted there.
    // That makes a cache hit visible as a count that doesn't rise.
    writer.SetContent(content).SetCustomBlocks({0, 1, 2}, MorvaTest::XorEncode);
    auto reader = OpenReader(Write("shared.map", writer));

    // One read over three blocks loads each; the last stays the thread's current block.
    EXPECT_EQ(ReadAt(*reader, 100, 2 * kBlockLength), Slice(content, 100, 2 * kBlockLength));
    // The read covers 100 to 2 * kBlockLength + 100, which touches blocks 0, 1 and 2, one decoding
    // each.
    EXPECT_EQ(m_decoder.m_nCalls, 3);
    EXPECT_EQ(m_cache.GetCount(), 3u);
    EXPECT_NE(reader->GetCurrentFileStateRef().m_pBlock, nullptr);
    // The current block is the last one touched, block 2, and its start is given as an offset in
    // the decoded stream.
    EXPECT_EQ(reader->GetCurrentFileStateRef().m_nBlockStart, 2 * kBlockLength);

    // Another thread finds the blocks cached.
    Bytes seen;
    // Joined before seen is compared, since the thread writes it.
    std::thread([&] { seen = ReadAt(*reader, 0, 3 * kBlockLength); }).join();
    EXPECT_EQ(seen, content);
    EXPECT_EQ(m_decoder.m_nCalls, 3);
}

TEST_F(CFileMapReaderMTTest, BlocksOfAnotherFileAtTheSamePathOrOfTheSameNameAreNotServed)
{
    const Bytes first = MorvaTest::SampleText(2 * kBlockLength, 16);
    const Bytes second = MorvaTest::SampleText(2 * kBlockLength, 17);
    auto reader = OpenReader(WriteMap("replaced.map", kMap1, first));
    // Puts both blocks of the first file in the cache. Identifying them by path and index alone
    // would serve them again after the replacement.
    ASSERT_EQ(ReadAt(*reader, 0, 2 * kBlockLength), first);

    // The file is replaced by one of the same geometry, then read again through the same cache.
    WriteMap("replaced.map", kMap1, second);
    // The same reader object is opened again without being closed first.
    ASSERT_TRUE(reader->Open("replaced.map", CFile::EAccessMode::Read).IsSuccess());
    EXPECT_EQ(ReadAt(*reader, 0, 2 * kBlockLength), second);
    auto another = OpenReader("replaced.map");
    EXPECT_EQ(ReadAt(*another, kBlockLength + 5, 10), Slice(second, kBlockLength + 5, 10));

    const Bytes third = MorvaTest::SampleText(2 * kBlockLength, 18);
    // Shares the file name but not the folder, so the bare name can't identify a block either.
    auto namesake = OpenReader(WriteMap("other/replaced.map", kMap1, third));
    EXPECT_EQ(ReadAt(*namesake, 0, 2 * kBlockLength), third);
}

TEST_F(CFileMapReaderMTTest, EvictedCurrentBlockStaysReadable)
{
    // Room for a single block, so loading another one pushes out the first.
    Library::CDataBlockCache small(1);
    const Bytes content = MorvaTest::SampleText(2 * kBlockLength, 8);
    Write("evict.map", MapFileWriter(EMapFileTag::Map3, kBlockLength).SetContent(content));
    CFileMapReaderMT first(small), second(small);
    ASSERT_TRUE(first.Open("evict.map", CFile::EAccessMode::Read).IsSuccess());
    ASSERT_TRUE(second.Open("evict.map", CFile::EAccessMode::Read).IsSuccess());

    EXPECT_EQ(ReadAt(first, 0, 10), Slice(content, 0, 10));
    Bytes evicting;
    // Runs in its own thread because readers of one path on one thread share a position, and this
    // thread's state should stay on block 0.
    std::thread([&] { evicting = ReadAt(second, kBlockLength, 10); }).join();
    EXPECT_EQ(evicting, Slice(content, kBlockLength, 10));
    EXPECT_EQ(small.GetCount(), 1u);
    EXPECT_FALSE(small.Lookup(first.BlockId(0)).has_value());
    // Still in block 0, which the cache no longer has.
    EXPECT_EQ(ReadAt(first, 4000, 96), Slice(content, 4000, 96));
}

TEST_F(CFileMapReaderMTTest, FourThreadsReadExactBytes)
{
    // The last block is a short one of 123 bytes, so the random reads also meet a partial block
    // and the end of the file.
    const Bytes content = MorvaTest::SampleText(64 * kBlockLength + 123, 9);
    auto reader = OpenReader(WriteMap("many.map", {"Map5", EMapFileTag::Map5}, content));
    std::vector<std::thread> threads;
    std::atomic<int> mismatches{0};
    for (uint32_t t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [&, t]
            {
                uint32_t seed = t + 1;
                for (int i = 0; i < 300; ++i)
                {
                    // A simple generator whose unsigned product wraps at 32 bits. Each thread
                    // starts from its own seed, t + 1, so every run repeats the same reads.
                    seed = seed * 1664525u + 1013904223u;
                    const uint32_t offset = (seed >> 8) % static_cast<uint32_t>(content.size());
                    // Sizes run from 1 to 9000. A read near the end comes back shorter, and Slice
                    // is cut in the same way.
                    const uint32_t size = 1 + (seed >> 4) % 9000;
                    // Mismatches are only counted here and judged once after the joins.
                    if (ReadAt(*reader, offset, size) != Slice(content, offset, size))
                        ++mismatches;
                }
            });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, 0);
}

TEST_F(CFileMapReaderMTTest, HeadersThatLieAreRefusedAtOpenWithTheirError)
{
    using EHeaderError = Library::CMapFileLayout::EHeaderError;
    const Bytes content = MorvaTest::SampleText(10000, 12);
    // Builds an otherwise valid map and overwrites one header field, so each case fails for one
    // reason.
    const auto lying = [&](MapWriter::EMapHeaderField field, uint32_t value)
    { return MapFileWriter(EMapFileTag::Map1, kBlockLength).SetContent(content).SetHeaderField(field, value); };
    WriteFile("short.map", "1PAM");
    Write("badtag.map", lying(MapWriter::EMapHeaderField::Tag, 0x3150414D));
    Write("block.map", lying(MapWriter::EMapHeaderField::BlockLength, 0));
    // The content is 10000 bytes, while a table of 100000 entries at 4 bytes each would need
    // 400000.
    Write("table.map", lying(MapWriter::EMapHeaderField::BlockCount, 100000));
    struct Case
    {
        const char* name;
        EHeaderError error;
        std::vector<std::string> log;
    };
    // A missing file is an open error but no header error, and it logs nothing. The other cases
    // each log one line.
    const Case cases[] = {
        {"missing.map", EHeaderError::None, {}},
        {"short.map", EHeaderError::ShortFile, {"E CFileMapReaderMT: header of short.map is cut short"}},
        {"badtag.map", EHeaderError::UnknownTag, {"E CFileMapReaderMT: header of badtag.map has an unknown tag"}},
        {"block.map",
         EHeaderError::BadBlockLength,
         {"E CFileMapReaderMT: header of block.map has a block length of 0 or above 16 MiB"}},
        {"table.map",
         EHeaderError::BadTable,
         {"E CFileMapReaderMT: header of table.map puts its block table outside the file or gives it too few entries"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFileMapReaderMT reader(m_cache);
        CLogCapture log;
        EXPECT_TRUE(reader.Open(c.name, CFile::EAccessMode::Read).IsError());
        EXPECT_EQ(reader.GetHeaderError(), c.error);
        // Compares the complete log, so an extra message fails the case as well.
        EXPECT_EQ(log.Take(), c.log);
        // A refused open must leave the reader closed, without a mode, and failing its reads.
        EXPECT_FALSE(reader.IsOpen());
        EXPECT_EQ(reader.GetMode(), Library::TFileMapCompression::ModeNone);
        char byte;
        EXPECT_TRUE(reader.Read(&byte, 1, nullptr).IsError());
    }
    // A later open that succeeds clears the error.
    Write("short.map", MapFileWriter(EMapFileTag::Map1, kBlockLength).SetContent(content));
    // The same reader fails once and then opens short.map, which by now has been rewritten as a
    // valid map.
    CFileMapReaderMT reader(m_cache);
    ASSERT_TRUE(reader.Open("table.map", CFile::EAccessMode::Read).IsError());
    ASSERT_TRUE(reader.Open("short.map", CFile::EAccessMode::Read).IsSuccess());
    EXPECT_EQ(reader.GetHeaderError(), EHeaderError::None);
}

TEST_F(CFileMapReaderMTTest, CorruptBlockIsAReadErrorAndNeverCached)
{
    const Bytes content = MorvaTest::SampleText(3 * kBlockLength, 13);
    WriteCorruptMap(content);
    auto reader = OpenReader("corrupt.map");
    Bytes buffer(2 * kBlockLength);
    unsigned int got = 0;
    // The read starts 10 bytes before block 1, so it gets those 10 from block 0 and then meets the
    // bad block.
    reader->Seek(kBlockLength - 10, Seek::Begin);
    CLogCapture log;
    EXPECT_TRUE(reader->Read(buffer.data(), kBlockLength, &got).IsError());
    EXPECT_EQ(log.CountContaining("block 1 of corrupt.map decodes to too few bytes"), 1u);
    // The call is an error, yet the bytes read before the bad block are counted and the position
    // moves past them.
    EXPECT_EQ(got, 10u);
    EXPECT_EQ(reader->GetPosition(), kBlockLength);
    // If the short block were cached, later reads would find it there and take it for a good one.
    EXPECT_FALSE(m_cache.Lookup(reader->BlockId(1)).has_value());
    // Offset 5 lies within the 100 bytes that do decode, but the block fails as a whole.
    EXPECT_TRUE(ReadAt(*reader, kBlockLength + 5, 1).empty());
    EXPECT_EQ(ReadAt(*reader, 2 * kBlockLength, 5), Slice(content, 2 * kBlockLength, 5));
}

// Parts side by side whose run meets a block that does not decode are read one by one: those that keep off the
// block get their own bytes.
TEST_F(CFileMapReaderMTTest, PartsOfARunOverACorruptBlockGetTheirOwnBytes)
{
    const Bytes content = MorvaTest::SampleText(3 * kBlockLength, 15);
    WriteCorruptMap(content);
    auto reader = OpenReader("corrupt.map");
    // Measured from the border between blocks 0 and 1, the parts cover -20 to -12, -14 to -4, -6
    // to 6 and -8 to -4. They overlap, so they can be read as one run, but only the third reaches
    // into block 1.
    const std::pair<uint32_t, uint32_t> parts[] = {
        {kBlockLength - 20, 8}, {kBlockLength - 14, 10}, {kBlockLength - 6, 12}, {kBlockLength - 8, 4}};
    // Gives each of the two calls its own descriptors.
    const auto request = [&parts]
    {
        CFile::MultiReadAsyncDesc reads;
        for (const auto& [offset, size] : parts)
        {
            CFile::ReadDescriptor part;
            part.m_nOffset = offset;
            part.m_nSize = size;
            reads.m_reads.push_back(part);
        }
        return reads;
    };
    CLogCapture log;
    // Also as views into the run: each part read on its own writes its bytes in its place.
    for (const CFile::MultiReadAsyncDesc& result :
         {reader->MultiReadAsync(request()).GetValue(), reader->MultiReadViewsAsync(request()).GetValue()})
    {
        for (const size_t i : {0u, 1u, 3u})
        {
            const CFile::ReadDescriptor& part = result.m_reads[i];
            EXPECT_FALSE(part.m_bFailed) << i;
            EXPECT_EQ(Bytes(part.m_pData, part.m_pData + part.m_nBytesRead),
                      Slice(content, parts[i].first, parts[i].second))
                << i;
        }
        // The third part fails as a whole, although its first 6 bytes lie in the good block.
        EXPECT_TRUE(result.m_reads[2].m_bFailed);
    }
}

TEST_F(CFileMapReaderMTTest, CustomBlocksWaitForTheirDecoder)
{
    const Bytes content = MorvaTest::SampleText(10000, 14);
    WriteMap("terrain.map", kMapC, content);
    // Made directly rather than through OpenReader, so that no custom decoder is set yet.
    CFileMapReaderMT reader(m_cache);
    ASSERT_TRUE(reader.Open("terrain.map", CFile::EAccessMode::Read).IsSuccess());
    EXPECT_EQ(ReadAt(reader, 10, 10), Slice(content, 10, 10));  // block 0 is LZMA
    // Block 1 is custom and can't be decoded yet. Only the read fails; the file stays open.
    EXPECT_TRUE(ReadAt(reader, kBlockLength, 10).empty());
    // The decoder takes effect without a new open, so the failure just before must not stick to
    // the block.
    reader.m_pCustomDecoder = &m_decoder;
    EXPECT_EQ(ReadAt(reader, kBlockLength, 10), Slice(content, kBlockLength, 10));
}
}  // namespace

namespace
{
// A dictionary provider that answers with whatever future the test's function returns and records
// the names it was asked for. This lets a test decide when a dictionary arrives or how it fails.
class CScriptedDictProvider : public Library::IDictProvider
{
public:
    explicit CScriptedDictProvider(std::function<Library::CFuture<ZSTD_DDict*>()> answer) : m_answer(std::move(answer))
    {
    }
    Library::CFuture<ZSTD_DDict*> Provide(const Root::CString& name) override
    {
        m_names.push_back(name.GetBuffer());
        return m_answer();
    }

    std::function<Library::CFuture<ZSTD_DDict*>()> m_answer;
    std::vector<std::string> m_names;
};

TEST_F(CFileMapReaderMTTest, DictionaryMayArriveAfterOpen)
{
    const Bytes content = MorvaTest::SampleText(10000, 15);
    WriteMap("maps/dict.map", {"Map5Dictionary", EMapFileTag::Map5, false, /*dictionary=*/true}, content);

    auto promise = std::make_shared<Library::CPromise<ZSTD_DDict*>>();
    // The provider refers to the promise by reference, which is declared earlier and so outlives
    // the reader that owns the provider.
    auto provider = std::make_unique<CScriptedDictProvider>([&] { return promise->GetFuture(); });
    // Ownership goes to the reader on the next line, so the reference is taken first and is good
    // only while that reader lives.
    CScriptedDictProvider& providerRef = *provider;
    CFileMapReaderMT later(m_cache, std::move(provider));
    ASSERT_TRUE(later.Open("maps/dict.map", CFile::EAccessMode::Read).IsSuccess());
    // The provider is asked once, during the open, with the file name and no folder.
    EXPECT_EQ(providerRef.m_names, std::vector<std::string>{"dict.map"});
    // A read doesn't wait for the dictionary; it fails, and the same read succeeds once the
    // dictionary is there.
    EXPECT_TRUE(ReadAt(later, 0, 10).empty());
    // release() lets go of the dictionary, because the future carries a plain pointer.
    std::thread([&] { promise->SetValue(MorvaTest::DigestDictionary(MorvaTest::SampleDictionary()).release()); })
        .join();
    EXPECT_EQ(ReadAt(later, 0, 10), Slice(content, 0, 10));
    EXPECT_EQ(later.GetDictionaryFailure(), nullptr);
}

TEST_F(CFileMapReaderMTTest, DictionaryThatFailsToLoadIsReportedAndItsBlocksFail)
{
    const Bytes content = MorvaTest::SampleText(10000, 15);
    WriteMap("maps/dict.map", {"Map5Dictionary", EMapFileTag::Map5, false, /*dictionary=*/true}, content);
    // The first round has the future failed before the open, the second fails it from another
    // thread afterwards. Both must end in the same state and the same log.
    for (const bool atOnce : {true, false})
    {
        SCOPED_TRACE(atOnce ? "failed at once" : "failed after the open");
        auto promise = std::make_shared<Library::CPromise<ZSTD_DDict*>>();
        const auto fail = [promise]
        { promise->SetException(std::make_exception_ptr(std::runtime_error("no such dictionary"))); };
        CFileMapReaderMT reader(m_cache, std::make_unique<CScriptedDictProvider>([&] { return promise->GetFuture(); }));
        CLogCapture log;
        if (atOnce)
            fail();
        // The open succeeds even when the dictionary has already failed; only blocks that need it
        // are lost.
        ASSERT_TRUE(reader.Open("maps/dict.map", CFile::EAccessMode::Read).IsSuccess());
        if (!atOnce)
        {
            EXPECT_EQ(reader.GetDictionaryFailure(), nullptr);
            std::thread(fail).join();
        }

        // The failure is kept as the provider's own exception, so its type can be checked by
        // throwing it again.
        const std::exception_ptr failure = reader.GetDictionaryFailure();
        ASSERT_NE(failure, nullptr);
        EXPECT_THROW(std::rethrow_exception(failure), std::runtime_error);
        EXPECT_TRUE(ReadAt(reader, 0, 10).empty());
        // Two lines in this order: the failed dictionary, named by file name, then the block that
        // needed it, named by path. Asking for the failure adds no line.
        EXPECT_EQ(log.Take(), (std::vector<std::string>{
                                  "E CFileMapReaderMT: the dictionary of dict.map failed to load: no such dictionary",
                                  "E CFileMapReaderMT: block 0 of maps/dict.map does not decode: its dictionary "
                                  "failed to load"}));
    }
}
}  // namespace

namespace
{
// Tests how the reader finds its records through the block table, using maps whose table or record
// lengths are changed after they are laid out.
class CFileMapReaderMTLayoutTest : public MapReaderTestBase
{
protected:
    // Entry index of the honest file that writer builds.
    static uint32_t HonestEntry(const MapFileWriter& writer, uint32_t index)
    {
        // The 32-bit value at byte 4 of the file is the offset of the table, and entries are 4
        // bytes each, so entry 2 sits 8 bytes into the table.
        const Bytes file = writer.Build();
        const uint32_t table = Library::CMapFileLayout::ReadU32(file.data() + 4);
        return Library::CMapFileLayout::ReadU32(file.data() + table + 4 * index);
    }
};

TEST_F(CFileMapReaderMTLayoutTest, RecordsAreReadWhereverTheTableSaysAndLyingOnesFailOnlyTheirBlock)
{
    const Bytes content = MorvaTest::SampleText(3 * kBlockLength, 21);
    const Bytes block0 = Slice(content, 0, kBlockLength);
    const Bytes block1 = Slice(content, kBlockLength, kBlockLength);
    const Bytes block2 = Slice(content, 2 * kBlockLength, kBlockLength);
    const MapFileWriter honest = MapFileWriter(EMapFileTag::Map5, kBlockLength).SetContent(content);
    struct Case
    {
        const char* name;
        std::function<void(MapFileWriter&)> change;
        std::vector<Bytes> blocks;  // empty for a block that fails
        const char* error;
    };
    // The first case swaps entries 0 and 2 of a valid table. The records stay where they were, so
    // the stream reads as block 2, block 1, block 0 without an error.
    const Case cases[] = {
        // Each record then ends far from where the next entry points.
        {"records in reverse order",
         [&](MapFileWriter& w) { w.SetEntry(0, HonestEntry(honest, 2)).SetEntry(2, HonestEntry(honest, 0)); },
         {block2, block1, block0},
         nullptr},
        // Block 0 ends past the start that the next entry gives; block 1 reads a length from compressed bytes.
        {"entry into the previous record",
         [](MapFileWriter& w) { w.PointIntoPreviousRecord(1); },
         {block0, {}, block2},
         "block 1 of lying.map"},
        {"record length past the end",
         [](MapFileWriter& w) { w.SetRecordLength(1, 0xFFFF); },
         {block0, {}, block2},
         "block 1 of lying.map lies outside its file"},
        {"entry past the end",
         [](MapFileWriter& w) { w.SetEntry(1, 0x00FFFFFF); },
         {block0, {}, block2},
         "block 1 of lying.map lies outside its file"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case changes a copy, so the changes don't add up.
        MapFileWriter writer = honest;
        c.change(writer);
        auto reader = OpenReader(Write("lying.map", writer));
        CLogCapture log;
        for (uint32_t index = 0; index < 3; ++index)
        {
            EXPECT_EQ(ReadAt(*reader, index * kBlockLength, kBlockLength), c.blocks[index]) << index;
            // Exactly the blocks that decoded are in the cache.
            EXPECT_EQ(m_cache.Lookup(reader->BlockId(index)).has_value(), !c.blocks[index].empty()) << index;
        }
        // A case with an error must log it once. The case without one looks for the reader's
        // general prefix and expects none.
        EXPECT_EQ(log.CountContaining(c.error ? c.error : "CFileMapReaderMT"), c.error ? 1u : 0u);
    }
}

TEST_F(CFileMapReaderMTLayoutTest, ThreadsReadLargeTablesPageByPage)
{
    // Tiny blocks make a table of several pages of entries.
    constexpr uint32_t kTinyBlock = 16;
    // 3000 full blocks and one of 5 bytes make 48005 bytes and 3001 blocks, about 12000 bytes of
    // table at 4 bytes an entry.
    const Bytes content = MorvaTest::SampleText(3000 * kTinyBlock + 5, 22);
    auto reader = OpenReader(WriteMap("pages.map", {"Map1", EMapFileTag::Map1}, content, kTinyBlock));
    std::vector<std::thread> threads;
    std::atomic<int> mismatches{0};
    for (uint32_t t = 0; t < 4; ++t)
    {
        // Each thread starts in another page and reads the whole stream from there.
        threads.emplace_back(
            [&, t]
            {
                // The starts are 0, 16000, 32000 and 48000, so the last thread begins with just
                // the 5 bytes at the end.
                const uint32_t start = t * 1000 * kTinyBlock;
                mismatches += ReadAt(*reader, start, uint32_t(content.size()) - start) !=
                              Slice(content, start, content.size() - start);
                // Completes the stream with the part before start. For the first thread this asks
                // for 0 bytes, and an empty result equals the empty slice.
                mismatches += ReadAt(*reader, 0, start) != Slice(content, 0, start);
            });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, 0);
}

// The open reads a small file whole with its header and a larger one's first bytes: records inside, across and past
// those bytes read alike, a reopened reader reads its new file's, and a closed one none.
TEST_F(CFileMapReaderMTLayoutTest, RecordsReadWithTheHeaderAndAfterItReadAlike)
{
    constexpr uint32_t kSmallBlock = 64;
    CFileMapReaderMT reader(m_cache);
    // In blocks of 64 bytes these sizes give 47, 5 and 1 blocks. The files shrink from round to
    // round, so bytes kept from a larger one would show in the next.
    for (const uint32_t size : {3000u, 300u, 10u})
    {
        SCOPED_TRACE(size);
        const Bytes content = MorvaTest::SampleText(size, size);
        const std::string name = "small" + std::to_string(size) + ".map";
        Write(name, MapFileWriter(EMapFileTag::Map1, kSmallBlock).SetContent(content));
        ASSERT_TRUE(reader.Open(name.c_str(), CFile::EAccessMode::Read).IsSuccess());
        EXPECT_EQ(ReadAt(reader, 0, size), content);
        // Asks for twice what is left, so the result is cut: at size 300 the read starts at 150
        // and gets 150 bytes.
        EXPECT_EQ(ReadAt(reader, size / 2, size), Slice(content, size / 2, size));
    }
    reader.Close();
    EXPECT_TRUE(ReadAt(reader, 0, 1).empty());
}

TEST_F(CFileMapReaderMTLayoutTest, ReadersOfOnePathOnOneThreadShareItsPositionButNotTheirBlocks)
{
    const Bytes content = MorvaTest::SampleText(2 * kBlockLength, 23);
    auto first = OpenReader(WriteMap("shared.map", {"Map5", EMapFileTag::Map5}, content));
    auto second = OpenReader("shared.map");

    ASSERT_TRUE(first->Seek(100, Seek::Begin));
    Bytes bytes(3);
    // Each read stores its byte by the position its own reader reports, 100, 101, then 102. The
    // second reader never sought, so it lands in the right place only if it shares the first one's
    // position.
    for (CFileMapReaderMT* reader : {first.get(), second.get(), first.get()})
        ASSERT_TRUE(reader->Read(&bytes[reader->GetPosition() - 100], 1, nullptr).IsSuccess());
    EXPECT_EQ(bytes, Slice(content, 100, 3));
    EXPECT_EQ(second->GetPosition(), 103u);
    // Each took block 0 through its own open.
    EXPECT_TRUE(m_cache.Lookup(first->BlockId(0)).has_value());
    EXPECT_TRUE(m_cache.Lookup(second->BlockId(0)).has_value());
}
}  // namespace
