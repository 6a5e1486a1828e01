/*
 * Works on whole files without a CFile object. Reading, writing and copying go through Filesystem
 * handles, each held by a CScopedHandle so that every early return closes it; renaming, replacing
 * and deleting go straight to CLowIO. Exists picks between the two layers with NamesPackage.
 */
#include "Library/Source/File/CFile.h"

#include "PAL/Filesystem/CLowIO.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include <cstdint>
#include <string>

namespace Library
{
namespace
{
constexpr uint32_t kCopyChunk = 16384;

// Closes a file layer handle at the end of the scope.
class CScopedHandle
{
public:
    explicit CScopedHandle(Filesystem::FileHandle handle) : m_hFile(handle) {}
    ~CScopedHandle()
    {
        if (IsValid())
            Filesystem::FileClose(m_hFile);
    }
    // A copy would close the same handle a second time.
    CScopedHandle(const CScopedHandle&) = delete;
    CScopedHandle& operator=(const CScopedHandle&) = delete;

    bool IsValid() const { return m_hFile != Filesystem::InvalidFileHandle(); }
    Filesystem::FileHandle Get() const { return m_hFile; }

private:
    Filesystem::FileHandle m_hFile;
};

// True when every byte reached the file; a full disk refuses the write.
bool WriteWhole(Filesystem::FileHandle file, const void* data, size_t size)
{
    // Returns before data is used, as the data pointer of an empty vector may be null.
    if (size == 0)
        return true;
    uint32_t written = 0;
    // The size is checked before the cast, which would turn 4 GiB + 1 into 1 and write a single
    // byte.
    return size <= UINT32_MAX && Filesystem::FileWrite(file, data, static_cast<uint32_t>(size), &written) &&
           written == size;
}

// std::tolower of the C locale, without its locale call per character: a map load asks NamesPackage of many paths.
char LowerAscii(char c)
{
    // Bytes outside A to Z, those of UTF-8 sequences among them, come back unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool CFile::NamesPackage(std::string_view path)
{
    // Written as a sum because size() - 4 would wrap around for paths shorter than four
    // characters. The match may lie anywhere: "data.PAK/x.idx" is found at 4, and "a.package"
    // counts too.
    for (size_t at = 0; at + 4 <= path.size(); ++at)
    {
        if (path[at] == '.' && LowerAscii(path[at + 1]) == 'p' && LowerAscii(path[at + 2]) == 'a' &&
            LowerAscii(path[at + 3]) == 'k')
            return true;
    }
    return false;
}

bool CFile::Exists(const Root::CFilePath& path)
{
    // For a package path, existence means that it opens; the temporary closes the handle again
    // once the answer is taken.
    if (NamesPackage(path.GetBuffer()))
        return CScopedHandle(Filesystem::FileOpen(path, static_cast<uint32_t>(EAccessMode::Read))).IsValid();
    return CLowIO::LowFileExists(path.GetBuffer());
}

std::vector<uint8_t> CFile::GetFileContents(const Root::CFilePath& path)
{
    const CScopedHandle file(Filesystem::FileOpen(path, static_cast<uint32_t>(EAccessMode::Read)));
    if (!file.IsValid())
        return {};
    std::vector<uint8_t> bytes(Filesystem::FileGetSize(file.Get()));
    if (!bytes.empty())
        Filesystem::FileRead(file.Get(), bytes.data(), static_cast<uint32_t>(bytes.size()), nullptr);
    return bytes;
}

bool CFile::PutFileContents(const Root::CFilePath& path, const std::vector<uint8_t>& bytes)
{
    const CScopedHandle file(Filesystem::FileCreate(path, static_cast<uint32_t>(EAccessMode::Write)));
    if (!file.IsValid())
        return false;
    return WriteWhole(file.Get(), bytes.data(), bytes.size());
}

bool CFile::Copy(const Root::CFilePath& from, const Root::CFilePath& to)
{
    const CScopedHandle source(Filesystem::FileOpen(from, static_cast<uint32_t>(EAccessMode::Read)));
    if (!source.IsValid())
        return false;
    // Created only after the source has opened, so a missing source leaves an existing target
    // untouched.
    const CScopedHandle target(Filesystem::FileCreate(to, static_cast<uint32_t>(EAccessMode::Write)));
    if (!target.IsValid())
        return false;
    std::vector<unsigned char> buffer(kCopyChunk);
    uint32_t got = 0;
    // 40000 bytes pass as 16384, 16384 and 7232. The loop ends when FileRead returns false,
    // whatever the cause; the comparison of lengths below catches a copy that ended early.
    while (Filesystem::FileRead(source.Get(), buffer.data(), kCopyChunk, &got))
    {
        if (!WriteWhole(target.Get(), buffer.data(), got))
            return false;
    }
    // On the disk before the copy is reported whole: a copy renamed over a file must not come back cut after a
    // power loss.
    return Filesystem::FileGetSize(source.Get()) == Filesystem::FileGetSize(target.Get()) &&
           Filesystem::FileFlush(target.Get());
}

bool CFile::Rename(const Root::CFilePath& from, const Root::CFilePath& to)
{
    return CLowIO::LowFileRename(from.GetBuffer(), to.GetBuffer());
}

bool CFile::Replace(const Root::CFilePath& from, const Root::CFilePath& to)
{
    return CLowIO::LowFileReplace(from.GetBuffer(), to.GetBuffer());
}

bool CFile::Remove(const Root::CFilePath& path)
{
    return CLowIO::LowFileDelete(path.GetBuffer());
}
}  // namespace Library
