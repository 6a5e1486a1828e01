/*
 * Loads an OpenStreetMap extract into memory, cuts it into blocks and inflates the zlib data of
 * each blob. ReadBlobs gets a blob's length from the header before it through BlobLength, then
 * passes the blob to InflateBlob; both walk protobuf fields with CProtobufFields. The spans handed
 * around are views into the file's buffer, and only the inflated blobs own their bytes. A failed
 * check throws, so no partial list is returned.
 */
#include "Support/Samples/OsmBlobs.h"

#include "Support/Environment/BuildPaths.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>

namespace MorvaTest
{
namespace
{
using ByteSpan = std::span<const unsigned char>;

// The format's limit for an inflated blob.
constexpr uint64_t kMaxRawSize = uint64_t{32} << 20;

void RequireExtract(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("OpenStreetMap extract: ") + what);
}

// The fields of one protobuf message, as far as the file's framing needs them: varints and length-delimited
// values; fixed-width ones are skipped.
class CProtobufFields
{
public:
    // The wire type decides which value is filled; the other stays zero or empty. The bytes point
    // into the message and are valid only as long as its buffer.
    struct TField
    {
        uint64_t number = 0;
        uint64_t varint = 0;
        ByteSpan bytes;
    };

    explicit CProtobufFields(ByteSpan message) : m_rest(message) {}

    // False at the end of the message.
    bool Next(TField& field)
    {
        if (m_rest.empty())
            return false;
        // The low three bits are the wire type, the rest the field number: key 0x1A (26) is field
        // 3 of type 2, a length-delimited value.
        const uint64_t key = Varint();
        field = TField{key >> 3, 0, {}};
        switch (key & 7)
        {
        case 0:
            field.varint = Varint();
            break;
        case 1:
            // The value is dropped, but Next still returns true with the field's number, a zero
            // varint and no bytes.
            Take(8);
            break;
        case 2:
            field.bytes = Take(Varint());
            break;
        case 5:
            Take(4);
            break;
        default:
            RequireExtract(false, "unknown protobuf wire type");
        }
        return true;
    }

private:
    // Seven bits per byte, lowest group first, and a byte below 0x80 ends the number: AC 02 is
    // 0x2C + (2 << 7) = 300. The loop reads ten bytes at most.
    uint64_t Varint()
    {
        uint64_t value = 0;
        for (unsigned int shift = 0; shift < 64; shift += 7)
        {
            const unsigned char byte = Take(1)[0];
            value |= uint64_t(byte & 0x7F) << shift;
            if (byte < 0x80)
                return value;
        }
        RequireExtract(false, "varint longer than 64 bits");
        // Not reached, since the check above throws.
        return 0;
    }

    ByteSpan Take(uint64_t count)
    {
        // Compared as 64 bits before the casts below, so a huge count cannot shrink to one that
        // fits. The span functions themselves do not check the count.
        RequireExtract(count <= m_rest.size(), "protobuf field runs past its message");
        const ByteSpan taken = m_rest.first(static_cast<size_t>(count));
        m_rest = m_rest.subspan(static_cast<size_t>(count));
        return taken;
    }

    ByteSpan m_rest;
};

// BlobHeader field 3: the length of the Blob that follows.
uint64_t BlobLength(ByteSpan header)
{
    CProtobufFields fields(header);
    CProtobufFields::TField field;
    while (fields.Next(field))
    {
        if (field.number == 3)
            return field.varint;
    }
    RequireExtract(false, "blob header without a data size");
    return 0;
}

// Blob field 2 (raw_size) and field 3 (zlib_data).
Bytes InflateBlob(ByteSpan blob)
{
    // Fields may come in any order, and the last one wins if a number repeats. A blob stored
    // without field 3 leaves packed empty and is refused.
    CProtobufFields fields(blob);
    CProtobufFields::TField field;
    uint64_t rawSize = 0;
    ByteSpan packed;
    while (fields.Next(field))
    {
        if (field.number == 2)
            rawSize = field.varint;
        else if (field.number == 3)
            packed = field.bytes;
    }
    RequireExtract(!packed.empty() && rawSize > 0, "blob without zlib data and its raw size");
    // Tested before the buffer is allocated, so that a broken raw size cannot ask for gigabytes.
    RequireExtract(rawSize <= kMaxRawSize, "blob larger than the format allows");
    Bytes inflated(rawSize);
    // Goes in as the room in the buffer and comes back as the bytes written, which is how data
    // shorter than the raw size is noticed.
    uLongf length = inflated.size();
    RequireExtract(uncompress(inflated.data(), &length, packed.data(), packed.size()) == Z_OK && length == rawSize,
                   "blob does not inflate to its raw size");
    return inflated;
}

// Needs at least four bytes: 00 00 00 0D gives 13.
uint32_t ReadBigEndian32(ByteSpan bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

// The file is a sequence of blocks: a 4-byte big-endian BlobHeader length, the BlobHeader, the Blob.
std::vector<Bytes> ReadBlobs(ByteSpan file)
{
    std::vector<Bytes> blobs;
    while (!file.empty())
    {
        RequireExtract(file.size() >= 4, "file cut inside a blob header length");
        const uint32_t headerLength = ReadBigEndian32(file);
        file = file.subspan(4);
        RequireExtract(headerLength <= file.size(), "file cut inside a blob header");
        const uint64_t blobLength = BlobLength(file.first(headerLength));
        file = file.subspan(headerLength);
        RequireExtract(blobLength <= file.size(), "file cut inside a blob");
        blobs.push_back(InflateBlob(file.first(static_cast<size_t>(blobLength))));
        file = file.subspan(static_cast<size_t>(blobLength));
    }
    RequireExtract(!blobs.empty(), "no blobs");
    return blobs;
}

Bytes ReadExtract()
{
    // Opened at its end, so that tellg gives the file's size.
    std::ifstream input(OsmExtractPath(), std::ios::binary | std::ios::ate);
    RequireExtract(input.good(), "cannot open Data/osm/monaco.osm.pbf");
    Bytes file(static_cast<size_t>(input.tellg()));
    input.seekg(0);
    // Reading exactly the file's size leaves the stream good; a short read sets its fail bit.
    input.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size()));
    RequireExtract(input.good(), "cannot read Data/osm/monaco.osm.pbf");
    return file;
}
}  // namespace

const std::vector<Bytes>& OsmBlobs()
{
    // The file's buffer lives until ReadBlobs returns. If that throws, nothing is kept and the
    // next call tries again.
    static const std::vector<Bytes> blobs = ReadBlobs(ReadExtract());
    return blobs;
}

std::string OsmExtractPath(const std::string& name)
{
    return (SourceFolder() / "Data/osm" / (name + ".osm.pbf")).string();
}
}  // namespace MorvaTest
