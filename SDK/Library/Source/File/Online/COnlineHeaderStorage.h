#pragma once

#include "Library/Source/File/Online/COnlineMapClient.h"
#include "Library/Source/File/Online/TOnlineMapChunkKey.h"

#include <mutex>
#include <unordered_map>

namespace Library
{
class CFile;

// The container headers of every map file that the online map server offers, read from the header list
// "info" of the installed version; a cache file of a streamed map file is created from its header.
//
//   Library::COnlineHeaderStorage::LoadHeaders(infoFile);
//   Library::COnlineMapClient::TOnlineFileInfo header;
//   if (Library::COnlineHeaderStorage::GetHeader(key, header)) ...
//
// The list, all numbers little-endian u32: a count, then per record the name and the extension (4 bytes
// each, the first 3 used), tag, length, blockLength and blockCount.
class COnlineHeaderStorage
{
public:
    COnlineHeaderStorage() = delete;

    // Stores every record read from the open file; a record replaces the stored header of its key. Stops at
    // the first record that cannot be read whole and returns false; true when the whole list was read.
    static bool LoadHeaders(CFile& file);
    static bool GetHeader(const TOnlineMapFileKey& key, COnlineMapClient::TOnlineFileInfo& header);
    // Forgets every stored header; the store lives for the process, so tests start from this.
    static void Clear();

private:
    // Lists are reloaded while map files are registered on other threads.
    static std::mutex ms_hHeadersAccess;
    static std::unordered_map<TOnlineMapFileKey, COnlineMapClient::TOnlineFileInfo> ms_mapHeaders;
};
}  // namespace Library
