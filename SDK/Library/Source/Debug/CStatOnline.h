#pragma once

#include "Root/Source/String/CString.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace Library
{
// The map view's level of detail and camera height as the online statistics see them, a count of handled
// chunk requests, and a log line when a burst of online activity starts and once it has finished: when the
// request queue has stayed empty for more than 5 seconds; and the switch of the online input and output trace
// (the "js:" lines of a log viewer), on until switched off. Level, height and activity are written on the engine
// thread.
//
//   Library::CStatOnline::SetLevelOfDetail(lod);      // every map view update
//   Library::CStatOnline::ActivityMonitor(pending);   // every synchronisation step of the chunk cache
class CStatOnline
{
public:
    CStatOnline() = delete;

    static void SetLevelOfDetail(int level) { m_iLevelOfDetail = level; }
    static int GetLevelOfDetail() { return m_iLevelOfDetail; }
    static void SetHeight(float height) { m_fHeight = height; }
    static void SetTraceEnabled(bool enable) { ms_bTraceEnabled = enable; }
    static bool IsTraceEnabled() { return ms_bTraceEnabled; }
    // Totals and an Info line per call.
    static void AddData(const Root::CString& name, int sent, int received, int time);
    // A Trace line; nothing is counted.
    static void AddRectangles(const Root::CString& name, int count);
    static void OnHandledRequest();
    static void OnFailedRequest() {}
    static void ActivityMonitor(unsigned long pending);
    // The same step at a given application tick (milliseconds).
    static void ActivityMonitor(unsigned long pending, uint32_t now);

    static uint32_t m_dwIncommingData;
    static uint32_t m_dwOutcommingData;
    static uint32_t m_dwRequestCount;
    static uint32_t m_dwTotalTime;
    static int32_t m_iLevelOfDetail;
    static float m_fHeight;
    // Tick at which the current activity began; 0 when there is none.
    static uint32_t m_lFirstRequestTimestamp;
    // Tick at which the queue was first seen empty in this activity; 0 while requests are pending.
    static uint32_t m_lLastRequestTimestamp;
    static uint32_t m_nFirstRequestNum;
    static uint32_t m_nHandledRequests;  // guarded by m_hRequestsMutex
    static std::mutex m_hRequestsMutex;

private:
    static std::atomic<bool> ms_bTraceEnabled;
};
}  // namespace Library
