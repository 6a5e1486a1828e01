#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Map
{
// The read state of one point layer's tile data (DATA), whose loads are CONTEXTs with a bool m_bValid: whether the
// tile's data is complete, and which loads wait for the engine thread or still run elsewhere.
//
//   m_nState  0 no data and no read under way (also after a failed read), 1 a read under way, 2 a result arrived
//             (or the last of kReadTries reads failed)
//   m_vecPending  loads whose next step waits for the engine thread
//   m_vecRunning  loads started and not yet seen to have ended
//
//   if (data.m_nState == 0) { auto load = std::make_shared<Context>(...); data.m_nState = 1;
//                             data.m_vecRunning.push_back(load); Post(load); }
//
// Destroying the tile data tells every load still alive that its result is no longer wanted (m_bValid false), so a
// continuation that arrives later drops it. Engine thread only.
template <class DATA, class CONTEXT> class AsyncReadState
{
public:
    AsyncReadState() = default;
    AsyncReadState(const AsyncReadState&) = delete;
    AsyncReadState& operator=(const AsyncReadState&) = delete;
    // Reads of one data that may fail before it counts as read with what it holds.
    static constexpr int kReadTries = 3;

    virtual ~AsyncReadState()
    {
        for (const std::weak_ptr<CONTEXT>& running : m_vecRunning)
            if (const std::shared_ptr<CONTEXT> load = running.lock())
                load->m_bValid = false;
    }

    // A result arrived and was merged, and no load is left waiting or running.
    virtual bool HasDataReady() const { return m_nState == 2 && m_vecPending.empty() && m_vecRunning.empty(); }

    // Forgets the loads that have ended, keeping the order of the others.
    void DropEndedLoads()
    {
        m_vecRunning.erase(std::remove_if(m_vecRunning.begin(), m_vecRunning.end(),
                                          [](const std::weak_ptr<CONTEXT>& load) { return load.expired(); }),
                           m_vecRunning.end());
    }

    // For a tile object that builds its geometry from one read: the newest load to build now, or none while the read
    // is under way, nothing waits or the frame's builds are used up (room false). With no data and no read,
    // start() begins one.
    template <class START> std::shared_ptr<CONTEXT> LoadToBuild(bool room, START&& start)
    {
        DropEndedLoads();
        if (m_nState == 0)
        {
            m_nState = 1;
            start();
            return nullptr;
        }
        return m_nState == 2 && !m_vecPending.empty() && room ? m_vecPending.back() : nullptr;
    }

    // Counts a failed read of this data. Below kReadTries failures again() makes it ready to be read by a later step;
    // the last makes it count as read with what it holds (m_nState 2), so that a damaged or missing file is not read
    // every frame and its layer still completes and draws the rest. True for the first failure only, the one to log.
    template <class AGAIN> bool CountFailedRead(AGAIN&& again)
    {
        if (++m_nFailedReads < kReadTries)
            again();
        else
            m_nState = 2;
        return m_nFailedReads == 1;
    }
    // The same, for data read again from nothing (m_nState 0).
    bool CountFailedRead()
    {
        return CountFailedRead([this] { m_nState = 0; });
    }

    int m_nState = 0;
    int m_nFailedReads = 0;
    std::vector<std::shared_ptr<CONTEXT>> m_vecPending;
    std::vector<std::weak_ptr<CONTEXT>> m_vecRunning;
};
}  // namespace Map
