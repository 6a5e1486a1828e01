#pragma once

#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReaderSettings.h"
#include "Root/Source/String/CFilePath.h"

#include <functional>
#include <memory>

namespace Library
{
class CDataBlockCache;
class CFile;
class IDictProvider;
}  // namespace Library

namespace MapReader
{
// Opens map files as the map reader's settings say: block-compressed (the default), plain or held in memory.
// The map manager's IMapServices::OpenMapFile is one.
//
//   const auto opener = MapReader::CMapFileOpener::FromSettings(cache, dictionaries);
//   std::shared_ptr<Library::CFile> file = opener.Open("maps/deu.l2g", /*online=*/false).file;
class CMapFileOpener
{
public:
    // The Zstandard dictionaries of the map files of a folder (for a file in a package, the package's folder); may
    // give null.
    using DictionaryProviders = std::function<std::unique_ptr<Library::IDictProvider>(const Root::CFilePath& folder)>;

    CMapFileOpener(Library::CDataBlockCache& cache, CMapReaderSettings::EFileHandling handling, bool onServer,
                   DictionaryProviders dictionaries);
    // With the file handling of CMapReaderSettings and the server switch of Library::CGlobalSettings.
    static CMapFileOpener FromSettings(Library::CDataBlockCache& cache, DictionaryProviders dictionaries);

    // Or why the file does not open. On a server offline ".fts" files are plain whatever the handling. An online
    // file (the cache file of a streamed map, opened for reading and writing) is block-compressed whatever the
    // handling: only that reader streams its blocks from the online map cache.
    OpenedMapFile Open(const Root::CFilePath& path, bool online) const;

private:
    std::shared_ptr<Library::CFile> Create(const Root::CFilePath& path, bool online) const;

    Library::CDataBlockCache& m_cache;
    CMapReaderSettings::EFileHandling m_eHandling;
    bool m_bOnServer;
    DictionaryProviders m_dictionaries;
};
}  // namespace MapReader
