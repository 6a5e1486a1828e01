/*
 * Plays request queue lengths and made-up times into CStatOnline and compares the captured log
 * lines. No real clock is involved: the second argument of ActivityMonitor is the current time in
 * milliseconds. The class keeps its state in statics, so the fixture clears the timestamps before
 * each test and switches tracing back on after it.
 */
#include "Library/Source/Debug/CStatOnline.h"

#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Library::CStatOnline;

class CStatOnlineTest : public ::testing::Test
{
protected:
    CStatOnlineTest()
    {
        CStatOnline::m_lFirstRequestTimestamp = 0;
        CStatOnline::m_lLastRequestTimestamp = 0;
    }
    ~CStatOnlineTest() override { CStatOnline::SetTraceEnabled(true); }

    CLogCapture m_log;
};

TEST_F(CStatOnlineTest, ActivityEndsOnlyAfterTheQueueStayedEmptyFor5001Milliseconds)
{
    // An empty queue with no activity under way starts none.
    CStatOnline::ActivityMonitor(0, 1000);
    EXPECT_TRUE(m_log.Take().empty());

    CStatOnline::ActivityMonitor(2, 10000);
    CStatOnline::OnHandledRequest();
    CStatOnline::ActivityMonitor(1, 11000);
    CStatOnline::OnHandledRequest();
    CStatOnline::ActivityMonitor(0, 12000);
    // Requests coming back within the quiet time continue the same activity.
    CStatOnline::ActivityMonitor(1, 14000);
    CStatOnline::OnHandledRequest();
    CStatOnline::ActivityMonitor(0, 15000);
    // Only 5000 ms after the queue was seen empty at 15000, so the activity is still open.
    CStatOnline::ActivityMonitor(0, 20000);
    EXPECT_EQ(m_log.Take(),
              (std::vector<std::string>{"I ONLINE-Activity: Started", "T js:handlers.onlineio.activityStarted();\n"}));

    // Now 5001 ms have passed. The reported time runs from 10000 to 15000 and leaves the quiet
    // time out.
    CStatOnline::ActivityMonitor(0, 20001);
    EXPECT_EQ(m_log.Take(),
              (std::vector<std::string>{"I ONLINE-Activity: Finished, Took 5000ms, total 3 requests",
                                        "T js:handlers.onlineio.activityFinished({time:5000, requests: 3});\n"}));
    EXPECT_EQ(CStatOnline::m_lFirstRequestTimestamp, 0u);
    // The finish is reported once; further empty polls stay silent.
    CStatOnline::ActivityMonitor(0, 30000);
    EXPECT_TRUE(m_log.Take().empty());
}

TEST_F(CStatOnlineTest, TraceLinesFollowTheSwitch)
{
    CStatOnline::SetTraceEnabled(false);
    CStatOnline::ActivityMonitor(4, 100);
    CStatOnline::ActivityMonitor(0, 200);
    CStatOnline::ActivityMonitor(0, 5201);
    EXPECT_EQ(m_log.Take(), (std::vector<std::string>{"I ONLINE-Activity: Started",
                                                      "I ONLINE-Activity: Finished, Took 100ms, total 0 requests"}));
}

TEST_F(CStatOnlineTest, DataAndRectanglesAreLogged)
{
    CStatOnline::SetLevelOfDetail(2);
    CStatOnline::SetHeight(1.5f);
    // The counters are static and may hold values from earlier tests, so the checks compare with
    // these starting values.
    const uint32_t requests = CStatOnline::m_dwRequestCount;
    const uint32_t received = CStatOnline::m_dwIncommingData;
    CStatOnline::AddData("tile", 10, 300, 7);
    CStatOnline::AddRectangles("roads", 12);
    CStatOnline::SetLevelOfDetail(0);
    EXPECT_EQ(CStatOnline::m_dwRequestCount, requests + 1);
    EXPECT_EQ(CStatOnline::m_dwIncommingData, received + 300);
    EXPECT_EQ(m_log.Take(),
              (std::vector<std::string>{"I [" + std::to_string(requests + 1) + "]statonline: 'tile', 2, 1.500000, 300",
                                        "T CStatOnline 'roads', 2, 12"}));
}
}  // namespace
