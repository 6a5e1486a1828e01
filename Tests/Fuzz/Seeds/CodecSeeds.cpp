// Seeds of the decoders: compressed blocks as map files store them (JPEG 2000 blocks both as JP2 files with their
// boxes and as bare codestreams), LZO buffers, PNG and JPEG images, Base64 texts, encoded polylines and VLQ frames.
#include "Fuzz/Seeds/SeedFolder.h"
#include "Fuzz/Support/BlockInput.h"
#include "Fuzz/Support/ZstdFuzzDictionary.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
#include "Library/Source/Codecs/VlqCodec.h"
#include "Library/Source/Crypto/CBase64.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapWriter/Container/MapFileWriter.h"
#include "Support/Samples/ImageFixtures.h"

#include <climits>

namespace MorvaFuzz
{
namespace
{
using MorvaTest::Bytes;
using MapWriter::EMapFileTag;

// Used twice for each map-file seed, as the block size handed to the writer and as the length
// stored beside the chunk, so the two can't drift apart.
constexpr uint32_t kBlockLength = 1024;

// Every block of a small map file of the tag, in the block targets' input form.
void AddBlocks(const CSeedFolder& seeds, const char* target, const char* name, MapWriter::MapFileWriter writer)
{
    // The content is 2 * 1024 + 300 = 2348 bytes, not a multiple of the block length, so it ends
    // in a remainder of 300 bytes after two full lengths.
    writer.SetContent(MorvaTest::SampleText(2 * kBlockLength + 300, 5));
    // The index goes into the seed name ("zlib-0", "zlib-1"), which keeps the blocks of one writer
    // apart.
    for (uint32_t block = 0; block < writer.GetBlockCount(); ++block)
        seeds.Add(target, std::string(name) + "-" + std::to_string(block),
                  BlockInputBytes(kBlockLength, writer.BuildChunk(block)));
}

void WriteBlocks(const CSeedFolder& seeds)
{
    using MapWriter::MapFileWriter;
    AddBlocks(seeds, "ZlibBlockFuzzer", "zlib", MapFileWriter(EMapFileTag::Map1, kBlockLength));
    AddBlocks(seeds, "LzmaBlockFuzzer", "lzma", MapFileWriter(EMapFileTag::Map2, kBlockLength));
    AddBlocks(seeds, "BrotliBlockFuzzer", "brotli", MapFileWriter(EMapFileTag::Map3, kBlockLength));
    AddBlocks(seeds, "ZstdBlockFuzzer", "plain", MapFileWriter(EMapFileTag::Map5, kBlockLength));
    // The same target already has "plain" seeds, so the name prefix must differ. The std::move
    // lets the by-value parameter take over what the chained setter returns while the temporary
    // writer still lives.
    AddBlocks(seeds, "ZstdBlockFuzzer", "dictionary",
              std::move(MapFileWriter(EMapFileTag::Map5, kBlockLength).SetDictionary(ZstdFuzzDictionary())));
    AddBlocks(seeds, "Jpeg2000BlockFuzzer", "codestream", MapFileWriter(EMapFileTag::Map4, kBlockLength));
    AddBlocks(seeds, "Jpeg2000BlockFuzzer", "jp2",
              std::move(MapFileWriter(EMapFileTag::Map4, kBlockLength).UseJp2Files(true)));

    // A small image of three components, as a JP2 file and tiled as a codestream.
    std::vector<std::vector<int>> samples(3);
    // 128 samples for each component, all within 0 to 255 as eight bits need: the first rises from
    // 0 to 127, the second wraps (i = 37 gives 259 % 256 = 3), the third falls from 255 to 128.
    for (int i = 0; i < 16 * 8; ++i)
    {
        samples[0].push_back(i % 256);
        samples[1].push_back((i * 7) % 256);
        samples[2].push_back(255 - i % 256);
    }
    seeds.Add(
        "Jpeg2000BlockFuzzer", "rgb-jp2",
        BlockInputBytes(16 * 8, MorvaTest::EncodeJpeg2000(16, 8, 8, samples, MorvaTest::EJpeg2000Container::Jp2)));
    // Encoded a second time because the grid is put on a finished bare codestream, not on the JP2
    // file above.
    const Bytes codestream = MorvaTest::EncodeJpeg2000(16, 8, 8, samples, MorvaTest::EJpeg2000Container::Codestream);
    seeds.Add("Jpeg2000BlockFuzzer", "tiled",
              BlockInputBytes(16 * 8, MorvaTest::WithJpeg2000Grid(codestream, 16, 8, 4, 4)));

    // The length stored in front is that of the text before compression, not of the LZO bytes.
    for (const uint32_t size : {1u, 700u, 4096u})
    {
        const Bytes text = MorvaTest::SampleText(size, size);
        seeds.Add("LzoFuzzer", "text-" + std::to_string(size), BlockInputBytes(size, MorvaTest::LzoCompress(text)));
    }
    seeds.Add("LzoFuzzer", "noise", BlockInputBytes(600, MorvaTest::LzoCompress(MorvaTest::NoiseBytes(600))));
}

void WriteImages(const CSeedFolder& seeds)
{
    // One buffer of 192 bytes feeds every image below. The largest users, the RGBA PNG (8 * 6 * 4)
    // and the RGB JPEG (8 * 8 * 3), take all of it, so a bigger image needs a bigger buffer or its
    // iterator range runs past the end.
    const Bytes pixels = MorvaTest::NoiseBytes(8 * 6 * 4, 9);
    const struct
    {
        const char* name;
        MorvaTest::EPngLayout layout;
        size_t channels;
    } layouts[] = {{"grey", MorvaTest::EPngLayout::Grey, 1},
                   {"grey-alpha", MorvaTest::EPngLayout::GreyAlpha, 2},
                   {"rgb", MorvaTest::EPngLayout::Rgb, 3},
                   {"rgba", MorvaTest::EPngLayout::Rgba, 4}};
    for (const auto& layout : layouts)
    {
        // 48 is the 8 * 6 pixels, so grey takes 48 bytes, grey-alpha 96, RGB 144 and RGBA 192.
        const Bytes png =
            MorvaTest::EncodePng(8, 6, layout.layout, Bytes(pixels.begin(), pixels.begin() + 48 * layout.channels));
        seeds.Add("PngFuzzer", layout.name, png);
    }
    // The pixel data is made for 8 x 6, then the header is changed to claim 9 x 6: 162 bytes of
    // RGB samples announced, 144 present.
    seeds.Add(
        "PngFuzzer", "lying-size",
        MorvaTest::WithPngHeaderSize(
            MorvaTest::EncodePng(8, 6, MorvaTest::EPngLayout::Rgb, Bytes(pixels.begin(), pixels.begin() + 144)), 9, 6));
    seeds.Add("JpegFuzzer", "grey", MorvaTest::EncodeJpeg(16, 8, 1, Bytes(pixels.begin(), pixels.begin() + 128), 80));
    seeds.Add("JpegFuzzer", "rgb", MorvaTest::EncodeJpeg(8, 8, 3, Bytes(pixels.begin(), pixels.begin() + 192)));
}

void WriteTextCodecs(const CSeedFolder& seeds)
{
    // The sizes leave every remainder of Base64's three-byte groups: none for 0 and 3, one byte
    // for 1 and 40, two for 2.
    for (const size_t size : {0u, 1u, 2u, 3u, 40u})
    {
        const Bytes bytes = MorvaTest::NoiseBytes(size, 4);
        seeds.Add("Base64Fuzzer", "bytes-" + std::to_string(size),
                  Library::CBase64::Encode(bytes.data(), static_cast<int>(bytes.size())).GetBuffer());
    }

    using Library::LONGPOSITION;
    // A short step of 100 units each way, then a route that jumps between opposite corners of the
    // world, then the extremes of 32 bits, where the points differ by 4294967294 on each axis,
    // more than an int32_t holds.
    const std::vector<std::vector<LONGPOSITION>> routes = {
        {{100000, 200000}, {100100, 199900}},
        {{1442076, 5008804}, {1660787, 4919506}, {-18000000, -9000000}, {18000000, 9000000}},
        {{INT32_MAX, INT32_MIN + 1}, {INT32_MIN + 1, INT32_MAX}}};
    for (size_t i = 0; i < routes.size(); ++i)
        seeds.Add("PolylineFuzzer", "route-" + std::to_string(i),
                  Library::CGooglePolyline::Encode(routes[i]).GetBuffer());

    std::vector<unsigned char> frame;
    // 63 and -64 are the ends of the signed seven-bit range, 64 and -65 the first values beyond
    // it.
    for (const int value : {0, -1, 63, -64, 64, -65, INT_MAX, INT_MIN})
        Library::VlqCodec::WriteValue(frame, value);
    // A separate loop because these values must be passed as unsigned int; 127 is the last that
    // fits seven bits. They are appended to the same frame, which ends up holding twelve values.
    for (const unsigned int value : {0u, 127u, 128u, UINT_MAX})
        Library::VlqCodec::WriteValue(frame, value);
    seeds.Add("VlqFuzzer", "values", frame);
}
}  // namespace

void WriteCodecSeeds(const CSeedFolder& seeds)
{
    WriteBlocks(seeds);
    WriteImages(seeds);
    WriteTextCodecs(seeds);
}
}  // namespace MorvaFuzz
