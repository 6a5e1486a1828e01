#pragma once

#include "Library/Source/Geo/LongRect.h"
#include "PAL/System/CLowThread.h"
#include "PAL/System/Sigslot.h"

#include <mutex>
#include <utility>
#include <vector>

namespace MorvaTest
{
// Keeps the rectangles a signal emits, from any thread, and whether each came on the engine's main thread.
// Header-only: for test binaries that link the library core.
//
//   MorvaTest::RectSignalRecorder changes;
//   changes.Connect(provider.DataChanged);
//   EXPECT_EQ(changes.Take(), std::vector<Library::LONGRECT>{Library::LONGRECT::World});
class RectSignalRecorder : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    void Connect(sigslot::signal<const Library::LONGRECT&>& signal) { signal.connect(this, &RectSignalRecorder::On); }

    std::vector<Library::LONGRECT> Take()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_rects, {});
    }
    // Whether every rectangle so far came on the main thread.
    bool AllOnMainThread()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_bAllOnMain;
    }

private:
    void On(const Library::LONGRECT& rect)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_rects.push_back(rect);
        m_bAllOnMain = m_bAllOnMain && CLowThread::ThreadIsMain();
    }

    std::mutex m_mutex;
    std::vector<Library::LONGRECT> m_rects;
    bool m_bAllOnMain = true;
};
}  // namespace MorvaTest
