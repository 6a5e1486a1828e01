#pragma once

#include "Library/Source/File/Online/COnlineMapClient.h"
#include "Library/Source/File/Online/COnlineMapTaskBase.h"
#include "Library/Source/File/Online/TOnlineMapChunkKey.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Library
{
// Downloads one chunk through the chunk client. The reply handler keeps the reply in the received-packet store
// and resolves the futures waiting for the chunk, failing them with the reason when the reply is no chunk; the
// next synchronisation step of the cache takes the store. A job dropped before it ran (pool stopped) counts as
// cancelled.
class COnlineMapJob : public COnlineMapTaskBase
{
public:
    using PacketMap = std::unordered_map<TOnlineMapChunkKey, COnlineMapClient::TPacket>;

    // The size of the packet of a job that never ran; the synchronisation step writes nothing for it.
    static constexpr uint32_t kCancelledSize = 0xFFFFFFFF;

    explicit COnlineMapJob(const TOnlineMapChunkKey& key) : m_key(key) {}
    ~COnlineMapJob() override;

    // Starts the request and returns at once.
    void Execute() override;
    const char* GetTag() const override { return "COnlineMapJob"; }
    unsigned long GetId() const override { return static_cast<unsigned long>(m_nId); }
    // Stores a failed reply (status 2, size 0xFFFFFFFF, no bytes) and fails the futures waiting for the chunk
    // (NotFetched).
    void Cancel() override;
    void ReceiveChunk(const TOnlineMapChunkKey& key);

    // The received-packet store, each under the packet lock.
    static bool IsEmpty();
    // Moves the whole store into packets; returns the number moved.
    static size_t Sync(PacketMap& packets);
    static bool GetPacketState(const TOnlineMapChunkKey& key, ELowHttpResponseStatus& status);
    // GetPacketState, running whileAbsent under the packet lock when no reply is stored: a reply arriving
    // meanwhile finds what it registered.
    static bool GetPacketState(const TOnlineMapChunkKey& key, ELowHttpResponseStatus& status,
                               const std::function<void()>& whileAbsent);
    // The bytes of the key's reply when its status is 1; data only grows.
    static bool GetPacketData(const TOnlineMapChunkKey& key, uint16_t& size, bool& custom, std::vector<uint8_t>& data);

private:
    static void OnReply(const TOnlineMapChunkKey& key, ELowHttpResponseStatus status, COnlineMapClient::TPacket packet);
    // failure: why the reply is no chunk (a COnlineChunkError), null for a chunk.
    static void Store(const TOnlineMapChunkKey& key, ELowHttpResponseStatus status, COnlineMapClient::TPacket packet,
                      const std::exception_ptr& failure);

    TOnlineMapChunkKey m_key;
    uint64_t m_nId = 0;
    bool m_bStarted = false;

    static std::mutex ms_hPacketsAccess;
    static PacketMap ms_mapPacketsReceived;
};
}  // namespace Library
