#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

// Parks a thread on a 32-bit word in the kernel's own wait queue (a futex): nothing to make before a thread
// parks, and nothing to lock around the wake, so a woken thread goes on without another system call.
//
//   while (word.load() == kPending)
//       PAL::ParkWhileWordIs(word, kPending, deadline);   // the other side: change word, then WakeParked(word)
namespace PAL
{
// Parks while word holds value, until WakeParked or the deadline. It may also return early (a signal, a spurious
// wake, 10 ms gone with a single core), so the caller looks again at what it waits for. Wakes that this thread
// holds (CWakeHold) go first.
void ParkWhileWordIs(const std::atomic<std::uint32_t>& word, std::uint32_t value,
                     std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());

// Wakes every thread parked on word: at once, or when this thread's CWakeHold lets its wakes go.
void WakeParked(const std::atomic<std::uint32_t>& word);
// Wakes one thread parked on word, at once.
void WakeOneParked(const std::atomic<std::uint32_t>& word);

// On a single core a woken thread takes the core from its waker at once, and the waker gets it back only to finish
// the few steps it had left. A thread that wakes others near such a point (a pool worker at the end of a task)
// holds its wakes and lets them go when it is done. With more cores the woken thread runs beside it: no hold.
//
//   PAL::CWakeHold held;   // for the thread's life
//   RunTask();             // its wakes are held, unless it parks itself: then they go first
//   held.WakeHeld();       // here, or at the hold's end
//
// A held thread that then waits for a thread it woke by other means (a lock, a condition variable) delays that
// wake until the woken thread looks again by itself, as a park with a single core does within 10 ms.
class CWakeHold
{
public:
    CWakeHold();
    ~CWakeHold();
    CWakeHold(const CWakeHold&) = delete;
    CWakeHold& operator=(const CWakeHold&) = delete;

    // Wakes noted and not yet made.
    bool Holds() const { return m_nHeld > 0; }
    void WakeHeld();

private:
    friend void WakeParked(const std::atomic<std::uint32_t>& word);

    // A word may be gone by the time its wake goes (its waiter's deadline passed and it went on): the wake only
    // reaches the address, and a thread parked there since takes it as the early return that every park allows.
    // Wakes past the last slot go at once, so that a wake never allocates.
    std::array<const std::atomic<std::uint32_t>*, 8> m_words{};
    std::size_t m_nHeld = 0;
};
}  // namespace PAL
