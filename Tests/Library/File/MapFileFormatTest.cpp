/*
 * Runs map files built in memory by MapFileWriter through the two reading steps: CMapFileLayout
 * checks the header against the file size, then LoadMapBlock fetches and decodes a block through
 * that layout. A test builds a file, often after damaging it through the writer's setters, and
 * passes the bytes to MakeLayout; block tests go on through a CMemorySource. A bad header has to
 * stop at the layout with an EHeaderError. A bad table entry or record has to pass the layout and
 * come out as an EMapBlockError of its own block.
 */
#include "Library/Source/File/CMapFileLayout.h"
#include "Library/Source/File/MapBlockLoader.h"

#include "MapFileTestKit.h"
#include "Support/Samples/ImageFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

namespace
{
using Library::CMapFileLayout;
using Library::EMapBlockError;
using MorvaTest::Bytes;
using MapWriter::EMapFileTag;
using MapWriter::EMapHeaderField;
using MapWriter::MapFileWriter;
using EHeaderError = CMapFileLayout::EHeaderError;

// Holds its own copy of the file, so a test can hand in the temporary from writer.Build() and
// still build the layout from the same bytes through File().
class CMemorySource : public Library::IMapFileSource
{
public:
    explicit CMemorySource(Bytes file) : m_file(std::move(file)) {}

    bool ReadAt(uint32_t offset, void* buffer, uint32_t size) override
    {
        // The sum is taken in 64 bits: offset 0xFFFFFFFC plus size 20 would wrap to 16 in 32 bits
        // and pass. A read that crosses the end fails as a whole and leaves the buffer untouched.
        if (uint64_t(offset) + size > m_file.size())
            return false;
        std::memcpy(buffer, m_file.data() + offset, size);
        return true;
    }

