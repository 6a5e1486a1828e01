#pragma once

#include "PAL/System/CVirtualClock.h"

#include <chrono>
#include <cstdint>

namespace MapTest
{
// The engine's clock for the camera tests: a virtual clock installed for the test's life, its tick starting at 0
// milliseconds, moved only by the test.
class CameraClock
{
public:
    CameraClock() : m_installed(m_clock) {}

    void Advance(int64_t milliseconds) { m_clock.Advance(std::chrono::milliseconds(milliseconds)); }
    PAL::CVirtualClock& Clock() { return m_clock; }

private:
    PAL::CVirtualClock m_clock{std::chrono::sys_days{std::chrono::year{2024} / 5 / 1}};
    PAL::CInstalledClock m_installed;
};
}  // namespace MapTest
