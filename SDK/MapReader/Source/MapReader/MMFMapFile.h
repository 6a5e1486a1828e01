#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/File/CReadState.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "Root/Source/String/CFilePath.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace Library
{
class CFile;
}  // namespace Library

// Where the files of one map lie but for their extension, shared by the map's slots: "{folder}/deu" for the loose
// files, "{folder}/deu.pak/deu" for the entries of its package.
struct TMapFileStems
{
    Root::CFilePath loose;
    Root::CFilePath packaged;
};

// One file of one map, opened on its first request. Readers share the file object: one that holds it keeps it
// open after the map has let it go (Reset, unload), so a read in flight never meets a closed file.
//
//   slot.SetInfo(folder + "/deu.pak/deu", folder + "/deu", ".nam", CMapFile::ELoadFilter::Any);
//   if (std::shared_ptr<Library::CFile> file = slot.GetFileHandle())
//       file->ReadAsync(offset, size);
class CMapFile
{
public:
    // Where the slot looks for its file.
    enum class ELoadFilter : uint8_t
    {
        Any = 0,          // the offline file first, else the online map cache
        OfflineOnly = 1,  // a missing file is looked for again on every request
        OnlineOnly = 2,
    };

    explicit CMapFile(MapReader::IMapServices& services);
    CMapFile(const CMapFile&) = delete;
    CMapFile& operator=(const CMapFile&) = delete;
    virtual ~CMapFile();

    // First path stems->loose + extension, the loose sibling file; second path stems->packaged + extension, the
    // entry of the package ({base}.pak/{iso}). A load sets some fifty slots of a map, most of whose files are
    // absent: a path is made only when its file is looked for. Set once, before the first request. The slot
    // refers to both, which outlive it: the stems its map's table holds, and a kind's extension.
    void SetInfo(const std::shared_ptr<const TMapFileStems>& stems, std::string_view extension, ELoadFilter filter);
    // The same with stems and an extension of the slot's own: basePath loose, packagePrefix packaged.
    void SetInfo(const Root::CString& packagePrefix, const Root::CString& basePath, const Root::CString& extension,
                 ELoadFilter filter);

    // The open file, or null; opens it on the first request.
    virtual std::shared_ptr<Library::CFile> GetFileHandle();
    // After a request: Success with a file, Error after a definite failure, Pending while the file may still come
    // (missing offline file under OfflineOnly, online cache entry in preparation).
    virtual Library::CReadState GetFileState();
    bool ExistsOffline() const;
    // After a request that gave no file: why the file that is there was refused ("has a header that is cut
    // short"); empty when there is none (yet) or it opened.
    std::string GetRefusal() const;
    // Lets the file go; the slot answers null from now on. Holders of the file keep it.
    void Reset();

protected:
    // The file object as the slot hands it out; a slot whose file needs more than the file object keeps that
    // alive with it here.
    virtual std::shared_ptr<Library::CFile> Adopt(std::shared_ptr<Library::CFile> file) { return file; }
    // Stores the outcome of a final attempt and returns the file as stored.
    std::shared_ptr<Library::CFile> Settle(MapReader::OpenedMapFile opened);
    std::shared_ptr<Library::CFile> LoadedFile() const { return m_pFile.load(std::memory_order_acquire); }
    bool IsLoaded() const { return m_bLoaded.load(std::memory_order_acquire); }

    // The first and the second path.
    Root::CFilePath LoosePath() const;
    Root::CFilePath PackagedPath() const;
    const TMapFileStems& Stems() const;
    // stem + the extension.
    Root::CFilePath PathOf(const Root::CFilePath& stem) const;

    MapReader::IMapServices& m_services;
    const std::shared_ptr<const TMapFileStems>* m_pStems;  // to no stems before SetInfo: both paths empty
    std::string_view m_extension;
    ELoadFilter m_eFilter = ELoadFilter::Any;
    std::mutex m_mutex;

private:
    // Under the lock: the final file, or null while it may still come.
    std::shared_ptr<Library::CFile> Open();
    std::shared_ptr<Library::CFile> OpenOnline();

    // What a slot set with paths of its own refers to.
    struct TOwnPaths
    {
        std::shared_ptr<const TMapFileStems> stems;
        std::string extension;
    };

    std::atomic<bool> m_bLoaded{false};
    std::atomic<std::shared_ptr<Library::CFile>> m_pFile;
    std::string m_strRefusal;  // written before m_bLoaded is set, read after it was seen set
    std::unique_ptr<const TOwnPaths> m_pOwnPaths;
};

// The map header file: always a plain file, never online, one attempt.
class CMapHeaderFile : public CMapFile
{
public:
    using CMapFile::CMapFile;

    std::shared_ptr<Library::CFile> GetFileHandle() override;
    // Success when the file is open, else Error.
    Library::CReadState GetFileState() override;
};

// The speed-camera file: knows its map's code and never reports Pending.
class CCamMapFile : public CMapFile
{
public:
    using CMapFile::CMapFile;

    Library::CReadState GetFileState() override;

    void SetIso(const Library::CIso& iso) { m_iso = iso; }
    const Library::CIso& GetIso() const { return m_iso; }

private:
    Library::CIso m_iso;
};
