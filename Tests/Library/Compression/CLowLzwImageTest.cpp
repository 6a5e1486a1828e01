/*
 * Builds PNG, JPEG and JPEG 2000 files in memory, damages or resizes some of them, and checks what
 * the CLowLzw decoders make of them. A decoder is passed around as an ImageDecoder and called
 * through Decode; a null result means the file was refused. Good files go on to ExpectImage, which
 * compares the geometry first and then the bytes that PixelData reads out. Damaged ones go through
 * ExpectRefused, or through DecodesInTime where a decoder might not come to an end. The formats
 * differ in row order and pixel layout, so the expected bytes are written out for each.
 */
#include "Library/Source/Compression/CLowLzw.h"

#include "Support/Samples/ImageFixtures.h"
#include "Support/Threads/ResultWithin.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>

using MorvaTest::Bytes;

namespace
{
using ImageDecoder = std::function<std::unique_ptr<CLowLzw::IPixmapDescriptor>(const void*, unsigned int)>;

// Room for catching an overrun. A write further than this behind the data lands outside the buffer
// and is not caught by the comparison.
constexpr size_t kGuard = 32;

// The pixel data, read through a buffer with a guard behind GetDataSize() bytes that must stay untouched.
Bytes PixelData(const CLowLzw::IPixmapDescriptor& image)
{
    // The whole buffer starts as 0xA5, so any other value in the last kGuard bytes was put there
    // by GetData. A stray byte that happens to be 0xA5 goes unnoticed.
    Bytes buffer(image.GetDataSize() + kGuard, 0xA5);
    image.GetData(buffer.data());
    for (size_t i = image.GetDataSize(); i < buffer.size(); ++i)
        EXPECT_EQ(buffer[i], 0xA5) << "GetData wrote past GetDataSize at " << i;
    // Cuts the guard off again, so that callers can compare the result byte for byte with the
    // expected pixels.
    buffer.resize(image.GetDataSize());
    return buffer;
}

// The unique_ptr owns the image, so a result that is only compared with null is released at once.
// An empty file is passed with size 0 and a pointer that may be null, which the "empty" cases rely
// on the decoders to accept.
std::unique_ptr<CLowLzw::IPixmapDescriptor> Decode(const ImageDecoder& decode, const Bytes& file)
{
    return decode(file.data(), static_cast<unsigned int>(file.size()));
}

// Length must not exceed bytes.size(), since the iterator is not checked. Callers that cut off a
// tail, such as png.size() - 12, need a file at least that long or the subtraction wraps.
Bytes Prefix(const Bytes& bytes, size_t length)
{
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
}

// A run of noise over the file from the given offset.
Bytes Scrambled(Bytes bytes, size_t offset, size_t length)
{
    // The parameter is a copy, so the caller's file stays intact for its other cases. Offset plus
    // length must lie within it, because std::copy overwrites in place and does not grow the
    // vector.
    const Bytes noise = MorvaTest::NoiseBytes(length, 3);
    std::copy(noise.begin(), noise.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    return bytes;
}

// Gives the offset of the first match, or bytes.size() when the text does not occur. Adding to the
// result is therefore only valid for text known to be in the file.
size_t Find(const Bytes& bytes, const std::string& text)
{
    return static_cast<size_t>(std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) - bytes.begin());
}

// The data holds the decoded rows in the order the decoder hands them out: bottom row first for
// PNG, top row first for JPEG and JPEG 2000.
struct ExpectedImage
{
    unsigned int width;
    unsigned int height;
    unsigned int bpp;
    Bytes data;
};

// An ASSERT here leaves only this helper, so a calling loop goes on with its next case. The
// tolerance is the largest allowed difference per byte; 0 asks for equality and suits the lossless
// files, while JPEG needs some slack.
void ExpectImage(const std::unique_ptr<CLowLzw::IPixmapDescriptor>& image, const ExpectedImage& expected,
                 int tolerance = 0)
{
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), expected.width);
    EXPECT_EQ(image->GetHeight(), expected.height);
    EXPECT_EQ(image->GetBpp(), expected.bpp);
    // Must stop on a mismatch: the loop below indexes expected.data by the size of the decoded
    // data.
    ASSERT_EQ(image->GetDataSize(), expected.data.size());
    const Bytes data = PixelData(*image);
    for (size_t i = 0; i < data.size(); ++i)
        EXPECT_LE(std::abs(int(data[i]) - int(expected.data[i])), tolerance) << "byte " << i;
}

