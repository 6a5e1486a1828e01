#include "Library/Source/File/Online/COnlineMapClientSocket.h"

#include "OnlineMapsTestBase.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace
{
using Library::COnlineMapClient;
using Library::TOnlineMapChunkKey;
using Library::TOnlineMapFileKey;
using MorvaTest::HttpReply;

// What the reply handler of one request got.
class CReplyProbe
{
public:
    COnlineMapClient::PacketHandler Handler()
    {
        return [this](ELowHttpResponseStatus status, const COnlineMapClient::TPacket& packet)
        {
            std::lock_guard lock(m_mutex);
            m_status = status;
            m_packet = packet;
            m_bDone = true;
            m_done.notify_all();
        };
    }
    bool Wait()
    {
        std::unique_lock lock(m_mutex);
        return m_done.wait_for(lock, std::chrono::seconds(10), [this] { return m_bDone; });
    }
    std::string Body() const
    {
        return m_packet.m_pData ? std::string(reinterpret_cast<const char*>(m_packet.m_pData.get()), m_packet.m_nSize)
                                : std::string();
    }

    ELowHttpResponseStatus m_status = eLowHttpStatusUnknown;
    COnlineMapClient::TPacket m_packet;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_bDone = false;
};

class OnlineMapClientTest : public OnlineMapsTestBase
{
protected:
    CReplyProbe& Fetch(const char* file, int32_t chunk)
    {
        m_probes.emplace_back();
        COnlineMapClient::ref().GetPacket(TOnlineMapChunkKey{TOnlineMapFileKey(file), chunk},
                                          m_probes.back().Handler());
        EXPECT_TRUE(m_probes.back().Wait());
        return m_probes.back();
    }

    std::list<CReplyProbe> m_probes;
};

TEST_F(OnlineMapClientTest, ChunkPathIsNameExtensionAndIndexBelowTheContentRoot)
{
    m_server.Serve("/abc/lv0/12", HttpReply::Answer(200, "chunk twelve"));
    const CReplyProbe& reply = Fetch("abc.lv0", 12);
    EXPECT_EQ(reply.m_status, eLowHttpStatusSuccess);
    EXPECT_EQ(reply.Body(), "chunk twelve");
    EXPECT_EQ(reply.m_packet.m_nSize, 12u);
    // The receiver sets the packet's own status.
    EXPECT_EQ(reply.m_packet.m_eStatus, eLowHttpStatusError);

    Fetch("abc.lv0", -3);
    InstallContentRoot(m_server.Url("/root/"));
    Fetch("abc.lv0", 0);
    const std::vector<MorvaTest::HttpRecordedRequest> requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].target, "/abc/lv0/12");
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].Header("connection"), "keep-alive");
    EXPECT_FALSE(requests[0].Header("x-client-version").empty());
    EXPECT_EQ(requests[1].target, "/abc/lv0/-3");
    EXPECT_EQ(requests[2].target, "/root//abc/lv0/0");
}

TEST_F(OnlineMapClientTest, OnlyA2xxAnswerCarriesAChunk)
{
    m_server.Serve("/abc/lv0/1", HttpReply::Answer(404, "missing page"));
    m_server.Serve("/abc/lv0/2", HttpReply::Act(HttpReply::EAction::Reset));
    for (int32_t chunk : {1, 2})
    {
        SCOPED_TRACE(chunk);
        const CReplyProbe& reply = Fetch("abc.lv0", chunk);
        EXPECT_EQ(reply.m_status, eLowHttpStatusError);
        EXPECT_EQ(reply.m_packet.m_nSize, 0u);
        EXPECT_EQ(reply.m_packet.m_pData, nullptr);
    }
}

TEST_F(OnlineMapClientTest, ThereAreNoBatches)
{
    std::vector<COnlineMapClient::TPacket> packets(2);
    EXPECT_FALSE(COnlineMapClient::ref().GetBatch({TOnlineMapChunkKey{TOnlineMapFileKey("abc.lv0"), 1}}, packets));
    EXPECT_EQ(packets.size(), 2u);
    EXPECT_TRUE(m_server.Requests().empty());
}
}  // namespace
