#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

// Parks a thread on a 32-bit word in the kernel's own wait queue (a futex): nothing to make before a thread
// parks, and nothing to lock around the wake, so a woken thread goes on without another system call.
//
//   while (word.load() == kPending)
//       PAL::ParkWhileWordIs(word, kPending, deadline);   // the other side: change word, then WakeParked(word)
namespace PAL
{
// Parks while word holds value, until WakeParked or the deadline of the host's steady clock. It may also return
// early (a signal, a spurious wake), so the caller looks again at what it waits for.
void ParkWhileWordIs(const std::atomic<std::uint32_t>& word, std::uint32_t value,
                     std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());

// Wakes every thread parked on word.
void WakeParked(const std::atomic<std::uint32_t>& word);
// Wakes one thread parked on word.
void WakeOneParked(const std::atomic<std::uint32_t>& word);
}  // namespace PAL