// The text names the damage and appears in the failure trace.
struct BadImage
{
    const char* what;
    Bytes file;
};

// Uses EXPECT rather than ASSERT, so one accepted file does not hide the results of the cases
// after it.
void ExpectRefused(const ImageDecoder& decode, const std::vector<BadImage>& cases)
{
    for (const BadImage& bad : cases)
    {
        SCOPED_TRACE(bad.what);
        EXPECT_FALSE(Decode(decode, bad.file));
    }
}

// Whether the decoder gives an image; nullopt when it has not ended within a deadline far beyond any real
// decoding of a test file.
std::optional<bool> DecodesInTime(const ImageDecoder& decode, const Bytes& file)
{
    // The lambda takes copies of the decoder and the file, so it does not depend on the caller's
    // objects if it is still running when the wait ends. Only the null check leaves it, not the
    // image.
    return MorvaTest::ResultWithin(std::chrono::seconds(20),
                                   [decode, file] { return Decode(decode, file) != nullptr; });
}

const Bytes& SmallPng()
{
    // Encoded on the first call and shared from then on, so callers that alter it must work on a
    // copy, as Prefix and Scrambled do.
    static const Bytes png = MorvaTest::EncodePng(2, 1, MorvaTest::EPngLayout::Grey, {0x40, 0x80});
    return png;
}

// 16 x 16 RGB, white above black: the edge lies on a block border and has no colour, so the decoded pixels
// stay close to the encoded ones.
Bytes WhiteOverBlack()
{
    // 768 bytes in all; the first 16 * 8 * 3 = 384, the upper eight rows, turn white. JPEG codes
    // blocks of 8 x 8 samples, hence the edge after row 8.
    Bytes pixels(16 * 16 * 3, 0x00);
    std::fill(pixels.begin(), pixels.begin() + 16 * 8 * 3, 0xFF);
    return pixels;
}

// Encodes anew on each call and returns its own copy, unlike SmallPng.
Bytes SmallJpeg()
{
    return MorvaTest::EncodeJpeg(16, 16, 3, WhiteOverBlack());
}
}  // namespace

