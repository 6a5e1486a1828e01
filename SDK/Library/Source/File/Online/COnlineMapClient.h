#pragma once

// The client through which the online map cache fetches chunks of streamed map files from the content
// server of the installed online-map version. Requests are asynchronous: the reply handler runs later, once,
// on the HTTP completion thread (on the calling thread when there is no network).
//
//   Library::COnlineMapClient::ref().GetPacket(chunk,
//       [](ELowHttpResponseStatus status, const Library::COnlineMapClient::TPacket& packet) { ... });

#include "Library/Source/File/Online/TOnlineMapChunkKey.h"
#include "PAL/Network/CLowHttp.h"
#include "Root/Source/Base/CBaseObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Library
{
class COnlineMapsTLSServer;

class COnlineMapClient : public Root::CBaseObject
{
    DECLARE_CLASS(Library::COnlineMapClient)

public:
    // The reply to one chunk request. Copies share the bytes.
    struct TPacket
    {
        ELowHttpResponseStatus m_eStatus = eLowHttpStatusError;
        int32_t m_nHttpCode = 0;  // of the server's answer; 0 without one, 599 when the request timed out
        uint32_t m_nSize = 0;
        std::shared_ptr<const uint8_t[]> m_pData;  // null when there are no bytes
    };

    // The container header of one streamed map file, as the header list gives it.
    struct TOnlineFileInfo
    {
        uint32_t tag = 0;
        uint32_t length = 0;
        uint32_t blockLength = 0;
        uint32_t blockCount = 0;
    };

    using PacketHandler = std::function<void(ELowHttpResponseStatus, const TPacket&)>;

    // The process-wide client, made on first use.
    static COnlineMapClient& ref();

    virtual void GetPacket(const TOnlineMapChunkKey& key, PacketHandler handler) = 0;
    // Several chunks in one exchange; false when that is not offered.
    virtual bool GetBatch(const std::vector<TOnlineMapChunkKey>& keys, std::vector<TPacket>& packets) = 0;
    // The calling thread's request sender.
    virtual COnlineMapsTLSServer& GetServer() = 0;
};
}  // namespace Library
