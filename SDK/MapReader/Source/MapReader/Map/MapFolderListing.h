#pragma once

#include "Library/Source/File/CStorageFolderNames.h"
#include "Root/Source/String/CFilePath.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TMapFileStems;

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
    // names: the listing of the folder made already (by the folder scan of the load), or null to list it now.
    explicit CScopedMapFolderListing(const Root::CFilePath& folder,
                                     std::shared_ptr<const Library::CStorageFolderNames> names = nullptr);
    ~CScopedMapFolderListing();
    CScopedMapFolderListing(const CScopedMapFolderListing&) = delete;
    CScopedMapFolderListing& operator=(const CScopedMapFolderListing&) = delete;

    // What the listing tells of the path path + extension: of a loose file of the folder whether a look-up finds
    // it, of a package entry only that its package is absent; of paths elsewhere, or an extension with a "/",
    // nothing.
    Library::CStorageFolderNames::EListed Find(const Root::CFilePath& path, std::string_view extension = {}) const;
    // The same of stems.packaged + extension and of stems.loose + extension.
    std::pair<Library::CStorageFolderNames::EListed, Library::CStorageFolderNames::EListed>
    Find(const std::shared_ptr<const TMapFileStems>& stems, std::string_view extension) const;

private:
    using EListed = Library::CStorageFolderNames::EListed;

    // What the listing tells of the paths stem + extension of one stem, worked out when the stem is first asked
    // about: a binding asks about each of the map's two stems, loose and packaged, some fifty times.
    struct TStem
    {
        std::string path;
        std::string below;  // the part of path below the folder
        // Of a stem in a package, or one the listing cannot answer for: the answer for every extension.
        EListed whole = EListed::Unknown;
        // Of a loose file name: the listed names that go on from it, by what follows it.
        bool loose = false;
        std::vector<std::pair<std::string_view, EListed>> endings;
        // It ends in what may begin a ".pak" that the extension completes.
        bool seam = false;
    };

    const TStem& StemOf(std::string_view path) const;
    // Takes stems as the shared stems asked about.
    void Remember(const std::shared_ptr<const TMapFileStems>& stems) const;
    EListed Answer(const TStem& stem, std::string_view extension) const;
    EListed FindLoose(const TStem& stem, std::string_view extension) const;

    std::string m_strFolder;                                      // with a trailing "/"
    std::shared_ptr<const Library::CStorageFolderNames> m_names;  // none when nothing in it can be known absent
    const CScopedMapFolderListing* m_pOuter;
    // The stems asked about last, at most four, the oldest replaced first; only the binding thread asks.
    mutable std::vector<TStem> m_stems;
    mutable size_t m_nNextStem = 0;
    // The stems that a map's slots share, asked about last, and what they are: the object is held, so that the same
    // object means the same stems.
    mutable std::shared_ptr<const TMapFileStems> m_pSharedStems;
    mutable TStem m_packaged;
    mutable TStem m_loose;
};

// Whether the path path + extension names no file the binding thread's listing could hold; false without a
// listing.
bool KnownAbsentWhileBinding(const Root::CFilePath& path, std::string_view extension = {});

// Library::CFile::Exists of path + extension, answered without the system, and without making the path, where the
// binding thread's listing can.
bool MapFileExists(const Root::CFilePath& path, std::string_view extension = {});

// MapFileExists of stems.packaged + extension, else of stems.loose + extension; no stems are two empty paths. The
// slots of a map share its stems, which the binding thread's listing then works out once for all of them.
bool MapFileExists(const std::shared_ptr<const TMapFileStems>& stems, std::string_view extension);
}  // namespace MapReader
