// Feeds arbitrary bytes to the online map cache as the cache file of a streamed map file, registers it and reads
// the map through it, as a map opened after a restart does. Streaming stays disabled, so a chunk the file does not
// hold fails at once instead of being fetched.
//
// The header and chunk checksums are mended before the file is written: a damaged checksum is refused before
// anything else is looked at, so mutations would rarely get further.
#include "Fuzz/Support/FuzzRoots.h"
#include "Fuzz/Support/MapReaderWalk.h"

#include "Library/Source/Crypto/CCrc32.h"
#include "Library/Source/File/CFileMapReaderMT.h"
#include "Library/Source/File/CMapFileLayout.h"
#include "Library/Source/File/Online/COnlineMapCache.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"

#include <vector>

namespace
{
using Library::CMapFileLayout;

constexpr const char* kMapPath = "maps/fzz.lv0";
constexpr uint32_t kChecksumOffset = 20;
constexpr uint32_t kTableOffset = 24;
constexpr uint32_t kTagMapC = 0x4D415043;

void PutU32(std::vector<unsigned char>& bytes, size_t at, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

uint32_t Crc(const unsigned char* data, size_t size)
{
    return Library::CCrc32::Compute(data, static_cast<unsigned int>(size), 0);
}

// The header's checksum, and the checksum of every record the table points at that lies whole in the file.
void MendChecksums(std::vector<unsigned char>& bytes)
{
    if (bytes.size() < kTableOffset)
        return;
    PutU32(bytes, kChecksumOffset, Crc(bytes.data(), kChecksumOffset));
    const uint32_t tag = CMapFileLayout::ReadU32(bytes.data());
    const uint64_t blockCount = CMapFileLayout::ReadU32(bytes.data() + 16);
    for (uint64_t index = 0; index < blockCount && kTableOffset + 4 * (index + 1) <= bytes.size(); ++index)
    {
        uint64_t offset = CMapFileLayout::ReadU32(bytes.data() + kTableOffset + 4 * index);
        if (tag == kTagMapC)
            offset &= ~uint64_t(CMapFileLayout::kCustomFlag);
        if (offset == 0 || offset + 2 > bytes.size())
            continue;
        const uint64_t length = 2 + CMapFileLayout::ReadU16(bytes.data() + offset);
        if (offset + length + 4 <= bytes.size())
            PutU32(bytes, offset + length, Crc(bytes.data() + offset, length));
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<unsigned char> bytes(data, data + size);
    MendChecksums(bytes);
    MorvaFuzz::WriteFile(MorvaFuzz::CFuzzRoots::Get().Writable(std::string(kMapPath) + ".online"), bytes.data(),
                         bytes.size());

    Library::COnlineMapCache::TOnlineFile file;
    Root::CFilePath cachePath;
    if (Library::COnlineMapCache::CreateOnlineMap(kMapPath, cachePath, file).IsSuccess())
    {
        Library::CDataBlockCache cache(8);
        MorvaFuzz::CCopyDecoder decoder;
        Library::CFileMapReaderMT reader(cache);
        reader.m_pCustomDecoder = &decoder;
        if (reader.Open(cachePath, Library::CFile::EAccessMode::Read).IsSuccess())
        {
            Library::COnlineMapCache::AttachOnlineMap(&reader, file, Library::CThreadPoolManager::CommonThreadPool());
            MorvaFuzz::WalkMapReader(reader, cache, MorvaFuzz::HeaderBlockLength(bytes.data()));
        }
    }
    // Unregisters the file and closes it, so that the next run registers its own.
    Library::COnlineMapCache::Destroy();
    return 0;
}
