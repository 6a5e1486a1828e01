/*
 * Keeps the headers of the header list in one process-wide map, from which GetHeader copies single
 * entries out. LoadHeaders fills the map record by record, and one mutex guards each access to it.
 */
#include "Library/Source/File/Online/COnlineHeaderStorage.h"

#include "Library/Source/File/CFile.h"

#include <cstdio>

namespace Library
{
std::mutex COnlineHeaderStorage::ms_hHeadersAccess;
std::unordered_map<TOnlineMapFileKey, COnlineMapClient::TOnlineFileInfo> COnlineHeaderStorage::ms_mapHeaders;

namespace
{
bool ReadRecord(CFile& file, TOnlineMapFileKey& key, COnlineMapClient::TOnlineFileInfo& header)
{
    char name[4];
    char extension[4];
    if (!file.ReadData(name).IsSuccess() || !file.ReadData(extension).IsSuccess())
        return false;
    // The fourth byte of each field is overwritten, so "%s" stops within the array even if the
    // list has no terminator there: two full fields give 3 + 1 + 3 = 7 characters.
    name[3] = extension[3] = '\0';
    char text[sizeof(TOnlineMapFileKey::m_szName)];
    std::snprintf(text, sizeof(text), "%s.%s", name, extension);
    key = TOnlineMapFileKey(text);
    return file.ReadData(header.tag).IsSuccess() && file.ReadData(header.length).IsSuccess() &&
           file.ReadData(header.blockLength).IsSuccess() && file.ReadData(header.blockCount).IsSuccess();
}
}  // namespace

bool COnlineHeaderStorage::LoadHeaders(CFile& file)
{
    uint32_t count = 0;
    if (!file.ReadData(count).IsSuccess())
        return false;
    for (uint32_t i = 0; i < count; ++i)
    {
        TOnlineMapFileKey key;
        COnlineMapClient::TOnlineFileInfo header;
        // A count the file cannot hold ends at its first short record.
        if (!ReadRecord(file, key, header))
            return false;
        // Locked per record and after the file read, so lookups don't wait for the disk. Records
        // stored before a short one stay in the map when the load returns false.
        std::lock_guard lock(ms_hHeadersAccess);
        ms_mapHeaders[key] = header;
    }
    return true;
}

bool COnlineHeaderStorage::GetHeader(const TOnlineMapFileKey& key, COnlineMapClient::TOnlineFileInfo& header)
{
    std::lock_guard lock(ms_hHeadersAccess);
    const auto found = ms_mapHeaders.find(key);
    if (found == ms_mapHeaders.end())
        return false;
    header = found->second;
    return true;
}

void COnlineHeaderStorage::Clear()
{
    std::lock_guard lock(ms_hHeadersAccess);
    ms_mapHeaders.clear();
}
}  // namespace Library
