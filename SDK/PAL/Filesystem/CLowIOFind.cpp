// Directory searches: a wildcard search lists the writable folder, then the bundle folder of the same path, unless
// both roots are one folder.

#include "PAL/Filesystem/CLowIO.h"

#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/Filesystem/Internal/FileLookup.h"
#include "PAL/Filesystem/Internal/FindData.h"
#include "PAL/Filesystem/Internal/WildcardMatch.h"
#include "PAL/Filesystem/PathUtils.h"

#include <array>
#include <dirent.h>
#include <sys/stat.h>
#include <memory>
#include <string>
#include <string_view>

namespace
{
struct LowIOSearch
{
    // The folders still to list, in order; an empty one (no such root) is skipped.
    std::array<std::string, 2> m_folders;
    size_t m_nextFolder = 0;
    DIR* m_pStream = nullptr;
    std::string m_strFolder;
    std::string m_strPattern;
    bool m_bWildcard = false;
    CLowIO::EFindDetail m_eDetail = CLowIO::EFindDetail::Full;
    PAL::Filesystem::TOwnership m_process = PAL::Filesystem::ProcessOwnership();

    ~LowIOSearch()
    {
        if (m_pStream)
            closedir(m_pStream);
    }
};

bool HasWildcard(const std::string& path)
{
    return path.find_first_of("*?") != std::string::npos;
}

// "*.*" means any name, with or without an extension.
std::string PatternOf(const std::string& path)
{
    std::string pattern = PAL::Filesystem::GetFileName(path);
    for (size_t at = pattern.find("*.*"); at != std::string::npos; at = pattern.find("*.*", at))
        pattern.erase(at + 1, 2);  // erase, not replace: g++ 12 warns falsely on replace here
    return pattern;
}

std::string FolderOf(const std::string& path, EPathDestination destination)
{
    const std::string mapped = CMorvaWritable::realMorvaPath(path, destination);
    return mapped.empty() ? mapped : PAL::Filesystem::GetPath(mapped);
}

// The writable and the bundle root may be one folder, which is then listed once.
bool IsSameFolder(const std::string& first, const std::string& second)
{
    struct stat a{};
    struct stat b{};
    if (first == second)
        return true;
    return stat(first.c_str(), &a) == 0 && stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev
           && a.st_ino == b.st_ino;
}

// The listing's kind of an entry, else that of what it leads to; false for an entry that vanished or a link to nothing.
bool FillKindOnly(const std::string& path, std::string_view name, unsigned char listedType, LowIOFindData& data)
{
    bool isDirectory = listedType == DT_DIR;
    if (listedType == DT_LNK || listedType == DT_UNKNOWN)
    {
        struct stat status{};
        if (stat(path.c_str(), &status) != 0)
            return false;
        isDirectory = S_ISDIR(status.st_mode);
    }
    data = {};
    data.m_dwAttributes = PAL::Filesystem::KindAttributesOf(isDirectory, name);
    PAL::Filesystem::SetFindDataName(name, data);
    return true;
}

// Moves to the next folder that opens; false when none is left.
bool OpenNextFolder(LowIOSearch& search)
{
    if (search.m_pStream)
    {
        closedir(search.m_pStream);
        search.m_pStream = nullptr;
    }
    while (search.m_nextFolder < search.m_folders.size())
    {
        search.m_strFolder = search.m_folders[search.m_nextFolder++];
        if (!search.m_strFolder.empty() && (search.m_pStream = opendir(search.m_strFolder.c_str())))
            return true;
    }
    return false;
}
}  // namespace

LowIOHandle CLowIO::LowFileFindFirst(const char* path, LowIOFindData& data, EFindDetail detail)
{
    if (path == nullptr)
        return LowIOInvalidHandle();
    auto search = std::make_unique<LowIOSearch>();
    if (!HasWildcard(path))
    {
        const std::string found = PAL::Filesystem::FindForReading(path);
        if (!PAL::Filesystem::FillFindData(found, PAL::Filesystem::GetFileName(path), search->m_process, data))
            return LowIOInvalidHandle();
        return search.release();
    }

    search->m_bWildcard = true;
    search->m_eDetail = detail;
    search->m_strPattern = PatternOf(path);
    search->m_folders = {FolderOf(path, EPathDestination::Writable), FolderOf(path, EPathDestination::Bundle)};
    if (IsSameFolder(search->m_folders[0], search->m_folders[1]))
        search->m_folders[1].clear();
    if (!LowFileFindNext(search.get(), data))
        return LowIOInvalidHandle();
    return search.release();
}

bool CLowIO::LowFileFindNext(LowIOHandle handle, LowIOFindData& data)
{
    if (handle == nullptr || handle == LowIOInvalidHandle())
        return false;
    auto& search = *static_cast<LowIOSearch*>(handle);
    if (!search.m_bWildcard)
        return false;

    for (;;)
    {
        const dirent* entry = search.m_pStream ? readdir(search.m_pStream) : nullptr;
        if (entry == nullptr)
        {
            if (!OpenNextFolder(search))
                return false;
            continue;
        }
        const std::string name = entry->d_name;
        if (!PAL::Filesystem::MatchesWildcard(name, search.m_strPattern))
            continue;
        // An entry that vanished or is a dangling link is passed over, not taken for the end of the folder.
        const std::string path = search.m_strFolder + FilePathDelimiter + name;
        const bool filled = search.m_eDetail == EFindDetail::KindOnly
                                ? FillKindOnly(path, name, entry->d_type, data)
                                : PAL::Filesystem::FillFindData(path, name, search.m_process, data);
        if (filled)
            return true;
    }
}

bool CLowIO::LowFileFindClose(LowIOHandle handle)
{
    if (handle == nullptr || handle == LowIOInvalidHandle())
        return false;
    delete static_cast<LowIOSearch*>(handle);
    return true;
}