    const Bytes& File() const { return m_file; }

private:
    Bytes m_file;
};

// A file shorter than the header leaves the rest of the buffer zero, so the copy stays inside the
// vector. Make receives the real file size beside the parsed fields; that is how a 19-byte file is
// reported as ShortFile although the buffer is full.
EHeaderError MakeLayout(const Bytes& file, CMapFileLayout& layout)
{
    unsigned char header[CMapFileLayout::kHeaderSize] = {};
    std::memcpy(header, file.data(), std::min<size_t>(file.size(), sizeof(header)));
    return CMapFileLayout::Make(CMapFileLayout::ParseHeader(header), file.size(), layout);
}

// Loads every block and joins the parts of the stream they hold.
Bytes DecodeStream(const Bytes& file, const Library::TMapBlockCodec& codec)
{
    CMapFileLayout layout;
    EXPECT_EQ(MakeLayout(file, layout), EHeaderError::None);
    CMemorySource source(file);
    Bytes stream, scratch, block;
    // The product is 64-bit so that it cannot wrap for lengths near 4 GiB. With 10000 bytes in
    // blocks of 4096, indexes 0, 1 and 2 start at 0, 4096 and 8192, and index 3 would start at
    // 12288 and ends the loop. An empty stream loads no block.
    for (uint32_t index = 0; uint64_t(index) * layout.GetBlockLength() < layout.GetLength(); ++index)
    {
        EXPECT_EQ(Library::LoadMapBlock(source, layout, index, codec, scratch, block), EMapBlockError::None);
        // The last block comes back at full length too; UsedLength then drops what lies past the
        // stream. Block 2 of 10000 bytes adds 10000 - 8192 = 1808 bytes.
        EXPECT_EQ(block.size(), layout.GetBlockLength());
        stream.insert(stream.end(), block.begin(), block.begin() + layout.UsedLength(index));
    }
    return stream;
}

class MapFileRoundTrip : public testing::TestWithParam<MorvaTest::MapFileCase>
{
};

TEST_P(MapFileRoundTrip, EveryBlockDecodesToItsPartOfTheStream)
{
    const Bytes content = MorvaTest::SampleText(10000, 7);
    const MorvaTest::ZstdDictionaryPtr dictionary = MorvaTest::DigestDictionary(MorvaTest::SampleDictionary());
    MorvaTest::CXorDecoder decoder;
    const Bytes file = MorvaTest::MakeWriter(GetParam(), content, 4096).Build();

    EXPECT_EQ(DecodeStream(file, {dictionary.get(), &decoder}), content);
    // All cases get the same dictionary and decoder. MakeWriter puts block 1 alone through the XOR
    // codec, so a custom file calls the decoder once for its three blocks, and the other files
    // must not call it.
    EXPECT_EQ(decoder.m_nCalls, GetParam().custom ? 1 : 0);
}

// The case name becomes the suffix of the test name, so it has to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(EveryTag, MapFileRoundTrip, testing::ValuesIn(MorvaTest::AllMapFileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MapFileLayout, TagsAreLittleEndianConstants)
{
    // Read with the lowest byte first, these four bytes give 0x4D415031. The reversed array gives
    // 0x3150414D, which has to count as unknown instead of being swapped.
    const unsigned char map1[] = {0x31, 0x50, 0x41, 0x4D};
    const unsigned char bigEndian[] = {0x4D, 0x41, 0x50, 0x31};
    EXPECT_EQ(CMapFileLayout::ModeFromTag(CMapFileLayout::ReadU32(map1)), Library::TFileMapCompression::ModeZlib);
    EXPECT_EQ(CMapFileLayout::ModeFromTag(CMapFileLayout::ReadU32(bigEndian)),
              Library::TFileMapCompression::ModeNone);
    EXPECT_EQ(CMapFileLayout::ModeFromTag(0x4D415043), Library::TFileMapCompression::ModeCustom);
    EXPECT_EQ(CMapFileLayout::ModeFromTag(0x4D415036), Library::TFileMapCompression::ModeNone);
}

TEST(MapFileLayout, HeaderThatDoesNotFitItsFileIsRefused)
{
    // This content needs three blocks of 4096 and so a table of 3 * 4 = 12 bytes. The cases below
    // are built on these numbers.
    const Bytes content = MorvaTest::SampleText(10000);
    // Size of the undamaged file, so that the corruptions can be placed relative to its real end.
    const uint32_t fileSize = static_cast<uint32_t>(MapFileWriter(EMapFileTag::Map1, 4096)
                                                        .SetContent(content).Build().size());
    struct Case
    {
        const char* name;
        std::function<void(MapFileWriter&)> corrupt;
        EHeaderError expected;
    };
    // At fileSize - 8 only 8 of the 12 table bytes fit. In 32 bits 0xFFFFFFFC + 12 would wrap to 8
    // and 0x40000000 * 4 to 0, so both catch a check done without wider arithmetic. Two entries
    // are too few for three blocks, and a length of 20000 needs five.
    const Case cases[] = {
        {"big-endian tag", [](MapFileWriter& w) { w.SetHeaderField(EMapHeaderField::Tag, 0x3150414D); },
         EHeaderError::UnknownTag},
        {"no tag", [](MapFileWriter& w) { w.SetHeaderField(EMapHeaderField::Tag, 0); }, EHeaderError::UnknownTag},
        {"block length 0", [](MapFileWriter& w) { w.SetHeaderField(EMapHeaderField::BlockLength, 0); },
         EHeaderError::BadBlockLength},
        {"block length 1 GiB", [](MapFileWriter& w) { w.SetHeaderField(EMapHeaderField::BlockLength, 1u << 30); },
         EHeaderError::BadBlockLength},
        {"table past the end",
         [&](MapFileWriter& w) { w.SetHeaderField(EMapHeaderField::TableOffset, fileSize - 8); },
         EHeaderError::BadTable},
        {"table offset wraps", [](MapFileWriter& w) { w.SetHeaderField(EMapHeaderField::TableOffset, 0xFFFFFFFC); },
         EHeaderError::BadTable},
        {"table over the header", [](MapFileWriter& w) { w.SetHeaderField(EMapHeaderField::TableOffset, 4); },
         EHeaderError::BadTable},
        {"block count past the end",
         [](MapFileWriter& w) { w.SetHeaderField(EMapHeaderField::BlockCount, 0x40000000); }, EHeaderError::BadTable},
        {"fewer entries than blocks", [](MapFileWriter& w) { w.SetHeaderField(EMapHeaderField::BlockCount, 2); },
         EHeaderError::BadTable},
        {"length past the table", [](MapFileWriter& w) { w.SetHeaderField(EMapHeaderField::Length, 20000); },
         EHeaderError::BadTable},
        {"cut table", [&](MapFileWriter& w) { w.TruncateTo(fileSize - 1); }, EHeaderError::BadTable},
        {"cut header", [](MapFileWriter& w) { w.TruncateTo(19); }, EHeaderError::ShortFile},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh writer per case keeps one corruption from hiding the next.
        MapFileWriter writer(EMapFileTag::Map1, 4096);
        writer.SetContent(content);
        c.corrupt(writer);
        CMapFileLayout layout;
        EXPECT_EQ(MakeLayout(writer.Build(), layout), c.expected);
    }
}

TEST(MapFileLayout, EmptyStreamIsAValidContainer)
{
    CMapFileLayout layout;
    // Without SetContent the file has no blocks. A length of 0 must be accepted and not taken for
    // a damaged header.
    ASSERT_EQ(MakeLayout(MapFileWriter(EMapFileTag::Map3, 4096).Build(), layout), EHeaderError::None);
    EXPECT_EQ(layout.GetLength(), 0u);
}

TEST(MapFileLayout, OnlyMapCEntriesCarryTheCustomFlag)
{
    // The raw entry is passed in by hand and has nothing to do with the file's own table; the
    // layout contributes only its tag. From 0x80001000, MapC splits off bit 31 and keeps 4096,
    // while Map2 keeps all 32 bits as the offset.
    const auto entryOf = [](EMapFileTag tag)
    {
        CMapFileLayout layout;
        EXPECT_EQ(MakeLayout(MapFileWriter(tag, 16).SetContent(Bytes(8, 1)).Build(), layout), EHeaderError::None);
        return layout.ParseEntry(0x80000000u | 4096);
    };
    const CMapFileLayout::TBlockEntry custom = entryOf(EMapFileTag::MapC);
    EXPECT_EQ(custom.offset, 4096u);
    EXPECT_TRUE(custom.custom);
    const CMapFileLayout::TBlockEntry lzma = entryOf(EMapFileTag::Map2);
    EXPECT_EQ(lzma.offset, 0x80000000u | 4096);
    EXPECT_FALSE(lzma.custom);
}

// A way to damage block 1: corrupt runs after the writer has its content, and expected is the
// result of loading that block.
struct BlockCorruption
{
    const char* name;
    EMapFileTag tag;
    std::function<void(MapFileWriter&)> corrupt;
    EMapBlockError expected;
};

TEST(MapBlockLoader, LyingTableOrRecordIsAnErrorOfThatBlock)
{
    const Bytes content = MorvaTest::SampleText(10000, 3);
    // Block 1 covers bytes 4096 to 8191. The short replacement has 3904 bytes, and the long one
    // has 4097, the smallest possible overrun.
    const Bytes shorter(content.begin() + 4096, content.begin() + 8000);
    Bytes longer(content.begin() + 4096, content.begin() + 8192);
    longer.push_back('!');
    // BadRecord means that the record's place or length does not fit the file, DecodeFailed that
    // the bytes do not decode or exceed the block, and WrongLength that decoding ended with too
    // few bytes. Entry 6 points inside the header. For MapC, 0xFFFFFFFF without its flag bit is
    // still offset 0x7FFFFFFF, far past the end.
    const BlockCorruption cases[] = {
        {"entry past the end", EMapFileTag::Map1, [](MapFileWriter& w) { w.SetEntry(1, 0x00FFFFFF); },
         EMapBlockError::BadRecord},
        {"entry into the header", EMapFileTag::Map1, [](MapFileWriter& w) { w.SetEntry(1, 6); },
         EMapBlockError::BadRecord},
        {"MAPC offset bits past the end", EMapFileTag::MapC, [](MapFileWriter& w) { w.SetEntry(1, 0xFFFFFFFF); },
         EMapBlockError::BadRecord},
        {"record length past the end", EMapFileTag::Map3, [](MapFileWriter& w) { w.SetRecordLength(1, 0xFFFF); },
         EMapBlockError::BadRecord},
        {"record length 0", EMapFileTag::Map5, [](MapFileWriter& w) { w.SetRecordLength(1, 0); },
         EMapBlockError::DecodeFailed},
        // The length read from the middle of compressed bytes runs past the file.
        {"zlib overlapping records", EMapFileTag::Map1, [](MapFileWriter& w) { w.PointIntoPreviousRecord(1); },
         EMapBlockError::BadRecord},
        {"Zstandard overlapping records", EMapFileTag::Map5, [](MapFileWriter& w) { w.PointIntoPreviousRecord(1); },
         EMapBlockError::BadRecord},
        {"zlib block too short", EMapFileTag::Map1, [&](MapFileWriter& w) { w.SetBlockPlain(1, shorter); },
         EMapBlockError::WrongLength},
        {"LZMA block too short", EMapFileTag::Map2, [&](MapFileWriter& w) { w.SetBlockPlain(1, shorter); },
         EMapBlockError::WrongLength},
        {"image too short", EMapFileTag::Map4, [&](MapFileWriter& w) { w.SetBlockPlain(1, shorter); },
         EMapBlockError::WrongLength},
        {"custom block too short", EMapFileTag::MapC,
         [&](MapFileWriter& w) { w.SetCustomBlocks({1}, MorvaTest::XorEncode).SetBlockPlain(1, shorter); },
         EMapBlockError::WrongLength},
        {"zlib block too long", EMapFileTag::Map1, [&](MapFileWriter& w) { w.SetBlockPlain(1, longer); },
         EMapBlockError::DecodeFailed},
        {"LZMA block too long", EMapFileTag::Map2, [&](MapFileWriter& w) { w.SetBlockPlain(1, longer); },
         EMapBlockError::DecodeFailed},
        {"Brotli block too long", EMapFileTag::Map3, [&](MapFileWriter& w) { w.SetBlockPlain(1, longer); },
         EMapBlockError::DecodeFailed},
        {"image too large", EMapFileTag::Map4, [&](MapFileWriter& w) { w.SetBlockPlain(1, longer); },
         EMapBlockError::DecodeFailed},
        {"Zstandard block too long", EMapFileTag::Map5, [&](MapFileWriter& w) { w.SetBlockPlain(1, longer); },
         EMapBlockError::DecodeFailed},
        {"custom block too long", EMapFileTag::MapC,
         [&](MapFileWriter& w) { w.SetCustomBlocks({1}, MorvaTest::XorEncode).SetBlockPlain(1, longer); },
         EMapBlockError::DecodeFailed},
    };
    MorvaTest::CXorDecoder decoder;
    for (const BlockCorruption& c : cases)
    {
        SCOPED_TRACE(c.name);
        MapFileWriter writer(c.tag, 4096);
        writer.SetContent(content);
        c.corrupt(writer);
        CMemorySource source(writer.Build());
        CMapFileLayout layout;
        // The damage has to leave the header valid, or the case would end here without reaching
        // the loader.
        ASSERT_EQ(MakeLayout(source.File(), layout), EHeaderError::None);
        Bytes scratch, block;
        // Damage to block 1 must not reach its neighbour. Both loads share scratch and block, so
        // the failing load also starts with buffers the good one has filled.
        EXPECT_EQ(Library::LoadMapBlock(source, layout, 0, {nullptr, &decoder}, scratch, block),
                  EMapBlockError::None);
        EXPECT_EQ(Library::LoadMapBlock(source, layout, 1, {nullptr, &decoder}, scratch, block), c.expected);
    }
}

TEST(MapBlockLoader, MissingCodecPartsFailTheBlock)
{
    const Bytes content = MorvaTest::SampleText(10000, 5);
    struct Case
    {
        const char* name;
        MapFileWriter writer;
    };
    // Not const, because the loop still sets the content. What is set on the writers here has to
    // survive that later SetContent call.
    Case cases[] = {
        {"custom block without a decoder", MapFileWriter(EMapFileTag::MapC, 4096)},
        {"dictionary frame without the dictionary", MapFileWriter(EMapFileTag::Map5, 4096)},
        {"LZMA behind its properties", MapFileWriter(EMapFileTag::MapC, 4096)},
    };
    // The loop loads block 0, so the special block is 0 here and not 1 as in MakeWriter.
    cases[0].writer.SetCustomBlocks({0}, MorvaTest::XorEncode);
    cases[1].writer.SetDictionary(MorvaTest::SampleDictionary());
    // Written as a custom block to carry other bytes, then listed without the flag: read as raw LZMA.
    cases[2].writer.SetCustomBlocks({0}, MorvaTest::LzmaCompressWithProperties).SetEntry(0, MapFileWriter::kHeaderSize);
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CMemorySource source(c.writer.SetContent(content).Build());
        CMapFileLayout layout;
        ASSERT_EQ(MakeLayout(source.File(), layout), EHeaderError::None);
        Bytes scratch, block;
        // A default codec has neither dictionary nor decoder, which the first two cases need. The
        // third fails on its bytes: they begin with LZMA properties where raw data is expected.
        Library::TMapBlockCodec codec;
        EXPECT_EQ(Library::LoadMapBlock(source, layout, 0, codec, scratch, block), EMapBlockError::DecodeFailed);
    }
}
}  // namespace

