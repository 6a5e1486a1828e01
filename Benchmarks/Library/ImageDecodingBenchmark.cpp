// CLowLzw's image decoders on 64 KiB of pixels, beside the plainest use of the same library on the same file in
// memory. Both sides copy the pixels out into the same buffer; the pixels of every side are checked against the
// engine's once before timing, and failures while timing are counted.

#include "Library/Source/Compression/CLowLzw.h"

#include "Support/Samples/ImageFixtures.h"

#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <openjpeg.h>
#include <png.h>

#include <algorithm>
#include <cstring>

using MorvaTest::Bytes;

namespace
{
// Each sample image must decode to exactly this size: 128 x 128 x 4 for PNG, 256 x 256 x 1 for
// JPEG, 256 x 128 x 2 for JPEG 2000. Changing it means changing those dimensions too.
constexpr size_t kPixelBytes = 64 * 1024;

Bytes Texture(size_t size)
{
    Bytes texture(size);
    for (size_t i = 0; i < size; ++i)
        texture[i] = static_cast<unsigned char>((i * 7 + i / 256 * 13) ^ (i / 1024));
    return texture;
}

// decodeOnce(pixels) decodes the whole image into kPixelBytes of pixels and tells whether it succeeded; expected
// is what the pixels must be.
template <typename DecodeOnce>
void MeasureDecoding(benchmark::State& state, const Bytes& expected, DecodeOnce decodeOnce)
{
    Bytes pixels(kPixelBytes);
    // An untimed trial run. The comparison includes the size, so the empty buffer that
    // EnginePixels returns on failure can never match and ends the benchmark here.
    if (!decodeOnce(pixels.data()) || pixels != expected)
    {
        state.SkipWithError("the image does not decode to the engine's pixels");
        return;
    }
    int64_t failures = 0;
    for (auto _ : state)
    {
        failures += !decodeOnce(pixels.data());
        // Together with ClobberMemory this makes the compiler treat the pixels as read, so that no
        // decode can be dropped although the next one overwrites it.
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.counters["failures"] = static_cast<double>(failures);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kPixelBytes));
}

using ImageDecoder = std::unique_ptr<CLowLzw::IPixmapDescriptor> (*)(const void*, unsigned int);

bool DecodeThroughCLowLzw(ImageDecoder decode, const Bytes& file, unsigned char* pixels)
{
    const auto image = decode(file.data(), static_cast<unsigned int>(file.size()));
    // GetData receives a bare pointer and no length, so the size has to be checked before the
    // copy; any other size would not fit the caller's buffer.
    if (!image || image->GetDataSize() != kPixelBytes)
        return false;
    image->GetData(pixels);
    return true;
}

// The engine's pixels of the file, decoded once: what both sides must produce.
Bytes EnginePixels(ImageDecoder decode, const Bytes& file)
{
    Bytes pixels(kPixelBytes);
    if (!DecodeThroughCLowLzw(decode, file, pixels.data()))
        pixels.clear();
    return pixels;
}

void DecodeImage(benchmark::State& state, const Bytes& file, ImageDecoder decode)
{
    // The expected pixels come from the same decoder, so for the engine this only checks that
    // decoding repeats. The comparison between libraries happens in the direct benchmarks.
    MeasureDecoding(state, EnginePixels(decode, file),
                    [&](unsigned char* pixels) { return DecodeThroughCLowLzw(decode, file, pixels); });
}

const Bytes& Png()
{
    // Encoded once, on a first call made while the arguments are prepared; the calls inside timed
    // decoders only fetch the reference.
    static const Bytes png = MorvaTest::EncodePng(128, 128, MorvaTest::EPngLayout::Rgba, Texture(kPixelBytes));
    return png;
}

const Bytes& Jpeg()
{
    // JPEG is lossy, so the decoded pixels need not equal Texture; that is why the direct decoder
    // is held to the engine's output and not to this input.
    static const Bytes jpeg = MorvaTest::EncodeJpeg(256, 256, 1, Texture(kPixelBytes));
    return jpeg;
}

