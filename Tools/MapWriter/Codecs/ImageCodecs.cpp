/*
 * Turns raw pixels held in memory into finished BMP, PNG, JPEG and JPEG 2000 files, each returned
 * as one byte buffer. The encoders share no state: each sets up its library's structures, runs
 * them and frees them before returning. BMP is written by hand, PNG and JPEG go through their
 * libraries' memory output, and JPEG 2000 writes through callbacks into a seekable buffer. Apart
 * from the BMP size check, callers must pass pixel data that matches the stated dimensions.
 */
#include "MapWriter/Codecs/ImageCodecs.h"

#include "MapWriter/Bytes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <jpeglib.h>
#include <openjpeg.h>
#include <png.h>

namespace MapWriter
{
namespace
{
// Throws, so raw library objects must already be freed when it is called; EncodeJpeg2000 therefore
// keeps its result in a flag and cleans up first.
void Require(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("map writer: image encoder failed: ") + what);
}

png_uint_32 PngFormat(EPngLayout layout)
{
    switch (layout)
    {
    case EPngLayout::Grey:
        return PNG_FORMAT_GRAY;
    case EPngLayout::GreyAlpha:
        return PNG_FORMAT_GA;
    case EPngLayout::Rgb:
        return PNG_FORMAT_RGB;
    case EPngLayout::Rgba:
        return PNG_FORMAT_RGBA;
    }
    // Reached only by a value cast from outside the enumerators.
    return PNG_FORMAT_RGBA;
}

// OpenJPEG's encoder seeks back to patch box lengths, so the output is a growable buffer with a cursor.
struct OutputBuffer
{
    // The size of bytes is the furthest point written, while position may lie before it after a
    // seek or beyond it after a skip.
    Bytes bytes;
    size_t position = 0;

    static OPJ_SIZE_T Write(void* source, OPJ_SIZE_T count, void* self)
    {
        auto& out = *static_cast<OutputBuffer*>(self);
        // Grow only when the write passes the end; a write after a seek back overwrites bytes in
        // place and keeps what follows. If a skip left a gap, resize fills it with zeros.
        if (out.bytes.size() < out.position + count)
            out.bytes.resize(out.position + count);
        std::memcpy(out.bytes.data() + out.position, source, count);
        out.position += count;
        return count;
    }

    // Moves only the cursor; the buffer grows at the next Write.
    static OPJ_OFF_T Skip(OPJ_OFF_T count, void* self)
    {
        static_cast<OutputBuffer*>(self)->position += static_cast<size_t>(count);
        return count;
    }

    static OPJ_BOOL Seek(OPJ_OFF_T position, void* self)
    {
        static_cast<OutputBuffer*>(self)->position = static_cast<size_t>(position);
        return OPJ_TRUE;
    }
};

// The coarsest resolution level must still hold a pixel.
int ResolutionLevels(unsigned int width, unsigned int height)
{
    // Each further level halves both sides, up to 6 levels. For 20 x 10 the shifts give 10 x 5, 5
    // x 2 and 2 x 1, then the height reaches 0, so the result is 4. An image one row high gets 1.
    int levels = 1;
    while (levels < 6 && (width >> levels) > 0 && (height >> levels) > 0)
        ++levels;
    return levels;
}
}  // namespace

Bytes EncodeBmp(unsigned int width, unsigned int height, const Bytes& pixels)
{
    if (width == 0 || height == 0 || pixels.size() != size_t{width} * height * 3)
        throw std::invalid_argument("map writer: a BMP of no pixels, or pixels not of its size");
    constexpr uint32_t kHeaders = 54;
    // Round the row up to a multiple of 4: width 2 gives (6 + 3) / 4 * 4 = 8 bytes, so a 2 x 2
    // image makes a file of 54 + 16 = 70 bytes.
    const size_t pitch = (size_t{width} * 3 + 3) / 4 * 4;
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    AppendLittleEndian<uint32_t>(out, static_cast<uint32_t>(kHeaders + pitch * height));
    AppendLittleEndian<uint32_t>(out, 0);
    AppendLittleEndian<uint32_t>(out, kHeaders);
    AppendLittleEndian<uint32_t>(out, 40);
    AppendLittleEndian<int32_t>(out, static_cast<int32_t>(width));
    AppendLittleEndian<int32_t>(out, static_cast<int32_t>(height));
    AppendLittleEndian<uint16_t>(out, 1);
    AppendLittleEndian<uint16_t>(out, 24);
    // The fields so far take 30 bytes; these 24 zeros complete the 54 bytes of headers, and a zero
    // compression field means uncompressed pixels.
    out.insert(out.end(), 24, 0);
    // The test comes before the decrement, so the unsigned counter visits height - 1 down to 0 and
    // stops without wrapping.
    for (unsigned int row = height; row-- > 0;)
    {
        const size_t start = out.size();
        for (unsigned int x = 0; x < width; ++x)
        {
            const unsigned char* pixel = &pixels[(size_t{row} * width + x) * 3];
            out.insert(out.end(), pixel, pixel + 3);
        }
        out.resize(start + pitch, 0);
    }
    return out;
}

