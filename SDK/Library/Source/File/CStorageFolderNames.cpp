#include "Library/Source/File/CStorageFolderNames.h"

#include "PAL/Filesystem/CMorvaWritable.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace Library
{
CStorageFolderNames::CStorageFolderNames(const Root::CFilePath& folder)
{
    std::vector<Root::CFilePath> listed{folder};
    // A file below the engine's root may be overridden by one in the same place below the application's root.
    const Root::CFilePath pattern = Root::CFilePath(folder) / "*";
    if (!Filesystem::GetAppRootPath().IsEmpty() && !pattern.Extract(Filesystem::GetSdkRootPath()).IsEmpty())
        listed.push_back(Filesystem::FindOverride(pattern, Filesystem::GetAppRootPath()).GetPath());
    for (const Root::CFilePath& place : listed)
    {
        for (const EPathDestination root :
             {EPathDestination::Override, EPathDestination::Writable, EPathDestination::Bundle})
            List(CMorvaWritable::realMorvaPath(place.GetBuffer(), root));
    }
}

CStorageFolderNames::EListed CStorageFolderNames::Find(std::string_view name) const
{
    const auto found = m_names.find(name);
    if (found != m_names.end())
        return found->second;
    return m_bComplete ? EListed::Absent : EListed::Unknown;
}

void CStorageFolderNames::List(const std::string& folder)
{
    if (folder.empty())
        return;
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    // A root without the folder holds none of its names.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return;
    for (const std::filesystem::directory_iterator end; !error && entry != end; entry.increment(error))
    {
        // The entry's type comes with the listing; only a link needs a look at what it leads to. A plain entry in
        // any root is found, whatever the other roots hold.
        std::error_code typeError;
        const bool plain = !entry->is_symlink(typeError) && !typeError;
        std::string name = entry->path().filename().string();
        if (plain)
            m_names.insert_or_assign(std::move(name), EListed::Present);
        else
            m_names.try_emplace(std::move(name), EListed::Unknown);
    }
    if (error)
        m_bComplete = false;
}
}  // namespace Library