const Bytes& Jpeg2000()
{
    static const Bytes jp2 = []
    {
        std::vector<std::vector<int>> samples(1, std::vector<int>(256 * 128));
        const Bytes texture = Texture(kPixelBytes);
        // Joins two texture bytes into one 16-bit sample, low byte first: 0x34, 0x12 becomes
        // 0x1234. DecodeJp2FromMemory splits them the same way.
        for (size_t i = 0; i < samples[0].size(); ++i)
            samples[0][i] = texture[2 * i] | texture[2 * i + 1] << 8;
        return MorvaTest::EncodeJpeg2000(256, 128, 16, samples, MorvaTest::EJpeg2000Container::Jp2);
    }();
    return jp2;
}

void BM_PngUncompress(benchmark::State& state)
{
    DecodeImage(state, Png(), CLowLzw::PngUncompress);
}

void BM_LibpngSimplifiedReadDirect(benchmark::State& state)
{
    MeasureDecoding(state, EnginePixels(CLowLzw::PngUncompress, Png()),
                    [](unsigned char* pixels)
                    {
                        // The simplified API wants the structure zeroed and its version set before
                        // the first call.
                        png_image image{};
                        image.version = PNG_IMAGE_VERSION;
                        if (!png_image_begin_read_from_memory(&image, Png().data(), Png().size()))
                            return false;
                        // Set after the header is read, because that call fills in the file's own
                        // format; from here on libpng converts to this byte order.
                        image.format = PNG_FORMAT_BGRA;
                        // A negative stride stores the rows bottom-up: with 512 bytes a row, the
                        // last image row lands at offset 0 and the first at 65024. The engine's
                        // pixels must have the same layout to pass the check.
                        return png_image_finish_read(&image, nullptr, pixels,
                                                     -static_cast<png_int_32>(image.width * 4), nullptr) != 0;
                    });
}

void BM_JpegUncompress(benchmark::State& state)
{
    DecodeImage(state, Jpeg(), CLowLzw::JpegUncompress);
}

void BM_LibjpegReadDirect(benchmark::State& state)
{
    MeasureDecoding(state, EnginePixels(CLowLzw::JpegUncompress, Jpeg()),
                    [](unsigned char* pixels)
                    {
                        jpeg_decompress_struct info{};
                        jpeg_error_mgr errors{};
                        // Has to come before jpeg_create_decompress, which may already report
                        // errors. The default handler ends the process on a fatal error, so
                        // reaching the end means success and the lambda returns a plain true.
                        info.err = jpeg_std_error(&errors);
                        jpeg_create_decompress(&info);
                        jpeg_mem_src(&info, Jpeg().data(), Jpeg().size());
                        jpeg_read_header(&info, TRUE);
                        // The output dimensions used by the loop are valid only after this call.
                        jpeg_start_decompress(&info);
                        while (info.output_scanline < info.output_height)
                        {
                            // One byte per pixel, as the sample has a single component: row 3
                            // starts at 768. A colour image would need the component count as a
                            // factor. jpeg_read_scanlines advances output_scanline, which ends the
                            // loop.
                            JSAMPROW row = pixels + size_t(info.output_scanline) * info.output_width;
                            jpeg_read_scanlines(&info, &row, 1);
                        }
                        jpeg_finish_decompress(&info);
                        jpeg_destroy_decompress(&info);
                        return true;
                    });
}

void BM_Jpeg2000Uncompress(benchmark::State& state)
{
    DecodeImage(state, Jpeg2000(), CLowLzw::Jpeg2000Uncompress);
}

// OpenJPEG has no memory stream of its own: the plainest one over user callbacks.
struct TMemoryInput
{
    // Only referred to, so the file must outlive the stream.
    const Bytes& file;
    // Never passes file.size(); Read and Skip rely on this when they subtract it from the unsigned
    // size.
    size_t at = 0;

