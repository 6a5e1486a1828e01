/*
 * Chooses a file class from the path, the settings and the online flag, opens the file with it,
 * and returns either the open file or a phrase saying why it failed. Create makes the choice and
 * Open does the rest, so a new kind of file handling belongs in Create.
 */
#include "MapReader/Source/MapReader/MapFileOpener.h"

#include "Library/Source/App/CGlobalSettings.h"
#include "Library/Source/File/CFileMapReaderMT.h"
#include "Library/Source/File/CFileMemoryMapped.h"
#include "Root/Source/Base/CSingleton.h"

namespace
{
// A packed map file's dictionaries lie beside its package, where the loose files would be.
Root::CFilePath DictionaryFolder(const Root::CFilePath& path)
{
    Root::CFilePath package;
    Root::CFilePath entry;
    return path.ParsePakPath(package, entry) ? package.GetPath() : path.GetPath();
}
}  // namespace

namespace MapReader
{
// Only a reference to the cache is kept, so the cache must outlive the opener.
CMapFileOpener::CMapFileOpener(Library::CDataBlockCache& cache, CMapReaderSettings::EFileHandling handling,
                               bool onServer, DictionaryProviders dictionaries)
    : m_cache(cache), m_eHandling(handling), m_bOnServer(onServer), m_dictionaries(std::move(dictionaries))
{
}

CMapFileOpener CMapFileOpener::FromSettings(Library::CDataBlockCache& cache, DictionaryProviders dictionaries)
{
    // Both settings are copied at this moment; changing them later doesn't affect an opener that
    // already exists.
    return CMapFileOpener(cache, Root::CSingleton<CMapReaderSettings>::ref().mFileHandling,
                          Root::CSingleton<Library::CGlobalSettings>::ref().m_isOnServer, std::move(dictionaries));
}

OpenedMapFile CMapFileOpener::Open(const Root::CFilePath& path, bool online) const
{
    std::shared_ptr<Library::CFile> file = Create(path, online);
    const Library::CFile::EAccessMode mode =
        online ? Library::CFile::EAccessMode::Read | Library::CFile::EAccessMode::Write
               : Library::CFile::EAccessMode::Read;
    if (file->Open(path, mode).IsSuccess())
        return {std::move(file), {}};
    // The cast gives null for a file class without a block header, and the general phrase below is
    // used then. Both phrases begin with a verb, so they read on from a file name.
    const auto* blocks = dynamic_cast<const Library::CFileMapReaderBase*>(file.get());
    if (blocks && blocks->GetHeaderError() != Library::CMapFileLayout::EHeaderError::None)
        return {nullptr, std::string("has a header that ") +
                             Library::CMapFileLayout::DescribeHeaderError(blocks->GetHeaderError())};
    return {nullptr, "does not open"};
}

std::shared_ptr<Library::CFile> CMapFileOpener::Create(const Root::CFilePath& path, bool online) const
{
    // Comes before the handling tests, so that on a server this extension wins even over
    // MemoryMapped. The extension is compared without its dot. Each shortcut requires an offline
    // file, so an online one falls through to the block reader at the end.
    if (!online && m_bOnServer && path.GetFileNameExt() == "fts")
        return std::make_shared<Library::CFile>();
    if (!online && m_eHandling == CMapReaderSettings::UnCompressed)
        return std::make_shared<Library::CFile>();
    if (!online && m_eHandling == CMapReaderSettings::MemoryMapped)
        return std::make_shared<Library::CFileMemoryMapped>();
    // The provider function may be empty, and calling an empty std::function would throw; the
    // reader then gets a null dictionary.
    std::unique_ptr<Library::IDictProvider> dictionary = m_dictionaries ? m_dictionaries(DictionaryFolder(path)) : nullptr;
    return std::make_shared<Library::CFileMapReaderMT>(m_cache, std::move(dictionary));
}
}  // namespace MapReader
