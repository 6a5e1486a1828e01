// Operations on whole items by path: existence, attributes, rename, delete, folders, free space.

#include "PAL/Filesystem/CLowIO.h"

#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/Filesystem/Internal/FileLookup.h"
#include "PAL/Filesystem/Internal/FindData.h"
#include "PAL/Filesystem/PathUtils.h"

#include <filesystem>
#include <sys/statvfs.h>

namespace
{
std::string WritablePathOf(const char* path)
{
    return path ? CMorvaWritable::realMorvaPath(path, EPathDestination::Writable) : std::string{};
}

// Between writable-root paths; a file at the destination is replaced atomically.
bool MoveItem(const std::string& from, const std::string& to)
{
    std::error_code error;
    if (from.empty() || to.empty())
        return false;
    std::filesystem::rename(from, to, error);
    return !error;
}

// Without "." parts or a trailing separator, so that equal folders compare equal.
std::filesystem::path NormalFolder(const std::string& text)
{
    const auto path = std::filesystem::path(text).lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

bool IsWritableRoot(const std::string& target)
{
    return NormalFolder(target) == NormalFolder(CMorvaWritable::rootPath(EPathDestination::Writable));
}

// Removes a file or a whole folder below the writable root, never the root itself: an empty name or "."
// maps onto the root, and deleting it would wipe every stored file.
bool RemoveItem(const char* path)
{
    const std::string target = WritablePathOf(path);
    std::error_code error;
    return !target.empty() && !IsWritableRoot(target) && std::filesystem::remove_all(target, error) > 0 && !error;
}
}  // namespace

bool CLowIO::LowFileExists(const char* path)
{
    return path && !PAL::Filesystem::FindForReading(path).empty();
}

void CLowIO::LowFileGetAttributes(const char* path, LowIOFindData& data)
{
    if (path == nullptr)
        return;
    const std::string found = PAL::Filesystem::FindForReading(path);
    const std::string name = PAL::Filesystem::GetFileName(path);
    if (found.empty())
    {
        data.m_dwAttributes = AttributeMissing;
        PAL::Filesystem::SetFindDataName(name, data);
        return;
    }
    PAL::Filesystem::FillFindData(found, name, PAL::Filesystem::ProcessOwnership(), data);
}

bool CLowIO::LowFileRename(const char* oldPath, const char* newPath)
{
    const std::string to = WritablePathOf(newPath);
    // Like the platform's move: an existing destination is never replaced.
    return !PAL::Filesystem::ItemExists(to) && MoveItem(WritablePathOf(oldPath), to);
}

bool CLowIO::LowFileReplace(const char* oldPath, const char* newPath)
{
    return MoveItem(WritablePathOf(oldPath), WritablePathOf(newPath));
}

bool CLowIO::LowFileDelete(const char* path)
{
    return RemoveItem(path);
}

bool CLowIO::LowFileDeleteDir(const char* path)
{
    return RemoveItem(path);
}

bool CLowIO::LowFileCreateFolder(const char* path)
{
    const std::string target = WritablePathOf(path);
    std::error_code error;
    if (target.empty())
        return false;
    if (std::filesystem::is_directory(target, error))
        return true;
    std::filesystem::create_directories(target, error);
    return !error && std::filesystem::is_directory(target, error);
}

uint32_t CLowIO::LowFileGetFreeDiskSpace(const char*)
{
    constexpr uint32_t kUnknownMegabytes = 4096;
    // The writable root may not exist yet: its nearest existing folder lies on the same volume.
    std::filesystem::path folder = CMorvaWritable::rootPath(EPathDestination::Writable);
    std::error_code error;
    while (!folder.empty() && !std::filesystem::exists(folder, error) && folder != folder.parent_path())
        folder = folder.parent_path();

    struct statvfs volume = {};
    if (folder.empty() || statvfs(folder.c_str(), &volume) != 0)
        return kUnknownMegabytes;
    const uint64_t megabytes = static_cast<uint64_t>(volume.f_bavail) * volume.f_frsize / (1024 * 1024);
    return megabytes > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(megabytes);
}
