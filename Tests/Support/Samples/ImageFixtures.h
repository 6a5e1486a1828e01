#pragma once

#include "MapWriter/Codecs/ImageCodecs.h"
#include "Support/Samples/CompressedFixtures.h"

// Image files for the image decoder tests: the map writer's encoders, and images whose headers lie.
// Every function throws std::runtime_error when it fails.
namespace MorvaTest
{
using MapWriter::EJpeg2000Container;
using MapWriter::EncodeJpeg;
using MapWriter::EncodeJpeg2000;
using MapWriter::EncodePng;
using MapWriter::EPngLayout;

// The PNG file with other dimensions in its header (checksum mended), the image data left as it was.
Bytes WithPngHeaderSize(const Bytes& png, uint32_t width, uint32_t height);

// The JPEG file with other dimensions in its frame header, the scan data left as it was.
Bytes WithJpegHeaderSize(const Bytes& jpeg, uint16_t width, uint16_t height);

// The codestream (not a JP2 file) with another image and tile size in its SIZ segment, the rest left as it was.
Bytes WithJpeg2000Grid(const Bytes& codestream, uint32_t width, uint32_t height, uint32_t tileWidth,
                       uint32_t tileHeight);

// The JP2 file with an empty "free" box put right after its signature box, whose length is given in the
// extended (64-bit) length field. A length of 2^64 - 12 takes a reader that adds it back to the signature box.
Bytes WithJp2ExtendedBox(const Bytes& jp2, uint64_t length);
}  // namespace MorvaTest
