/*
 * Holds process-wide online statistics and follows bursts of request activity as a small state
 * machine. ActivityMonitor is fed the number of pending requests: a non-zero number opens an
 * activity, and a long enough run of zeros closes it and logs its length and handled requests. The
 * two timestamps are the whole state, with 0 meaning unset. The end is noticed only inside a call,
 * so the monitor must also be called while the queue is empty.
 */
#include "Library/Source/Debug/CStatOnline.h"

#include "Root/Source/Log/Log.h"

#include "PAL/System/CLowTime.h"

namespace Library
{
namespace
{
// An empty queue ends the activity after this long.
constexpr int32_t kQuietMilliseconds = 5001;

uint32_t HandledRequests()
{
    // The monitor reads the count under the lock that OnHandledRequest takes to raise it.
    std::lock_guard lock(CStatOnline::m_hRequestsMutex);
    return CStatOnline::m_nHandledRequests;
}
}  // namespace

uint32_t CStatOnline::m_dwIncommingData = 0;
uint32_t CStatOnline::m_dwOutcommingData = 0;
uint32_t CStatOnline::m_dwRequestCount = 0;
uint32_t CStatOnline::m_dwTotalTime = 0;
int32_t CStatOnline::m_iLevelOfDetail = 0;
float CStatOnline::m_fHeight = 0.0f;
uint32_t CStatOnline::m_lFirstRequestTimestamp = 0;
uint32_t CStatOnline::m_lLastRequestTimestamp = 0;
uint32_t CStatOnline::m_nFirstRequestNum = 0;
uint32_t CStatOnline::m_nHandledRequests = 0;
std::mutex CStatOnline::m_hRequestsMutex;
std::atomic<bool> CStatOnline::ms_bTraceEnabled{true};

void CStatOnline::AddData(const Root::CString& name, int sent, int received, int time)
{
    m_dwOutcommingData += static_cast<uint32_t>(sent);
    m_dwIncommingData += static_cast<uint32_t>(received);
    m_dwTotalTime += static_cast<uint32_t>(time);
    m_dwRequestCount += 1;
    MORVA_LOG(Info).Format("[%d]statonline: '%s', %d, %f, %d", static_cast<int>(m_dwRequestCount), name,
                           m_iLevelOfDetail, static_cast<double>(m_fHeight), received);
}

void CStatOnline::AddRectangles(const Root::CString& name, int count)
{
    MORVA_LOG(Trace).Format("CStatOnline '%s', %d, %d", name, m_iLevelOfDetail, count);
}

void CStatOnline::OnHandledRequest()
{
    std::lock_guard lock(m_hRequestsMutex);
    m_nHandledRequests += 1;
}

void CStatOnline::ActivityMonitor(unsigned long pending)
{
    ActivityMonitor(pending, CLowTime::TimeGetTickApp());
}

void CStatOnline::ActivityMonitor(unsigned long pending, uint32_t now)
{
    if (pending != 0 && m_lFirstRequestTimestamp == 0)
    {
        // The handled count never restarts, so its value at the start is kept and subtracted at
        // the end.
        m_nFirstRequestNum = HandledRequests();
        m_lLastRequestTimestamp = 0;
        m_lFirstRequestTimestamp = now;
        MORVA_LOG(Info) << "ONLINE-Activity: Started";
        if (IsTraceEnabled())
            MORVA_LOG(Trace) << "js:"
                             << "handlers.onlineio.activityStarted();\n";
    }
    if (m_lFirstRequestTimestamp == 0)
        return;
    if (pending != 0)
    {
        // A request that arrives during the quiet time cancels it: the same activity goes on, and
        // the next empty queue starts the wait afresh.
        m_lLastRequestTimestamp = 0;
        return;
    }
    if (m_lLastRequestTimestamp == 0)
        m_lLastRequestTimestamp = now;
    // Unsigned subtraction stays right when the tick counter wraps. With the queue first seen
    // empty at 1000, tick 6000 still waits (5000) and tick 6001 finishes (5001).
    if (static_cast<int32_t>(now - m_lLastRequestTimestamp) < kQuietMilliseconds)
        return;
    // Measured to the first sight of the empty queue, so the quiet time is left out: started at
    // 200, empty at 1000, finished at 6001 gives 800 ms.
    const uint32_t took = m_lLastRequestTimestamp - m_lFirstRequestTimestamp;
    const uint32_t handled = HandledRequests() - m_nFirstRequestNum;
    MORVA_LOG(Info) << "ONLINE-Activity: Finished, Took " << took << "ms, total " << handled << " requests";
    if (IsTraceEnabled())
        MORVA_LOG(Trace) << "js:"
                         << "handlers.onlineio.activityFinished({time:" << took << ", requests: " << handled << "});\n";
    m_lFirstRequestTimestamp = 0;
}
}  // namespace Library