Bytes EncodePng(unsigned int width, unsigned int height, EPngLayout layout, const Bytes& pixels)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PngFormat(layout);
    png_alloc_size_t size = 0;
    // The first pass only measures the file; the second fills a buffer of that size and sets size
    // to the bytes really written. Row stride 0 means rows are packed without padding.
    Require(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, nullptr), "size");
    Bytes file(size);
    Require(png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr), "write");
    file.resize(size);
    return file;
}

Bytes EncodeJpeg(unsigned int width, unsigned int height, int components, const Bytes& pixels, int quality)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager must be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    jpeg_mem_dest(&info, &output, &outputSize);
    info.image_width = width;
    info.image_height = height;
    info.input_components = components;
    // The colour space must be set before jpeg_set_defaults, which derives the file's own colour
    // space from it.
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which is both loop counter and row index.
    while (info.next_scanline < height)
    {
        JSAMPROW row = const_cast<unsigned char*>(pixels.data()) + size_t(info.next_scanline) * width * components;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // output and outputSize are final only after jpeg_finish_compress. The library allocated the
    // buffer with malloc and leaves it to the caller, hence the copy and the free.
    Bytes file(output, output + outputSize);
    std::free(output);
    return file;
}

Bytes EncodeJpeg2000(unsigned int width, unsigned int height, unsigned int precision,
                     const std::vector<std::vector<int>>& samples, EJpeg2000Container container)
{
    opj_image_cmptparm_t component{};
    component.dx = 1;
    component.dy = 1;
    component.w = width;
    component.h = height;
    component.prec = precision;
    std::vector<opj_image_cmptparm_t> parameters(samples.size(), component);
    const OPJ_COLOR_SPACE space = samples.size() == 1 ? OPJ_CLRSPC_GRAY : OPJ_CLRSPC_SRGB;
    opj_image_t* image = opj_image_create(static_cast<OPJ_UINT32>(samples.size()), parameters.data(), space);
    Require(image != nullptr, "opj_image_create");
    // opj_image_create sizes the components but not the image area, which the encoder needs to
    // know.
    image->x1 = width;
    image->y1 = height;
    // Each component must hold exactly width * height samples, since the copy length comes from
    // the source vector.
    for (size_t c = 0; c < samples.size(); ++c)
        std::memcpy(image->comps[c].data, samples[c].data(), samples[c].size() * sizeof(int));

    opj_cparameters_t settings;
    opj_set_default_encoder_parameters(&settings);
    settings.tcp_numlayers = 1;
    // Rate 0 for the single quality layer means no size limit, which keeps the stream lossless
    // with the default reversible transform.
    settings.tcp_rates[0] = 0;
    settings.cp_disto_alloc = 1;
    settings.numresolution = ResolutionLevels(width, height);
    opj_codec_t* codec = opj_create_compress(container == EJpeg2000Container::Jp2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K);
    OutputBuffer output;
    opj_stream_t* stream = opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_FALSE);
    opj_stream_set_write_function(stream, OutputBuffer::Write);
    opj_stream_set_skip_function(stream, OutputBuffer::Skip);
    opj_stream_set_seek_function(stream, OutputBuffer::Seek);
    // No free function is given because output lives on this stack frame; it must outlive the
    // stream.
    opj_stream_set_user_data(stream, &output, nullptr);
    // The steps must run in this order, and the first failure skips the rest.
    const bool encoded = opj_setup_encoder(codec, &settings, image) && opj_start_compress(codec, image, stream) &&
                         opj_encode(codec, stream) && opj_end_compress(codec, stream);
    opj_stream_destroy(stream);
    opj_destroy_codec(codec);
    opj_image_destroy(image);
    Require(encoded, "opj_encode");
    return output.bytes;
}
}  // namespace MapWriter
