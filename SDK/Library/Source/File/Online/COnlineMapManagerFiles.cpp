/*
 * Lists the installed online maps and finds, measures and deletes the cache files below the maps
 * storage folder. The listing loads the headers of "info" first, then reads the records of "maps"
 * one after another and turns each into an ISO code and paths. Sizing and deletion start from the
 * same recursive search, so they agree on what a cache file is. Deletion adds the two list files,
 * stops the chunk cache around the removal if it is in use, and only then looks for empty folders.
 */
#include "Library/Source/File/Online/COnlineMapManager.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Debug/CFileOpStats.h"
#include "Library/Source/File/CFile.h"
#include "Library/Source/File/Online/COnlineHeaderStorage.h"
#include "Library/Source/File/Online/COnlineMapCache.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"

#include <stdexcept>
#include <string>

namespace Library
{
namespace
{
// "YRTC" as stored: the tag of every record of the map list.
constexpr uint32_t kRecordTag = 0x43545259;
// The records follow this four-byte count directly, so the first one starts at offset 36.
constexpr uint32_t kRecordCountOffset = 32;
// With the tag and the header block, a record takes 4 + 14 * 2 + 456 = 488 bytes.
constexpr int kNameUnits = 14;
constexpr unsigned int kHeaderBlockSize = 456;

// The old size is also the index of the new last element.
void Append(Root::CArray<Root::CFilePath>& files, const Root::CFilePath& path)
{
    const int count = files.GetSize();
    files.SetSize(count + 1);
    files[count] = path;
}

// A map name names a folder of the maps storage folder: it must stay one plain item there.
bool IsFolderName(const Root::CString& name)
{
    // An empty name or "." would stand for the storage folder itself and ".." for its parent,
    // while either separator would lead into a nested path.
    return !name.IsEmpty() && name != Root::CString(".") && name != Root::CString("..") &&
           name.Find(U'/') == name.end() && name.Find(U'\\') == name.end();
}

// One record of the open list; false for a record that is not there whole or cannot name a map.
bool ReadMapRecord(CFile& file, const Root::CFilePath& storage, COnlineMapManager::TOnlineLocalMapInfo& map)
{
    uint32_t tag = 0;
    // Records are read back to back, so a wrong tag means that the position is not at the start of
    // a record.
    if (!file.ReadData(tag).IsSuccess() || tag != kRecordTag)
        return false;
    // The extra unit stays zero and ends the string even when a name fills all 14 units.
    char16_t units[kNameUnits + 1] = {};
    if (!file.Read(units, kNameUnits * sizeof(char16_t), nullptr).IsSuccess())
        return false;
    // The name ends at its first zero unit.
    const Root::CString name = Root::CStringConversion::ToUtf8(std::u16string(units));
    map.m_vecHeader.assign(kHeaderBlockSize, 0);
    // A block cut short by the end of the file keeps zeros for its missing bytes.
    if (!file.Read(map.m_vecHeader.data(), kHeaderBlockSize, nullptr).IsSuccess() || !IsFolderName(name) ||
        name.GetLength() < 3)
        return false;
    // The length check above keeps begin() + 3 inside the name.
    const Root::CString code = name.Left(name.begin() + 3);
    try
    {
        // A code that CIso rejects by exception becomes an ordinary false here, so it ends the
        // listing instead of unwinding through the caller.
        map.m_iso = CIso(code.GetBuffer());
    }
    catch (const std::invalid_argument&)
    {
        return false;
    }
    map.m_pathFolder = storage / name.GetBuffer();
    // A map named "cze_a" gets the folder "cze_a" and the main file "cze_a/cze.l2g".
    map.m_pathMainFile = map.m_pathFolder / (code + ".l2g").GetBuffer();
    return true;
}
}  // namespace

bool COnlineMapManager::GetAvailableOnlineMapsList(std::vector<TOnlineLocalMapInfo>& maps)
{
    CFile info;
    if (!info.Open(MapsPath("info"), CFile::EAccessMode::Read).IsSuccess())
    {
        MORVA_LOG(Debug) << "Online maps warning: Map headers not available!\n";
        return false;
    }
    // The headers stay loaded even if the list turns out to be missing below.
    COnlineHeaderStorage::LoadHeaders(info);
    info.Close();

    CFile list;
    if (!list.Open(MapsPath("maps"), CFile::EAccessMode::Read).IsSuccess())
    {
        MORVA_LOG(Debug) << "Online maps warning: Map list not available!\n";
        return false;
    }
    // When the count cannot be read it becomes 0; then, as with a negative count, the loop does
    // not run and the result is true with nothing appended.
    int32_t count = 0;
    if (!list.Seek(kRecordCountOffset, CFile::ESeekMode::Begin) || !list.ReadData(count).IsSuccess())
        count = 0;
    const Root::CFilePath storage = MapsPath("");
    for (int32_t i = 0; i < count; ++i)
    {
        // A fresh record for each pass: one that fails halfway is dropped and never reaches the
        // caller's vector.
        TOnlineLocalMapInfo map;
        if (!ReadMapRecord(list, storage, map))
            return false;
        maps.push_back(std::move(map));
    }
    return true;
}

void COnlineMapManager::DeleteCachedMaps()
{
    Root::CArray<Root::CFilePath> files;
    GetOnlineFilePaths(MapsPath(""), files);
    // The search matches only the cache extension, so the two list files have to be added by name.
    Append(files, MapsPath("maps"));
    Append(files, MapsPath("info"));
    EraseFiles(files);
    // This must follow the file removal, because a folder qualifies only once its files hold no
    // bytes.
    EraseEmptyFolders(MapsPath(""));
    Root::CSingleton<CFileOpStats>::ref().ResetFilteredStats();
}

void COnlineMapManager::GetOnlineFilePaths(const Root::CFilePath& folder, Root::CArray<Root::CFilePath>& files)
{
    std::vector<Root::CFilePath> found;
    const Root::CString extension = Root::CString(".") + GetCachedFileExtension();
    CFile::GetFilesInDirectory(folder, found, extension.GetBuffer(), /*recursive=*/true, /*withOverrides=*/false);
    for (const Root::CFilePath& path : found)
        Append(files, path);
}

void COnlineMapManager::EraseFiles(const Root::CArray<Root::CFilePath>& files)
{
    // The cache holds its files open.
    const bool stopCache = !COnlineMapCache::Empty();
    // The answer is remembered so that the cache is started again only if it was stopped here.
    if (stopCache)
        COnlineMapCache::Destroy();
    // The result of each removal is ignored, so one file that cannot be deleted does not keep the
    // others.
    for (int i = 0; i < files.GetSize(); ++i)
        CFile::Remove(files[i]);
    if (stopCache)
        COnlineMapCache::Init();
}

void COnlineMapManager::EraseEmptyFolders(const Root::CFilePath& folder)
{
    std::vector<Root::CFilePath> folders;
    CFile::GetDirectoriesInDirectory(folder, folders, /*recursive=*/false, /*withOverrides=*/false);
    for (const Root::CFilePath& subfolder : folders)
    {
        // A folder whose size cannot be determined is kept, as its content is unknown.
        uint64_t size = 0;
        if (CFile::GetDirectorySize(subfolder, size) && size == 0)
            CFile::RemoveDirectory(subfolder);
    }
}

uint32_t COnlineMapManager::GetSize()
{
    Root::CArray<Root::CFilePath> files;
    GetOnlineFilePaths(MapsPath(""), files);
    return GetSize(files);
}

uint32_t COnlineMapManager::GetSize(const Root::CArray<Root::CFilePath>& files)
{
    // A file that cannot be opened adds nothing to the sum.
    uint32_t size = 0;
    for (int i = 0; i < files.GetSize(); ++i)
    {
        CFile file;
        if (file.Open(files[i], CFile::EAccessMode::Read).IsSuccess())
            size += file.GetLength();
    }
    return size;
}
}  // namespace Library
