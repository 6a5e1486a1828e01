#include "Library/Source/File/Online/COnlineMapClientSocket.h"

#include "Library/Source/File/Online/COnlineMapsTLSServer.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace Library
{
COnlineMapClient& COnlineMapClient::ref()
{
    static COnlineMapClientSocket client;
    return client;
}

void COnlineMapClientSocket::GetPacket(const TOnlineMapChunkKey& key, PacketHandler handler)
{
    Root::CString path;
    path.Format("/%s/%d", std::string(key.m_fileKey.GetText()).c_str(), key.m_nIndex);
    path.ReplaceAll(U'.', U'/');
    GetData(path, std::move(handler));
}

bool COnlineMapClientSocket::GetBatch(const std::vector<TOnlineMapChunkKey>&, std::vector<TPacket>&)
{
    return false;
}

COnlineMapsTLSServer& COnlineMapClientSocket::GetServer()
{
    thread_local COnlineMapsTLSServer server;
    return server;
}

void COnlineMapClientSocket::GetData(const Root::CString& path, PacketHandler handler)
{
    GetServer().SendAsyncRequest(
        path,
        [handler = std::move(handler)](ELowHttpResponseStatus status, int32_t httpCode, std::vector<uint8_t>& body)
        {
            // The receiver sets the packet's own status from the reply's.
            TPacket packet;
            packet.m_nHttpCode = httpCode;
            if (status == eLowHttpStatusSuccess && !body.empty())
            {
                auto bytes = std::make_shared<uint8_t[]>(body.size());
                std::memcpy(bytes.get(), body.data(), body.size());
                packet.m_nSize = static_cast<uint32_t>(body.size());
                packet.m_pData = std::move(bytes);
            }
            handler(status, packet);
        });
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::COnlineMapClient, Root::CBaseObject)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Library::COnlineMapClientSocket, Library::COnlineMapClient)
END_REGISTER_CLASS()
