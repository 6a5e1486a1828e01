/*
 * Parks and wakes threads through the raw futex system call. Its result is dropped, so a changed
 * word, a signal, a timeout and a wake look alike to the caller, who must read the word again.
 */
#include "PAL/System/ParkOnWord.h"

#include <climits>
#include <ctime>
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace PAL
{
namespace
{
static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t) &&
                  std::atomic<std::uint32_t>::is_always_lock_free,
              "the kernel reads the word itself");

std::uint32_t* KernelWord(const std::atomic<std::uint32_t>& word)
{
    // Neither the wait nor the wake operation writes the word, so const can be dropped here.
    return const_cast<std::uint32_t*>(reinterpret_cast<const volatile std::uint32_t*>(&word));
}

long Futex(const std::atomic<std::uint32_t>& word, int operation, std::uint32_t value, const timespec* timeout)
{
    return syscall(SYS_futex, KernelWord(word), operation, value, timeout, nullptr, 0);
}
}  // namespace

void ParkWhileWordIs(const std::atomic<std::uint32_t>& word, std::uint32_t value,
                     std::chrono::steady_clock::time_point deadline)
{
    using Clock = std::chrono::steady_clock;
    if (deadline == Clock::time_point::max())
    {
        // The kernel compares the word with value and queues the thread in one step, so a wake
        // that follows a change is not missed.
        Futex(word, FUTEX_WAIT_PRIVATE, value, nullptr);
        return;
    }
    // A relative timeout, measured on the monotonic clock like the steady clock's deadline.
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero())
    {
        return;
    }
    // With 2.5 s left this gives 2 s and 500000000 ns; the kernel refuses a nanosecond part of a
    // full second.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    const timespec timeout{static_cast<time_t>(seconds.count()),
                           static_cast<long>(std::chrono::nanoseconds(left - seconds).count())};
    Futex(word, FUTEX_WAIT_PRIVATE, value, &timeout);
}

void WakeParked(const std::atomic<std::uint32_t>& word)
{
    Futex(word, FUTEX_WAKE_PRIVATE, INT_MAX, nullptr);
}

void WakeOneParked(const std::atomic<std::uint32_t>& word)
{
    Futex(word, FUTEX_WAKE_PRIVATE, 1, nullptr);
}
}  // namespace PAL
