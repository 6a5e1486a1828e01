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

    int m_nState = 0;
    std::vector<std::shared_ptr<CONTEXT>> m_vecPending;
    std::vector<std::weak_ptr<CONTEXT>> m_vecRunning;
};
}  // namespace Map
