#include "MapReader/Source/MapReader/Map/MapFolderListing.h"

#include "Library/Source/File/CFile.h"

#include <string>
#include <string_view>

namespace MapReader
{
namespace
{
thread_local const CScopedMapFolderListing* t_pListing = nullptr;

constexpr std::string_view kPackage = ".pak";

// The folder as the start of the paths in it; empty when nothing in it can be known absent: no folder, which names
// no place of its own, or one that names a package, whose files are read through it and are no plain names.
std::string PrefixOf(std::string folder)
{
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder.empty() || Library::CFile::NamesPackage(folder) ? std::string() : folder + "/";
}
}  // namespace

CScopedMapFolderListing::CScopedMapFolderListing(const Root::CFilePath& folder)
    : m_strFolder(PrefixOf(folder.GetBuffer())), m_pOuter(t_pListing)
{
    if (!m_strFolder.empty())
        m_names.emplace(folder);
    t_pListing = this;
}

CScopedMapFolderListing::~CScopedMapFolderListing()
{
    t_pListing = m_pOuter;
}

Library::CStorageFolderNames::EListed CScopedMapFolderListing::Find(const Root::CFilePath& path,
                                                                    std::string_view extension) const
{
    using EListed = Library::CStorageFolderNames::EListed;
    const std::string_view text(path.GetBuffer(), path.GetBufferSize());
    if (!m_names || !text.starts_with(m_strFolder) || extension.find('/') != std::string_view::npos)
        return EListed::Unknown;
    const std::string_view below = text.substr(m_strFolder.size());
    const size_t slash = below.find('/');
    if (slash == std::string_view::npos)
    {
        std::string name(below);
        name += extension;
        return name.empty() || Library::CFile::NamesPackage(name) ? EListed::Unknown : m_names->Find(name);
    }
    // An entry of a package in the folder: the package is what the listing can show absent.
    const std::string_view package = below.substr(0, slash);
    if (!package.ends_with(kPackage) || below.find('/', slash + 1) != std::string_view::npos)
        return EListed::Unknown;
    return m_names->Find(package) == EListed::Absent ? EListed::Absent : EListed::Unknown;
}

bool KnownAbsentWhileBinding(const Root::CFilePath& path, std::string_view extension)
{
    return t_pListing != nullptr && t_pListing->Find(path, extension) == Library::CStorageFolderNames::EListed::Absent;
}

bool MapFileExists(const Root::CFilePath& path, std::string_view extension)
{
    using EListed = Library::CStorageFolderNames::EListed;
    switch (t_pListing ? t_pListing->Find(path, extension) : EListed::Unknown)
    {
    case EListed::Absent:
        return false;
    case EListed::Present:
        return true;
    case EListed::Unknown:
        break;
    }
    if (extension.empty())
        return Library::CFile::Exists(path);
    std::string whole(path.GetBuffer(), path.GetBufferSize());
    whole += extension;
    return Library::CFile::Exists(Root::CFilePath(Root::CString(std::move(whole))));
}
}  // namespace MapReader
