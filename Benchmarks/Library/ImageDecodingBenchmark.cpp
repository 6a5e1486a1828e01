// CLowLzw's image decoders on 64 KiB of pixels, beside the plainest use of the same library on the same file.

#include "Library/Source/Compression/CLowLzw.h"

#include "Support/Compressed/ImageFixtures.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <jpeglib.h>
#include <openjpeg.h>
#include <png.h>
#include <unistd.h>

using MorvaTest::Bytes;

namespace
{
constexpr size_t kPixelBytes = 64 * 1024;

Bytes Texture(size_t size)
{
    Bytes texture(size);
    for (size_t i = 0; i < size; ++i)
        texture[i] = static_cast<unsigned char>((i * 7 + i / 256 * 13) ^ (i / 1024));
    return texture;
}

// decodeOnce(pixels) decodes the whole image into kPixelBytes of pixels and tells whether it succeeded.
template <typename DecodeOnce>
void MeasureDecoding(benchmark::State& state, DecodeOnce decodeOnce)
{
    Bytes pixels(kPixelBytes);
    for (auto _ : state)
    {
        if (!decodeOnce(pixels.data()))
        {
            state.SkipWithError("decoding failed");
            break;
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kPixelBytes));
}

using ImageDecoder = std::unique_ptr<CLowLzw::IPixmapDescriptor> (*)(const void*, unsigned int);

void DecodeImage(benchmark::State& state, const Bytes& file, ImageDecoder decode)
{
    MeasureDecoding(state,
                    [&](unsigned char* pixels)
                    {
                        const auto image = decode(file.data(), static_cast<unsigned int>(file.size()));
                        if (!image || image->GetDataSize() != kPixelBytes)
                            return false;
                        image->GetData(pixels);
                        return true;
                    });
}

const Bytes& Png()
{
    static const Bytes png = MorvaTest::EncodePng(128, 128, MorvaTest::EPngLayout::Rgba, Texture(kPixelBytes));
    return png;
}

const Bytes& Jpeg()
{
    static const Bytes jpeg = MorvaTest::EncodeJpeg(256, 256, 1, Texture(kPixelBytes));
    return jpeg;
}

const Bytes& Jpeg2000()
{
    static const Bytes jp2 = []
    {
        std::vector<std::vector<int>> samples(1, std::vector<int>(256 * 128));
        const Bytes texture = Texture(kPixelBytes);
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
    MeasureDecoding(state,
                    [](unsigned char* pixels)
                    {
                        png_image image{};
                        image.version = PNG_IMAGE_VERSION;
                        if (!png_image_begin_read_from_memory(&image, Png().data(), Png().size()))
                            return false;
                        image.format = PNG_FORMAT_BGRA;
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
    MeasureDecoding(state,
                    [](unsigned char* pixels)
                    {
                        jpeg_decompress_struct info{};
                        jpeg_error_mgr errors{};
                        info.err = jpeg_std_error(&errors);
                        jpeg_create_decompress(&info);
                        jpeg_mem_src(&info, Jpeg().data(), Jpeg().size());
                        jpeg_read_header(&info, TRUE);
                        jpeg_start_decompress(&info);
                        while (info.output_scanline < info.output_height)
                        {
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

// OpenJPEG's own stream reads from a file (held in the page cache); it has no memory stream of its own.
void BM_OpenJpegFileStreamDirect(benchmark::State& state)
{
    char path[] = "/tmp/morva-bench-XXXXXX";
    const int descriptor = mkstemp(path);
    if (descriptor < 0 || write(descriptor, Jpeg2000().data(), Jpeg2000().size()) < 0)
    {
        state.SkipWithError("cannot write the temporary file");
        return;
    }
    close(descriptor);
    // Decoding only: the samples stay in OpenJPEG's image.
    MeasureDecoding(state,
                    [&path](unsigned char*)
                    {
                        opj_stream_t* stream = opj_stream_create_default_file_stream(path, OPJ_TRUE);
                        opj_codec_t* codec = opj_create_decompress(OPJ_CODEC_JP2);
                        opj_dparameters_t parameters;
                        opj_set_default_decoder_parameters(&parameters);
                        opj_setup_decoder(codec, &parameters);
                        opj_image_t* image = nullptr;
                        const bool ok = opj_read_header(stream, codec, &image) && opj_decode(codec, stream, image) &&
                                        opj_end_decompress(codec, stream);
                        opj_image_destroy(image);
                        opj_destroy_codec(codec);
                        opj_stream_destroy(stream);
                        return ok;
                    });
    unlink(path);
}
}  // namespace

BENCHMARK(BM_PngUncompress);
BENCHMARK(BM_LibpngSimplifiedReadDirect);
BENCHMARK(BM_JpegUncompress);
BENCHMARK(BM_LibjpegReadDirect);
BENCHMARK(BM_Jpeg2000Uncompress);
BENCHMARK(BM_OpenJpegFileStreamDirect);
