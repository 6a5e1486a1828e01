#pragma once

#include "Library/Source/File/Online/COnlineMapClient.h"

namespace Library
{
// Fetches each chunk with its own GET of the content root followed by "/" name "/" extension "/" chunk index
// (abc.lv0, chunk 12: ".../abc/lv0/12"); the body is the chunk exactly as the map file's container stores it.
class COnlineMapClientSocket : public COnlineMapClient
{
    DECLARE_CLASS(Library::COnlineMapClientSocket)

public:
    void GetPacket(const TOnlineMapChunkKey& key, PacketHandler handler) override;
    // There are no batch requests: false, the packets untouched.
    bool GetBatch(const std::vector<TOnlineMapChunkKey>& keys, std::vector<TPacket>& packets) override;
    // Made on the thread's first request, destroyed when the thread ends.
    COnlineMapsTLSServer& GetServer() override;

    // The reply of path as a packet: with the body's bytes when the exchange worked, else without bytes.
    void GetData(const Root::CString& path, PacketHandler handler);
};
}  // namespace Library
