// Feeds arbitrary bytes to the map-file reader as a file: it must refuse or read them without crashing, hanging
// or caching a block it could not decode.
#include "Library/Source/File/CFileMapReaderMT.h"
#include "Library/Source/File/CMapFileLayout.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
constexpr const char* kFileName = "input.map";
// Enough to cross many blocks without walking through a 4 GiB stream.
constexpr uint32_t kMaxBytesRead = 256 * 1024;

class CCopyDecoder : public Library::CCustomDecoder
{
public:
    bool Decode(void* dst, unsigned int* dstLength, void* src, unsigned int srcLength) override
    {
        if (srcLength > *dstLength)
            return false;
        std::memcpy(dst, src, srcLength);
        *dstLength = srcLength;
        return true;
    }
};

// A folder of its own for the input file, removed at exit.
class CInputFolder
{
public:
    CInputFolder() : m_strFolder((std::filesystem::temp_directory_path() / "morva-fuzz-XXXXXX").string())
    {
        if (mkdtemp(m_strFolder.data()) == nullptr)
            std::abort();
        m_strPath = m_strFolder + "/" + kFileName;
    }
    ~CInputFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(m_strFolder, error);
    }

    const std::string& Path() const { return m_strPath; }

private:
    std::string m_strFolder;
    std::string m_strPath;
};

const std::string& InputPath()
{
    static const CInputFolder folder;
    return folder.Path();
}

void WriteInput(const uint8_t* data, size_t size)
{
    FILE* file = std::fopen(InputPath().c_str(), "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        std::abort();
}

uint32_t BlockLengthOf(const uint8_t* data)
{
    unsigned char header[Library::CMapFileLayout::kHeaderSize];
    std::memcpy(header, data, sizeof(header));
    return Library::CMapFileLayout::ParseHeader(header).blockLength;
}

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteInput(data, size);
    Library::CDataBlockCache cache(8);
    CCopyDecoder decoder;
    Library::CFileMapReaderMT reader(cache);
    reader.m_pCustomDecoder = &decoder;
    if (!reader.Open(InputPath().c_str(), Library::CFile::EAccessMode::Read).IsSuccess())
        return 0;

    const uint32_t blockLength = BlockLengthOf(data);
    const uint32_t length = reader.GetLength();
    ReadFrom(reader, cache, blockLength, 0, kMaxBytesRead);
    // The last block, and the first again through the cache.
    ReadFrom(reader, cache, blockLength, length - std::min(length, 5000u), 5000);
    ReadFrom(reader, cache, blockLength, 0, 100);

    Library::CFile::MultiReadAsyncDesc request;
    for (uint32_t offset : {0u, length / 2, length - std::min(length, 3u), length + 1})
    {
        request.m_reads.emplace_back();
        request.m_reads.back().m_nOffset = offset;
        request.m_reads.back().m_nSize = 3;
    }
    reader.MultiReadAsync(std::move(request)).GetValue();
    return 0;
}