TEST(CLowLzwPng, DecodesEveryLayoutToBgraBottomRowFirst)
{
    using MorvaTest::EPngLayout;
    struct Case
    {
        const char* what;
        unsigned int width, height;
        EPngLayout layout;
        Bytes pixels;
        Bytes expected;
    };
    // In the first case the pixel 10 20 30 40 opens the top row. It comes out as 30 20 10 40 at
    // byte 8, the start of the second output row, because red and blue swap places and the rows
    // are turned over. Layouts without alpha get 0xFF, and a grey value is repeated for blue,
    // green and red.
    const Case cases[] = {
        {"rgba 2x2", 2, 2, EPngLayout::Rgba,
         {0x10, 0x20, 0x30, 0x40, 0x11, 0x21, 0x31, 0x41, 0x12, 0x22, 0x32, 0x42, 0x13, 0x23, 0x33, 0x43},
         {0x32, 0x22, 0x12, 0x42, 0x33, 0x23, 0x13, 0x43, 0x30, 0x20, 0x10, 0x40, 0x31, 0x21, 0x11, 0x41}},
        {"rgb 1x2", 1, 2, EPngLayout::Rgb, {1, 2, 3, 4, 5, 6}, {6, 5, 4, 0xFF, 3, 2, 1, 0xFF}},
        {"grey 2x1", 2, 1, EPngLayout::Grey, {0x40, 0x80}, {0x40, 0x40, 0x40, 0xFF, 0x80, 0x80, 0x80, 0xFF}},
        {"grey and alpha 1x1", 1, 1, EPngLayout::GreyAlpha, {0x40, 0x7F}, {0x40, 0x40, 0x40, 0x7F}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Bytes file = MorvaTest::EncodePng(c.width, c.height, c.layout, c.pixels);
        // The depth is 32 for each layout, whatever the file stored.
        ExpectImage(Decode(CLowLzw::PngUncompress, file), {c.width, c.height, 32, c.expected});
    }
}

TEST(CLowLzwPng, RefusesDamagedFiles)
{
    // The last chunk, IEND, takes 12 bytes: length, type and checksum of four each. The offset
    // behind "IDAT" is where the compressed data starts. A size of 3000 x 3000 keeps within the
    // shared limits, so that file has to be refused for its missing data, whereas 70000 x 70000 at
    // four bytes a pixel is 19.6 GB and does not fit a 32-bit size.
    const Bytes png = SmallPng();
    ExpectRefused(CLowLzw::PngUncompress,
                  {
                      {"empty", {}},
                      {"truncated", Prefix(png, png.size() / 2)},
                      {"without its last chunk", Prefix(png, png.size() - 12)},
                      {"image data scrambled", Scrambled(png, Find(png, "IDAT") + 4, 4)},
                      {"a JPEG file", SmallJpeg()},
                      {"larger than 4 GiB of pixels", MorvaTest::WithPngHeaderSize(png, 70000, 70000)},
                      {"more pixels than its data", MorvaTest::WithPngHeaderSize(png, 3000, 3000)},
                  });
}

TEST(CLowLzwJpeg, DecodesRgbAndGreyRowsTopFirst)
{
    // Here the rows keep the order of the file, the opposite of PNG, and colour has three bytes a
    // pixel without alpha. The tolerance covers the loss of JPEG coding.
    ExpectImage(Decode(CLowLzw::JpegUncompress, SmallJpeg()), {16, 16, 24, WhiteOverBlack()}, /*tolerance=*/8);

    // One component stays one byte a pixel instead of being spread to colour, so 64 bytes go in
    // and 64 come out.
    const Bytes grey(8 * 8, 0x80);
    ExpectImage(Decode(CLowLzw::JpegUncompress, MorvaTest::EncodeJpeg(8, 8, 1, grey)), {8, 8, 8, grey},
                /*tolerance=*/2);
}

// libjpeg itself would fill in what is missing and only warn.
TEST(CLowLzwJpeg, RefusesDamagedFiles)
{
    // 192 bytes are one row of 64 RGB pixels. Values climb by 7 from byte to byte and by a further
    // 13 from row to row, wrapping at 256, so the picture is busy and its scan data long. The
    // cases below need that, as they cut at three quarters and reach 400 bytes back from the end.
    Bytes texture(64 * 64 * 3);
    for (size_t i = 0; i < texture.size(); ++i)
        texture[i] = static_cast<unsigned char>(i * 7 + i / 192 * 13);
    const Bytes jpeg = MorvaTest::EncodeJpeg(64, 64, 3, texture);
    // The end marker is the last two bytes. The scrambled run starts 400 bytes before the end and
    // covers 300, so the marker itself survives and the refusal has to come from the scan data.
    ExpectRefused(CLowLzw::JpegUncompress, {
                                               {"empty", {}},
                                               {"truncated in the headers", Prefix(jpeg, 100)},
                                               {"truncated in the scan data", Prefix(jpeg, jpeg.size() * 3 / 4)},
                                               {"without its end marker", Prefix(jpeg, jpeg.size() - 2)},
                                               {"scan data scrambled", Scrambled(jpeg, jpeg.size() - 400, 300)},
                                               {"a PNG file", SmallPng()},
                                           });
}

TEST(CLowLzwJpeg2000, HandsOutTheFirstComponent)
{
    using MorvaTest::EJpeg2000Container;
    struct Case
    {
        const char* what;
        unsigned int width, height, precision;
        // One inner vector for each component, each holding width * height samples in rows from
        // the top.
        std::vector<std::vector<int>> samples;
        EJpeg2000Container container;
        unsigned int bpp;
        Bytes expected;
    };
    // 16-bit samples come out low byte first: 0x1234 becomes 34 12. The 12-bit ones are reduced to
    // one byte by dropping the low four bits, 0x123 to 0x12, though the reported depth stays 12.
    // Of the RGB file only the first component, 9 and 8, is handed out, with the depth of a single
    // component.
    const Case cases[] = {
        {"16-bit grey JP2", 3, 2, 16, {{1, 0x1234, 0xFFFF, 0x8000, 0x00FF, 7}}, EJpeg2000Container::Jp2, 16,
         {0x01, 0x00, 0x34, 0x12, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x00, 0x07, 0x00}},
        {"8-bit grey codestream", 2, 2, 8, {{0, 10, 200, 255}}, EJpeg2000Container::Codestream, 8, {0, 10, 200, 255}},
        {"12-bit grey keeps the top bits", 2, 1, 12, {{0xFFF, 0x123}}, EJpeg2000Container::Codestream, 12,
         {0xFF, 0x12}},
        {"8-bit RGB JP2", 2, 1, 8, {{9, 8}, {1, 2}, {3, 4}}, EJpeg2000Container::Jp2, 8, {9, 8}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Bytes file = MorvaTest::EncodeJpeg2000(c.width, c.height, c.precision, c.samples, c.container);
        ExpectImage(Decode(CLowLzw::Jpeg2000Uncompress, file), {c.width, c.height, c.bpp, c.expected});
    }
}

TEST(CLowLzwJpeg2000, RefusesDamagedAndForeignFiles)
{
    using MorvaTest::EJpeg2000Container;
    // A single component of 4096 samples. The products reach 4095 * 37 = 151515, so the modulo
    // brings them back into the 16-bit range.
    std::vector<std::vector<int>> samples(1, std::vector<int>(64 * 64));
    for (size_t i = 0; i < samples[0].size(); ++i)
        samples[0][i] = static_cast<int>((i * 37) % 65536);
    const Bytes jp2 = MorvaTest::EncodeJpeg2000(64, 64, 16, samples, EJpeg2000Container::Jp2);
    const Bytes codestream = MorvaTest::EncodeJpeg2000(64, 64, 16, samples, EJpeg2000Container::Codestream);
    // The signature box of a JP2 file is 12 bytes long, so that prefix has a valid start and
    // nothing behind it. A codestream opens with two markers of two bytes each; scrambling from
    // offset 4 keeps both and destroys the header fields that follow.
    ExpectRefused(CLowLzw::Jpeg2000Uncompress,
                  {
                      {"empty", {}},
                      {"four bytes of a codestream", Prefix(codestream, 4)},
                      {"signature box only", Prefix(jp2, 12)},
                      {"truncated JP2", Prefix(jp2, jp2.size() / 2)},
                      {"truncated codestream", Prefix(codestream, codestream.size() / 2)},
                      {"codestream after its markers scrambled", Scrambled(codestream, 4, 40)},
                      {"a PNG file", SmallPng()},
                  });
}

// Box lengths come from the file: whatever they claim, the walk over the boxes ends within the data.
TEST(CLowLzwJpeg2000, BoxLengthsBoundTheWalkByTheData)
{
    const Bytes jp2 = MorvaTest::EncodeJpeg2000(2, 2, 8, {{0, 10, 200, 255}}, MorvaTest::EJpeg2000Container::Jp2);
    // Fixes the third argument, so that the bounded variant fits the two-parameter ImageDecoder
    // and can share the loop below.
    const ImageDecoder bounded = [](const void* data, unsigned int size)
    { return CLowLzw::Jpeg2000UncompressBounded(data, size, 4); };
    struct Case
    {
        const char* what;
        uint64_t length;
    };
    // The first length is 2^64 - 12. Added to a 64-bit position it steps back 12 bytes, the size
    // of the signature box, and a walk that ignores the overflow could circle for ever. 2^40 lies
    // beyond anything a 32-bit file size can hold. A box with an extended length has a 16-byte
    // header, so 15 would end inside it.
    const Case cases[] = {
        {"wrapping back to the signature box", ~uint64_t{0} - 11},
        {"past the end", uint64_t{1} << 40},
        {"zero, where only the last box may run to the end", 0},
        {"shorter than its header", 15},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (const ImageDecoder& decode : {ImageDecoder(CLowLzw::Jpeg2000Uncompress), bounded})
        {
            const std::optional<bool> decoded = DecodesInTime(decode, MorvaTest::WithJp2ExtendedBox(jp2, c.length));
            // Has to be an ASSERT, since reading an empty optional on the next line is undefined.
            ASSERT_TRUE(decoded.has_value()) << "the box walk did not end";
            EXPECT_FALSE(*decoded);
        }
    }
}

// The limits every image decoder shares: 16384 pixels a side, 16 Mi pixels, 4096 JPEG 2000 tiles. Images
// within them decode; larger ones, whole files or a few bytes of header claiming gigabytes, are refused from
// the header.
TEST(CLowLzwImageLimits, LargerImagesAreRefusedFromTheirHeaders)
{
    // The three helpers encode all-zero images of one component. Width is widened to size_t before
    // the multiplication, so the product is not formed in 32 bits.
    const auto blankPng = [](unsigned int width, unsigned int height)
    { return MorvaTest::EncodePng(width, height, MorvaTest::EPngLayout::Grey, Bytes(size_t(width) * height)); };
    const auto blankJpeg = [](unsigned int width, unsigned int height)
    { return MorvaTest::EncodeJpeg(width, height, 1, Bytes(size_t(width) * height)); };
    const auto blankJpeg2000 = [](unsigned int width, unsigned int height)
    {
        return MorvaTest::EncodeJpeg2000(width, height, 8, {std::vector<int>(size_t(width) * height)},
                                         MorvaTest::EJpeg2000Container::Codestream);
    };
    const Bytes codestream = blankJpeg2000(16, 16);
    struct Case
    {
        const char* what;
        ImageDecoder decode;
        Bytes file;
        bool decodes;
    };
    // 4096 x 4097 has both sides within bounds but is 4096 pixels over 16 Mi, so only the area
    // limit catches it. 30000 x 30000 gives 3.6 GB at four bytes a pixel and 2.7 GB at three; both
    // still fit 32 bits, so an overflow check alone would let them pass. 8192 x 4096 is 32 Mi
    // pixels. The 128 x 128 grid is small, but tiles of one pixel make 16384 of them, over the
    // 4096 allowed.
    const Case cases[] = {
        {"PNG as wide as allowed", CLowLzw::PngUncompress, blankPng(16384, 1), true},
        {"PNG a pixel wider", CLowLzw::PngUncompress, blankPng(16385, 1), false},
        {"PNG a pixel higher", CLowLzw::PngUncompress, blankPng(1, 16385), false},
        {"PNG a row beyond the pixels", CLowLzw::PngUncompress, blankPng(4096, 4097), false},
        {"PNG header claiming 3.6 GB", CLowLzw::PngUncompress, MorvaTest::WithPngHeaderSize(SmallPng(), 30000, 30000),
         false},
        {"JPEG as wide as allowed", CLowLzw::JpegUncompress, blankJpeg(16384, 8), true},
        {"JPEG a pixel wider", CLowLzw::JpegUncompress, blankJpeg(16385, 8), false},
        {"JPEG a pixel higher", CLowLzw::JpegUncompress, blankJpeg(8, 16385), false},
        {"JPEG a row beyond the pixels", CLowLzw::JpegUncompress, blankJpeg(4096, 4097), false},
        {"JPEG header claiming 2.7 GB", CLowLzw::JpegUncompress,
         MorvaTest::WithJpegHeaderSize(SmallJpeg(), 30000, 30000), false},
        {"JPEG 2000 as wide as allowed", CLowLzw::Jpeg2000Uncompress, blankJpeg2000(16384, 1), true},
        {"JPEG 2000 a pixel wider", CLowLzw::Jpeg2000Uncompress, blankJpeg2000(16385, 1), false},
        {"JPEG 2000 a pixel higher", CLowLzw::Jpeg2000Uncompress, blankJpeg2000(1, 16385), false},
        {"JPEG 2000 header claiming 8192 x 4096", CLowLzw::Jpeg2000Uncompress,
         MorvaTest::WithJpeg2000Grid(codestream, 8192, 4096, 8192, 4096), false},
        {"JPEG 2000 header with a tile for every pixel", CLowLzw::Jpeg2000Uncompress,
         MorvaTest::WithJpeg2000Grid(codestream, 128, 128, 1, 1), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Only acceptance is compared; the pixels are covered by the tests for each format.
        EXPECT_EQ(Decode(c.decode, c.file) != nullptr, c.decodes);
    }
}