    static OPJ_SIZE_T Read(void* target, OPJ_SIZE_T count, void* self)
    {
        auto& input = *static_cast<TMemoryInput*>(self);
        // A request beyond the end is cut short: 1000 bytes asked with 100 left copies 100.
        const size_t copied = std::min(count, input.file.size() - input.at);
        // OpenJPEG takes -1, not 0, as the end of the stream.
        if (copied == 0)
            return static_cast<OPJ_SIZE_T>(-1);
        std::memcpy(target, input.file.data() + input.at, copied);
        input.at += copied;
        return copied;
    }

    static OPJ_OFF_T Skip(OPJ_OFF_T count, void* self)
    {
        auto& input = *static_cast<TMemoryInput*>(self);
        // Moves forward only. Landing exactly on the end is allowed; going past it fails and
        // leaves the position as it was.
        if (count < 0 || static_cast<size_t>(count) > input.file.size() - input.at)
            return -1;
        input.at += static_cast<size_t>(count);
        return count;
    }

    static OPJ_BOOL Seek(OPJ_OFF_T position, void* self)
    {
        auto& input = *static_cast<TMemoryInput*>(self);
        // The position is absolute, and the end itself is valid.
        if (position < 0 || static_cast<size_t>(position) > input.file.size())
            return OPJ_FALSE;
        input.at = static_cast<size_t>(position);
        return OPJ_TRUE;
    }
};

// The first component's 16-bit samples out as little-endian pairs, as the engine hands them out.
bool DecodeJp2FromMemory(unsigned char* pixels)
{
    TMemoryInput input{Jpeg2000()};
    opj_stream_t* stream = opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_TRUE);
    opj_stream_set_read_function(stream, TMemoryInput::Read);
    opj_stream_set_skip_function(stream, TMemoryInput::Skip);
    opj_stream_set_seek_function(stream, TMemoryInput::Seek);
    // No release function is given, because input lives on this stack frame and outlasts the
    // stream.
    opj_stream_set_user_data(stream, &input, nullptr);
    // A stream over callbacks cannot find out its own length, so the decoder has to be told how
    // much data there is.
    opj_stream_set_user_data_length(stream, input.file.size());
    opj_codec_t* codec = opj_create_decompress(OPJ_CODEC_JP2);
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    opj_setup_decoder(codec, &parameters);
    // Stays null if the header cannot be read; opj_image_destroy accepts that.
    opj_image_t* image = nullptr;
    // The order matters: the header creates the image, decoding fills its components, and only
    // then may comps[0] be looked at. The first failure skips the rest. The size check guards the
    // fixed-length copy below: 256 * 128 * 2 = 65536.
    const bool ok = opj_read_header(stream, codec, &image) && opj_decode(codec, stream, image) &&
                    opj_end_decompress(codec, stream) &&
                    size_t(image->comps[0].w) * image->comps[0].h * 2 == kPixelBytes;
    if (ok)
    {
        const OPJ_INT32* samples = image->comps[0].data;
        for (size_t i = 0; i < kPixelBytes / 2; ++i)
        {
            // Low byte first: the sample 0x1234 is written as 0x34, 0x12.
            pixels[2 * i] = static_cast<unsigned char>(samples[i]);
            pixels[2 * i + 1] = static_cast<unsigned char>(samples[i] >> 8);
        }
    }
    // Reached on success and failure alike, so no iteration leaves an image, codec or stream
    // behind.
    opj_image_destroy(image);
    opj_destroy_codec(codec);
    opj_stream_destroy(stream);
    return ok;
}

void BM_OpenJpegMemoryStreamDirect(benchmark::State& state)
{
    MeasureDecoding(state, EnginePixels(CLowLzw::Jpeg2000Uncompress, Jpeg2000()), DecodeJp2FromMemory);
}
}  // namespace

BENCHMARK(BM_PngUncompress);
BENCHMARK(BM_LibpngSimplifiedReadDirect);
BENCHMARK(BM_JpegUncompress);
BENCHMARK(BM_LibjpegReadDirect);
BENCHMARK(BM_Jpeg2000Uncompress);
BENCHMARK(BM_OpenJpegMemoryStreamDirect);
