#include "Fuzz/Support/MapReaderWalk.h"

#include "Library/Source/File/CMapFileLayout.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace MorvaFuzz
{
namespace
{
// Enough to cross many blocks without walking through a 4 GiB stream.
constexpr uint32_t kMaxBytesRead = 256 * 1024;

// Reads from offset on; a read that fails inside the stream must leave its block out of the cache.
void ReadFrom(Library::CFileMapReaderMT& reader, Library::CDataBlockCache& cache, uint32_t blockLength,
              uint32_t offset, uint32_t budget)
{
    std::vector<unsigned char> buffer(7000);
    reader.Seek(static_cast<int>(offset), Library::CFile::ESeekMode::Begin);
    while (budget > 0)
    {
        unsigned int got = 0;
        const unsigned int asked = std::min<uint32_t>(budget, static_cast<uint32_t>(buffer.size()));
        const bool read = reader.Read(buffer.data(), asked, &got).IsSuccess();
        if (got > asked || (read && got == 0))
            std::abort();
        const uint32_t position = reader.GetPosition();
        if (!read)
        {
            if (position < reader.GetLength() && cache.Lookup(reader.BlockId(position / blockLength)))
                std::abort();
            return;
        }
        budget -= got;
    }
}
}  // namespace

bool CCopyDecoder::Decode(void* dst, unsigned int* dstLength, void* src, unsigned int srcLength)
{
    if (srcLength > *dstLength)
        return false;
    std::memcpy(dst, src, srcLength);
    *dstLength = srcLength;
    return true;
}

uint32_t HeaderBlockLength(const uint8_t* header)
{
    unsigned char bytes[Library::CMapFileLayout::kHeaderSize];
    std::memcpy(bytes, header, sizeof(bytes));
    return Library::CMapFileLayout::ParseHeader(bytes).blockLength;
}

void WalkMapReader(Library::CFileMapReaderMT& reader, Library::CDataBlockCache& cache, uint32_t blockLength)
{
    const uint32_t length = reader.GetLength();
    ReadFrom(reader, cache, blockLength, 0, kMaxBytesRead);
    ReadFrom(reader, cache, blockLength, length - std::min(length, 5000u), 5000);
    ReadFrom(reader, cache, blockLength, 0, 100);

    Library::CFile::MultiReadAsyncDesc request;
    for (uint32_t offset : {0u, length / 2, length - std::min(length, 3u), length + 1})
    {
        request.m_reads.emplace_back();
        request.m_reads.back().m_nOffset = offset;
        request.m_reads.back().m_nSize = 3;
    }
    try
    {
        reader.MultiReadAsync(std::move(request)).GetValue();
    }
    catch (const Library::CFile::read_error&)
    {
        // A streamed file fails the whole batch for its part past the end; a local one answers each part.
        if (!reader.IsOnline())
            std::abort();
    }
}
}  // namespace MorvaFuzz
