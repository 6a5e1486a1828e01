/*
 * Opens a map file on request and keeps the outcome for later requests. A request first looks at
 * the atomic flag, then takes the lock and tries the loose file, the package entry and the online
 * cache as far as the filter allows. Settle makes an outcome final, be it a file or a failure; an
 * attempt that returns null without it is repeated on the next request. The header file has a
 * shorter search of its own, which settles at once.
 */
#include "MapReader/Source/MapReader/MMFMapFile.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/CFileMapReaderMT.h"
#include "Library/Source/File/Online/COnlineMapCache.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/Map/MapFolderListing.h"
#include "Root/Source/Log/Log.h"

#include <string>
#include <utility>

namespace
{
// Gives m_pStems a target from construction on, so that Stems can dereference it without a null
// check.
const std::shared_ptr<const TMapFileStems> kNoStems;
}  // namespace

CMapFile::CMapFile(MapReader::IMapServices& services) : m_services(services), m_pStems(&kNoStems) {}

CMapFile::~CMapFile() = default;

void CMapFile::SetInfo(const std::shared_ptr<const TMapFileStems>& stems, std::string_view extension,
                       ELoadFilter filter)
{
    // Keeps the address of the caller's shared pointer and a view of the extension, not copies.
    // Both must stay in place as long as the slot uses them; a temporary would leave it dangling.
    m_pStems = &stems;
    m_extension = extension;
    m_eFilter = filter;
}

void CMapFile::SetInfo(const Root::CString& packagePrefix, const Root::CString& basePath,
                       const Root::CString& extension, ELoadFilter filter)
{
    // The parameters name the package first while the stems hold the loose path first, hence the
    // swapped order.
    m_pOwnPaths = std::make_unique<const TOwnPaths>(
        TOwnPaths{std::make_shared<const TMapFileStems>(TMapFileStems{basePath, packagePrefix}),
                  std::string(extension.GetBuffer(), extension.GetBufferSize())});
    // Passes the members just stored and not the parameters, because the slot goes on referring to
    // what it gets here.
    SetInfo(m_pOwnPaths->stems, m_pOwnPaths->extension, filter);
}

const TMapFileStems& CMapFile::Stems() const
{
    static const TMapFileStems kNone;
    return *m_pStems ? **m_pStems : kNone;
}

Root::CFilePath CMapFile::PathOf(const Root::CFilePath& stem) const
{
    std::string path;
    path.reserve(stem.GetBufferSize() + m_extension.size());
    path.append(stem.GetBuffer(), stem.GetBufferSize()).append(m_extension);
    return Root::CFilePath(Root::CString(std::move(path)));
}

Root::CFilePath CMapFile::LoosePath() const
{
    return PathOf(Stems().loose);
}

Root::CFilePath CMapFile::PackagedPath() const
{
    return PathOf(Stems().packaged);
}

std::shared_ptr<Library::CFile> CMapFile::GetFileHandle()
{
    if (IsLoaded())
        return LoadedFile();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Another thread may have settled the slot while this one waited for the lock; without the
    // second look the file would be opened twice.
    if (IsLoaded())
        return LoadedFile();
    return Open();
}

Library::CReadState CMapFile::GetFileState()
{
    // The request comes first because it is what settles the slot. If the flag is still unset
    // afterwards, the attempt was not final.
    const bool open = GetFileHandle() != nullptr;
    if (!IsLoaded())
        return Library::EReadState::Pending;
    return open;
}

bool CMapFile::ExistsOffline() const
{
    return MapReader::MapFileExists(*m_pStems, m_extension);
}

std::string CMapFile::GetRefusal() const
{
    // The string has no lock of its own; the flag must be seen set before it is read.
    return IsLoaded() ? m_strRefusal : std::string();
}

void CMapFile::Reset()
{
    // The loaded flag keeps its value, so a settled slot answers null from here on and does not
    // open its file again.
    m_pFile.store(nullptr, std::memory_order_release);
}

