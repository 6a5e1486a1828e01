/*
 * Turns a relative priority into a number inside the range of the scheduling policy a thread
 * already runs under, and hands it to pthreads with that policy unchanged.
 */
#include "PAL/System/ThreadPriority.h"

#include <pthread.h>
#include <sched.h>

int ScaledThreadPriority(CLowThread::Priority priority, int lowest, int highest, int current)
{
    const int range = highest - lowest;
    // For a policy of 1..99, range is 98, middle 50 and third 32, so High gives 82 and Low 18; a
    // policy with a single level yields that level for both.
    const int middle = lowest + range / 2;
    const int third = range / 3;
    switch (priority)
    {
    case CLowThread::Priority::Highest:
        return highest;
    case CLowThread::Priority::High:
        return middle + third;
    case CLowThread::Priority::Low:
        return middle - third;
    case CLowThread::Priority::Normal:
        break;
    }
    return current;
}

void SetThreadPriority(std::thread& thread, CLowThread::Priority priority)
{
    // Normal keeps the priority the thread has: nothing to ask the host, which costs five calls per thread.
    if (priority == CLowThread::Priority::Normal)
        return;
    int policy = 0;
    sched_param param{};
    // The joinable test comes first because a thread that is not joinable has no handle to query.
    if (!thread.joinable() || pthread_getschedparam(thread.native_handle(), &policy, &param) != 0)
        return;
    const int lowest = sched_get_priority_min(policy);
    const int highest = sched_get_priority_max(policy);
    if (lowest < 0 || highest < 0)
        return;
    param.sched_priority = ScaledThreadPriority(priority, lowest, highest, param.sched_priority);
    pthread_setschedparam(thread.native_handle(), policy, &param);
}
