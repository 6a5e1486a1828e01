#pragma once

#include "Library/Source/File/CStorageFolderNames.h"
#include "Root/Source/String/CFilePath.h"

#include <optional>
#include <string>
#include <string_view>

namespace MapReader
{
// While a map is bound, its folder listed once for the binding thread: the slots' look-ups of files in that folder
// (a map has some fifty kinds, each looked for as a loose file and as a package entry, in every storage root)
// ask the listing first and the system only about what it cannot answer for. Other threads, and the binding thread once
// the scope has ended, look on the disk as before, so a file copied into place later is found.
//
//   const CScopedMapFolderListing listing("maps/deu.x.2018.06");
//   map->LoadMap("maps/deu.x.2018.06/deu.l2g", iso, CMapFile::ELoadFilter::OfflineOnly);
class CScopedMapFolderListing
{
public:
    explicit CScopedMapFolderListing(const Root::CFilePath& folder);
    ~CScopedMapFolderListing();
    CScopedMapFolderListing(const CScopedMapFolderListing&) = delete;
    CScopedMapFolderListing& operator=(const CScopedMapFolderListing&) = delete;

    // What the listing tells of the path path + extension: of a loose file of the folder whether a look-up finds
    // it, of a package entry only that its package is absent; of paths elsewhere, or an extension with a "/",
    // nothing.
    Library::CStorageFolderNames::EListed Find(const Root::CFilePath& path, std::string_view extension = {}) const;

private:
    std::string m_strFolder;                              // with a trailing "/"
    std::optional<Library::CStorageFolderNames> m_names;  // none when nothing in the folder can be known absent
    const CScopedMapFolderListing* m_pOuter;
};

// Whether the path path + extension names no file the binding thread's listing could hold; false without a
// listing.
bool KnownAbsentWhileBinding(const Root::CFilePath& path, std::string_view extension = {});

// Library::CFile::Exists of path + extension, answered without the system, and without making the path, where the
// binding thread's listing can.
bool MapFileExists(const Root::CFilePath& path, std::string_view extension = {});
}  // namespace MapReader
