#pragma once

#include "PAL/System/BriefSpin.h"

#include <chrono>

namespace Library::Internal
{
// How long a thread that waits for a state spins before it parks. A thread that hands short work to a pool and
// waits for each answer does best to stay awake through the work: neither it nor the worker that answers then pays
// a park and a wake, which cost more than the spin where the sleeping thread's core has to be woken as well, and
// its next post finds that worker still looking for work. So a thread spins for up to kLongest while its long
// spins see their waits end; after kMissesToShorten long spins in a row that parked all the same, it spins only
// briefly, and tries a long spin again every kWaitsBetweenTries waits. A long spin gives the core away between its
// looks, so that it never keeps a thread woken onto the same core from running. The history is the calling
// thread's own.
//
//   if (!CWaitSpin::Spin(isReady, deadline))
//       ... park ...
class CWaitSpin
{
public:
    static constexpr std::chrono::microseconds kLongest{50};
    static constexpr int kMissesToShorten = 2;
    static constexpr int kWaitsBetweenTries = 16;

    // Spins until isReady holds, never past deadline, and learns from the outcome; isReady's last answer.
    template <class Ready>
    static bool Spin(Ready isReady,
                     std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max())
    {
        if (!LongSpinFirst())
        {
            return PAL::SpinBriefly(isReady, deadline);
        }
        const bool ready = PAL::SpinYielding(isReady, kLongest, deadline);
        LearnLongSpin(ready);
        return ready;
    }

private:
    // Whether the calling thread's next wait spins long.
    static bool LongSpinFirst();
    // Whether its long spin saw its wait end.
    static void LearnLongSpin(bool ready);
};
}  // namespace Library::Internal