namespace
{
// Found by the fuzzer: image headers that make the decoder allocate for far more than the block before it
// decodes anything must be refused from the header alone.
TEST(MapBlockLoader, ImageHeadersBeyondTheBlockAreRefusedUndecoded)
{
    // A real image of 512 by 1 samples of 8 bits. WithJpeg2000Grid then makes its header claim
    // other image and tile sizes than the data holds.
    const Bytes row = MorvaTest::SampleText(512, 17);
    const Bytes codestream = MorvaTest::EncodeJpeg2000(512, 1, 8, {std::vector<int>(row.begin(), row.end())},
                                                       MorvaTest::EJpeg2000Container::Codestream);
    struct Case
    {
        const char* name;
        uint32_t blockLength;
        Bytes packed;
    };
    // The first header claims 512 * 64513 = 33030656 pixels for a block of 512 bytes. The second
    // claims 128 * 128 = 16384 pixels, exactly the block length, but in as many one-pixel tiles,
    // so comparing the image size alone would let it through.
    const Case cases[] = {
        {"a row of tiles per line of 64513 lines", 512, MorvaTest::WithJpeg2000Grid(codestream, 512, 64513, 512, 1)},
        {"a tile for every pixel", 128 * 128, MorvaTest::WithJpeg2000Grid(codestream, 128, 128, 1, 1)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MapFileWriter writer(EMapFileTag::Map4, c.blockLength);
        writer.SetContent(Bytes(c.blockLength, 7)).SetBlockPacked(0, c.packed);
        CMemorySource source(writer.Build());
        CMapFileLayout layout;
        ASSERT_EQ(MakeLayout(source.File(), layout), EHeaderError::None);
        Bytes scratch, block;
        // The error code cannot tell an early refusal from a decoder that fails after long work,
        // so the time is limited as well.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Library::LoadMapBlock(source, layout, 0, {}, scratch, block), EMapBlockError::DecodeFailed);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
}
}  // namespace
