#include "OnlineServices/OnlineServices/Source/PackagesLoader/PackageFileCheck.h"

#include "Library/Source/Crypto/CCrc32.h"
#include "Library/Source/File/CFile.h"

#include <vector>

namespace Online
{
namespace
{
// Map files run to hundreds of megabytes: read in pieces.
constexpr unsigned int kPieceBytes = 1u << 20;
}  // namespace

bool HasSizeAndChecksum(const Root::CFilePath& path, uint64_t size, uint32_t checksum)
{
    Library::CFile file;
    if (!file.Open(path, Library::CFile::EAccessMode::Read).IsSuccess() || file.GetLength() != size)
        return false;
    std::vector<unsigned char> piece(kPieceBytes);
    unsigned int crc = 0;
    uint64_t total = 0;
    unsigned int got = 0;
    while (file.Read(piece.data(), kPieceBytes, &got).IsSuccess() && got > 0)
    {
        crc = Library::CCrc32::Compute(piece.data(), got, crc);
        total += got;
    }
    return total == size && crc == checksum;
}
}  // namespace Online

bool Online::HasSize(const Root::CFilePath& path, uint64_t size)
{
    return FileSize(path) == size;
}

std::optional<uint64_t> Online::FileSize(const Root::CFilePath& path)
{
    Library::CFile file;
    if (!file.Open(path, Library::CFile::EAccessMode::Read).IsSuccess())
        return std::nullopt;
    return file.GetLength();
}
