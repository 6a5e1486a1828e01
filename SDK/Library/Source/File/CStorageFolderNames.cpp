#include "Library/Source/File/CStorageFolderNames.h"

#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/Filesystem/CScopedRootAbsence.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace Library
{
CStorageFolderNames::CStorageFolderNames(const Root::CFilePath& folder)
{
    ListInEveryRoot(folder);
    // A file below the engine's root may be overridden by one in the same place below the application's root.
    const Root::CFilePath pattern = Root::CFilePath(folder) / "*";
    m_bAppOverride =
        !Filesystem::GetAppRootPath().IsEmpty() && !pattern.Extract(Filesystem::GetSdkRootPath()).IsEmpty();
    if (m_bAppOverride)
        ListInEveryRoot(Filesystem::FindOverride(pattern, Filesystem::GetAppRootPath()).GetPath());
    // A plain entry in any root is found, whatever the other roots hold: of a name's entries the Present one, which
    // sorts before Unknown, is kept.
    static_assert(EListed::Present < EListed::Unknown);
    std::sort(m_names.begin(), m_names.end());
    m_names.erase(std::unique(m_names.begin(), m_names.end(),
                              [](const TEntry& a, const TEntry& b) { return a.first == b.first; }),
                  m_names.end());
}

CStorageFolderNames::EListed CStorageFolderNames::Find(std::string_view name) const
{
    const auto found = std::lower_bound(m_names.begin(), m_names.end(), name,
                                        [](const TEntry& entry, std::string_view key) { return entry.first < key; });
    if (found != m_names.end() && found->first == name)
        return found->second;
    return Unlisted();
}

std::span<const CStorageFolderNames::TEntry> CStorageFolderNames::StartingWith(std::string_view prefix) const
{
    const auto first = std::lower_bound(m_names.begin(), m_names.end(), prefix,
                                        [](const TEntry& entry, std::string_view key) { return entry.first < key; });
    const auto last = std::partition_point(first, m_names.end(),
                                           [prefix](const TEntry& entry) { return entry.first.starts_with(prefix); });
    return {first, last};
}

void CStorageFolderNames::ListInEveryRoot(const Root::CFilePath& folder)
{
    for (const std::string& real : CMorvaWritable::realMorvaPathsForReading(folder.GetBuffer()))
        List(real);
}

void CStorageFolderNames::List(const std::string& folder)
{
    if (folder.empty() || CScopedRootAbsence::KnownAbsent(folder))
        return;
    // The system's listing itself: opendir asks for the folder's status too and gives every folder a 32 KiB buffer.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
    {
        // A root without the folder holds none of its names.
        if (errno != ENOENT && errno != ENOTDIR)
            m_bComplete = false;
        return;
    }
    if (!AddEntries(descriptor))
        m_bComplete = false;
    close(descriptor);
}

bool CStorageFolderNames::AddEntries(int descriptor)
{
    alignas(dirent64) std::array<char, 4096> records;
    for (;;)
    {
        const ssize_t got = getdents64(descriptor, records.data(), records.size());
        if (got <= 0)
            return got == 0;
        for (ssize_t at = 0; at < got;)
        {
            const auto* entry = reinterpret_cast<const dirent64*>(records.data() + at);
            at += entry->d_reclen;
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            // The entry's type comes with the listing; a link, or a type the file system does not tell, needs a look
            // at the entry itself.
            const bool plain = entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN;
            m_names.emplace_back(name, plain ? EListed::Present : EListed::Unknown);
        }
    }
}
}  // namespace Library
