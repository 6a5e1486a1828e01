/*
 * Lists, measures, creates and removes folders. Both listing calls run on Walk, which keeps a
 * stack of folders still to visit and hands each entry to a visitor; the visitor decides what to
 * collect and which folders to push. GetDirectorySize sums over the file listing, while
 * RemoveDirectory keeps a walk of its own because its rules on hidden folders and on order differ.
 */
#include "Library/Source/File/CFile.h"

#include "PAL/Filesystem/CLowIO.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include <cstring>

namespace Library
{
namespace
{
// Hidden, and a further bit the platform never sets: such folders are not walked into.
constexpr uint32_t kSkippedFolder = CLowIO::AttributeHidden | 16;

bool IsDirectory(const LowIOFindData& data)
{
    return (data.m_dwAttributes & CLowIO::AttributeDirectory) != 0;
}

// Calls visit(data) for every entry of folder not beginning with '.', the records holding names and kinds only;
// true when the enumeration started.
template <class Visit>
bool ForEachEntry(const Root::CFilePath& folder, Visit&& visit)
{
    LowIOFindData data{};
    const LowIOHandle search =
        CLowIO::LowFileFindFirst((folder / CLowIO::FileSearchAny).GetBuffer(), data, CLowIO::EFindDetail::KindOnly);
    if (search == LowIOInvalidHandle())
        return false;
    // The first entry is already in data when the search starts, so it is visited before the next
    // one is asked for.
    do
    {
        // This drops "." and "..", which would lead a walk in circles or up into the parent, and
        // with them names such as ".cache".
        if (data.m_szName[0] != '.')
            visit(data);
    } while (CLowIO::LowFileFindNext(search, data));
    CLowIO::LowFileFindClose(search);
    return true;
}

// Depth first from path, last-found folders first. visit(folder, data, stack, listed) sees every entry, also those
// of the folder's override when asked, and pushes the folders to walk into; listed counts the folders listed
// whole before this one. The walk ends at an empty folder path.
template <class Visit>
void Walk(const Root::CFilePath& path, bool withOverrides, Visit&& visit)
{
    std::vector<Root::CFilePath> stack{path};
    int listed = 0;
    const auto list = [&](const Root::CFilePath& folder)
    {
        // The count rises only after the whole folder has been visited, so all entries of the
        // first listed folder see 0.
        if (ForEachEntry(folder, [&](const LowIOFindData& data) { visit(folder, data, stack, listed); }))
            ++listed;
    };
    while (!stack.empty())
    {
        // Copied, not referenced: the entry is popped at once, and visitors push onto the same
        // stack while the folder is in use.
        const Root::CFilePath folder = stack.back();
        stack.pop_back();
        if (folder.IsEmpty())
            return;
        list(folder);
        if (!withOverrides)
            continue;
        const Root::CFilePath pattern = folder / CLowIO::FileSearchAny;
        const Root::CFilePath found = Filesystem::FindOverride(pattern, Filesystem::GetAppRootPath());
        // An unchanged pattern means there is no override. Otherwise the override's folder is
        // listed as well, and its entries are reported under the override's own path. This listing
        // raises the count too.
        if (found != pattern)
            list(found.GetPath());
    }
}

bool MatchesExtension(const char* name, const char* extension)
{
    // Null accepts every name, unlike "", which accepts only names without a dot.
    if (extension == nullptr)
        return true;
    // Only the part from the last dot counts: "a.tar.gz" matches ".gz" but not ".tar.gz".
    const char* dot = std::strrchr(name, '.');
    return Root::CString(dot ? dot : "").CompareNoCase(extension) == 0;
}
}  // namespace

bool CFile::CreateDirectory(const Root::CFilePath& path)
{
    LowIOFindData data{};
    // Preset, so that a lookup that fills in nothing counts as a missing path.
    data.m_dwAttributes = CLowIO::AttributeMissing;
    CLowIO::LowFileGetAttributes(path.GetBuffer(), data);
    if (data.m_dwAttributes != CLowIO::AttributeMissing)
        return true;
    Root::CFilePath::CItemEnumerator items = path.GetItemEnumerator();
    while (items.GetNext())
    {
        // Stops at the first refusal; folders created before it stay.
        if (!CLowIO::LowFileCreateFolder(items.GetFullPath().GetBuffer()))
            return false;
    }
    return true;
}

bool CFile::RemoveDirectory(const Root::CFilePath& path)
{
    std::vector<Root::CFilePath> pending{path};
    // A folder enters this list before its entries do, so going through it backwards deletes the
    // entries first. For r holding a and b, with x inside a, the list is r, a, b, a/x and the
    // deletion order a/x, b, a, r.
    std::vector<Root::CFilePath> found{path};
    while (!pending.empty())
    {
        const Root::CFilePath folder = pending.back();
        pending.pop_back();
        if (folder.IsEmpty())
            continue;
        // Hidden folders are entered here, unlike in the listings, because their contents have to
        // go before the folder around them can.
        ForEachEntry(folder,
                     [&](const LowIOFindData& data)
                     {
                         pending.push_back(folder / data.m_szName);
                         found.push_back(pending.back());
                     });
    }
    for (auto item = found.rbegin(); item != found.rend(); ++item)
    {
        LowIOFindData data{};
        data.m_dwAttributes = CLowIO::AttributeMissing;
        CLowIO::LowFileGetAttributes(item->GetBuffer(), data);
        const bool removed = IsDirectory(data) ? CLowIO::LowFileDeleteDir(item->GetBuffer())
                                               : CLowIO::LowFileDelete(item->GetBuffer());
        // What was deleted before the refusal stays deleted.
        if (!removed)
            return false;
    }
    return true;
}

bool CFile::GetDirectorySize(const Root::CFilePath& path, uint64_t& size)
{
    size = 0;
    std::vector<Root::CFilePath> files;
    // Files inside hidden subfolders are left out of the sum, as the listing does not enter them;
    // hidden files in visited folders count.
    GetFilesInDirectory(path, files, nullptr, /*recursive=*/true, /*withOverrides=*/false);
    for (const Root::CFilePath& file : files)
    {
        const Filesystem::FileHandle handle = Filesystem::FileOpen(file, static_cast<uint32_t>(EAccessMode::Read));
        // On this way out, size holds the sum of the files before the one that did not open.
        if (handle == Filesystem::InvalidFileHandle())
            return false;
        size += Filesystem::FileGetSize(handle);
        Filesystem::FileClose(handle);
    }
    return true;
}

void CFile::GetFilesInDirectory(const Root::CFilePath& path, std::vector<Root::CFilePath>& files,
                                const char* extension, bool recursive, bool withOverrides)
{
    Walk(path, withOverrides,
         [&](const Root::CFilePath& folder, const LowIOFindData& data, std::vector<Root::CFilePath>& stack, int)
         {
             if (!IsDirectory(data))
             {
                 // The hidden bit is tested for folders only, so hidden files are listed.
                 if (MatchesExtension(data.m_szName, extension))
                     files.push_back(folder / data.m_szName);
             }
             else if (recursive && (data.m_dwAttributes & kSkippedFolder) == 0)
             {
                 stack.push_back(folder / data.m_szName);
             }
         });
}

void CFile::GetDirectoriesInDirectory(const Root::CFilePath& path, std::vector<Root::CFilePath>& directories,
                                      bool recursive, bool withOverrides)
{
    // Without recursion only the first folder that could be listed reports its subfolders.
    Walk(path, withOverrides,
         [&](const Root::CFilePath& folder, const LowIOFindData& data, std::vector<Root::CFilePath>& stack,
             int listed)
         {
             // If the folder itself cannot be listed but its override can, the count is still 0
             // there and the override's subfolders are reported.
             if (!IsDirectory(data) || (data.m_dwAttributes & kSkippedFolder) != 0 || (!recursive && listed > 0))
                 return;
             directories.push_back(folder / data.m_szName);
             if (recursive)
                 stack.push_back(directories.back());
         });
}
}  // namespace Library
