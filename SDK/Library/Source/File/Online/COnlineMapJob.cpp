#include "Library/Source/File/Online/COnlineMapJob.h"

#include "Library/Source/File/Online/COnlineChunkError.h"
#include "Library/Source/File/Online/COnlineMapCache.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Root/Source/Base/CSingleton.h"

#include <algorithm>
#include <cstring>

namespace Library
{
namespace
{
constexpr uint32_t kMaxChunkSize = 0xFFFF;
// The request layer's code of a request that timed out.
constexpr int32_t kTimedOutCode = 599;

COnlineMapClient::TPacket FailedPacket(uint32_t size)
{
    COnlineMapClient::TPacket packet;
    packet.m_eStatus = eLowHttpStatusError;
    packet.m_nSize = size;
    return packet;
}

std::exception_ptr Failure(COnlineChunkError::EReason reason, int32_t httpCode = 0)
{
    return std::make_exception_ptr(COnlineChunkError(reason, httpCode));
}

// Why the reply is no chunk; null for a whole chunk.
std::exception_ptr ReplyFailure(ELowHttpResponseStatus status, const COnlineMapClient::TPacket& packet)
{
    using EReason = COnlineChunkError::EReason;
    switch (status)
    {
    case eLowHttpStatusSuccess:
        // Only a whole chunk is a chunk: a record holds at most 65535 bytes, and no block is empty.
        if (!packet.m_pData || packet.m_nSize == 0)
            return Failure(EReason::EmptyBody);
        return packet.m_nSize > kMaxChunkSize ? Failure(EReason::OversizedBody) : nullptr;
    case eLowHttpStatusOffline:
        return Failure(EReason::Offline);
    case eLowHttpStatusTimeout:
        return Failure(EReason::TimedOut);
    default:
        break;
    }
    if (packet.m_nHttpCode == kTimedOutCode)
        return Failure(EReason::TimedOut);
    if (packet.m_nHttpCode != 0)
        return Failure(EReason::HttpStatus, packet.m_nHttpCode);
    return Failure(EReason::ConnectionFailed);
}
}  // namespace

COnlineMapJob::~COnlineMapJob()
{
    // Dropped unrun by a stopping pool, or refused by one: nobody else will answer for the chunk.
    if (!m_bStarted)
        Cancel();
}

void COnlineMapJob::Execute()
{
    m_bStarted = true;
    ReceiveChunk(m_key);
}

void COnlineMapJob::Cancel()
{
    Store(m_key, eLowHttpStatusError, FailedPacket(kCancelledSize), Failure(COnlineChunkError::EReason::NotFetched));
}

void COnlineMapJob::ReceiveChunk(const TOnlineMapChunkKey& key)
{
    COnlineMapClient::ref().GetPacket(key, [key](ELowHttpResponseStatus status, const COnlineMapClient::TPacket& packet)
                                      { OnReply(key, status, packet); });
}

void COnlineMapJob::OnReply(const TOnlineMapChunkKey& key, ELowHttpResponseStatus status,
                            COnlineMapClient::TPacket packet)
{
    // While maps load the pools are stopped: the reply is not kept, but its waiters must not wait forever.
    if (Root::CSingleton<CThreadPoolManager>::ref().IsTPsLocked())
    {
        Store(key, eLowHttpStatusError, FailedPacket(kCancelledSize), Failure(COnlineChunkError::EReason::NotFetched));
        return;
    }
    const std::exception_ptr failure = ReplyFailure(status, packet);
    if (failure && status == eLowHttpStatusSuccess)
    {
        status = eLowHttpStatusError;
        packet = FailedPacket(0);
    }
    Store(key, status, std::move(packet), failure);
}

void COnlineMapJob::Store(const TOnlineMapChunkKey& key, ELowHttpResponseStatus status,
                          COnlineMapClient::TPacket packet, const std::exception_ptr& failure)
{
    std::lock_guard lock(ms_hPacketsAccess);
    packet.m_eStatus = status;
    ms_mapPacketsReceived[key] = std::move(packet);
    COnlineMapCache::SetPromises(key, failure);
}

bool COnlineMapJob::IsEmpty()
{
    std::lock_guard lock(ms_hPacketsAccess);
    return ms_mapPacketsReceived.empty();
}

size_t COnlineMapJob::Sync(PacketMap& packets)
{
    std::lock_guard lock(ms_hPacketsAccess);
    packets = std::move(ms_mapPacketsReceived);
    ms_mapPacketsReceived.clear();
    return packets.size();
}

bool COnlineMapJob::GetPacketState(const TOnlineMapChunkKey& key, ELowHttpResponseStatus& status)
{
    return GetPacketState(key, status, nullptr);
}

bool COnlineMapJob::GetPacketState(const TOnlineMapChunkKey& key, ELowHttpResponseStatus& status,
                                   const std::function<void()>& whileAbsent)
{
    std::lock_guard lock(ms_hPacketsAccess);
    const auto found = ms_mapPacketsReceived.find(key);
    if (found == ms_mapPacketsReceived.end())
    {
        if (whileAbsent)
            whileAbsent();
        return false;
    }
    status = found->second.m_eStatus;
    return true;
}

bool COnlineMapJob::GetPacketData(const TOnlineMapChunkKey& key, uint16_t& size, bool& custom,
                                  std::vector<uint8_t>& data)
{
    std::lock_guard lock(ms_hPacketsAccess);
    const auto found = ms_mapPacketsReceived.find(key);
    if (found == ms_mapPacketsReceived.end() || found->second.m_eStatus != eLowHttpStatusSuccess)
        return false;
    const COnlineMapClient::TPacket& packet = found->second;
    size = static_cast<uint16_t>(packet.m_nSize);
    if (data.size() < size)
        data.resize(size);
    std::memcpy(data.data(), packet.m_pData.get(), size);
    custom = false;
    return true;
}
}  // namespace Library