std::shared_ptr<Library::CFile> CMapFile::Settle(MapReader::OpenedMapFile opened)
{
    std::shared_ptr<Library::CFile> file = opened.file ? Adopt(std::move(opened.file)) : nullptr;
    m_strRefusal = file ? std::string() : std::move(opened.refusal);
    m_pFile.store(file, std::memory_order_release);
    // Set last: a reader that sees the flag without the lock also sees the file and the refusal
    // stored before it.
    m_bLoaded.store(true, std::memory_order_release);
    return file;
}

std::shared_ptr<Library::CFile> CMapFile::Open()
{
    if (m_eFilter != ELoadFilter::OnlineOnly)
    {
        for (const Root::CFilePath* stem : {&Stems().loose, &Stems().packaged})
        {
            // The first path that exists decides. A loose file that fails to open settles the slot
            // with its refusal, and the package entry is not tried.
            if (!MapReader::MapFileExists(*stem, m_extension))
                continue;
            const Root::CFilePath path = PathOf(*stem);
            MapReader::OpenedMapFile opened = m_services.OpenMapFile(path, /*online=*/false);
            if (!opened.file)
                MORVA_LOG(Error) << "ERROR::CMMFMap::LoadMap::Open input file " << path.GetBuffer();
            return Settle(std::move(opened));
        }
        // Returns without Settle, so a file that appears later is found by a later request.
        if (m_eFilter == ELoadFilter::OfflineOnly)
            return nullptr;
    }
    return OpenOnline();
}

std::shared_ptr<Library::CFile> CMapFile::OpenOnline()
{
    Library::COnlineMapCache::TOnlineFile record;
    Root::CFilePath cachePath;
    const Library::CReadState state = Library::COnlineMapCache::CreateOnlineMap(LoosePath(), cachePath, record);
    // The cache entry is still in preparation; the slot stays unsettled and the next request asks
    // again.
    if (state.IsPending())
        return nullptr;
    // This refusal stands when the cache reports a failure; otherwise the result of the opening
    // replaces it.
    MapReader::OpenedMapFile opened{nullptr, "is not in the online map cache"};
    if (state.IsSuccess())
        opened = m_services.OpenMapFile(cachePath, /*online=*/true);
    // Only the block-compressed reader can stream its blocks from the cache.
    if (auto* reader = dynamic_cast<Library::CFileMapReaderMT*>(opened.file.get()))
        Library::COnlineMapCache::AttachOnlineMap(reader, record, m_services.GetReaderPool());
    else if (opened.file)
        opened = {nullptr, "is no block-compressed file in the online map cache"};
    // Logged when the cache had an entry that gave no usable file; a plain cache miss stays
    // silent.
    if (state.IsSuccess() && !opened.file)
        MORVA_LOG(Error) << "ERROR::CMMFMap::LoadMap::Open input file " << cachePath.GetBuffer();
    return Settle(std::move(opened));
}

std::shared_ptr<Library::CFile> CMapHeaderFile::GetFileHandle()
{
    if (IsLoaded())
        return LoadedFile();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (IsLoaded())
        return LoadedFile();
    MapReader::OpenedMapFile found;
    for (const Root::CFilePath* stem : {&Stems().loose, &Stems().packaged})
    {
        if (MapReader::KnownAbsentWhileBinding(*stem, m_extension))
            continue;
        const Root::CFilePath path = PathOf(*stem);
        auto file = std::make_shared<Library::CFile>();
        if (file->Open(path, Library::CFile::EAccessMode::Read).IsSuccess())
        {
            found.file = std::move(file);
            break;
        }
        // Notes the refusal but lets the loop go on to the package entry. If that one opens,
        // Settle drops the note.
        if (Library::CFile::Exists(path))
            found.refusal = "does not open";
    }
    // Settles even when neither path gave a file, so a missing header is not looked for again.
    return Settle(std::move(found));
}

Library::CReadState CMapHeaderFile::GetFileState()
{
    return GetFileHandle() != nullptr;
}

Library::CReadState CCamMapFile::GetFileState()
{
    // A null handle becomes Error even while the slot is unsettled; a later call can still turn to
    // Success.
    return GetFileHandle() != nullptr;
}
