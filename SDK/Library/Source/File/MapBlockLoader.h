#pragma once

#include <cstdint>
#include <vector>

typedef struct ZSTD_DDict_s ZSTD_DDict;

namespace Library
{
class CCustomDecoder;
class CMapFileLayout;

// Where the bytes of a map file come from: a file handle, a cache file, memory.
class IMapFileSource
{
public:
    virtual ~IMapFileSource() = default;
    // Exactly size bytes at the file offset, or false.
    virtual bool ReadAt(uint32_t offset, void* buffer, uint32_t size) = 0;
};

enum class EMapBlockError
{
    None,
    ReadFailed,    // the entry or the record could not be read whole
    BadRecord,     // the entry points outside the file, or its record overlaps the header or the table
    DecodeFailed,  // the codec refused the data, or a custom block has no decoder
    WrongLength,   // the block decoded to fewer bytes than the stream needs from it
};

struct TMapBlockCodec
{
    const ZSTD_DDict* dictionary = nullptr;
    CCustomDecoder* customDecoder = nullptr;
};

// Reads the record at offset into scratch (which only grows): its 16-bit length, then packedLength compressed
// bytes. recordSpan is how many bytes from the offset likely hold the whole record (0 when unknown):
// such a record takes one read instead of two.
EMapBlockError ReadMapRecord(IMapFileSource& source, const CMapFileLayout& layout, uint32_t offset, uint32_t recordSpan,
                             std::vector<unsigned char>& scratch, uint32_t& packedLength);

// Decodes the compressed bytes of block index into block: blockLength bytes, the decoded ones followed by zeros.
// Accepted only when it decoded without error to at least the bytes of the stream the block covers.
EMapBlockError DecodeMapBlock(const CMapFileLayout& layout, uint32_t index, const TMapBlockCodec& codec,
                              unsigned char* packed, uint32_t packedLength, bool custom, unsigned char* block);
EMapBlockError DecodeMapBlock(const CMapFileLayout& layout, uint32_t index, const TMapBlockCodec& codec,
                              unsigned char* packed, uint32_t packedLength, bool custom,
                              std::vector<unsigned char>& block);

// Reads block index's table entry and record from source and decodes it into block: blockLength bytes, the
// decoded ones followed by zeros. scratch holds the record and only grows. A block is accepted only when it
// decoded without error to at least the bytes of the stream it covers.
EMapBlockError LoadMapBlock(IMapFileSource& source, const CMapFileLayout& layout, uint32_t index,
                            const TMapBlockCodec& codec, std::vector<unsigned char>& scratch,
                            std::vector<unsigned char>& block);
}  // namespace Library
