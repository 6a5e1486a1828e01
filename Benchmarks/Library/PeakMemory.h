#pragma once

#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

// The peak of the process's resident memory over one pass of a benchmark, above what the process held when the
// pass began: the kernel's peak (VmHWM of /proc/self/status) is reset to the resident set at the mark
// (/proc/self/clear_refs), after the allocator has handed back the memory freed before, so that a pass measured
// in a process that did other work first counts its own pages alone. A process of its own gives the steadiest
// figure: memory the allocator keeps from earlier passes is reused without a new page.
//
//   const PeakMemory mark;   // throws where the kernel does not let the peak be reset
//   ... the pass ...
//   state.counters["peak_MB"] = mark.PeakAboveMarkBytes() / 1e6;
class PeakMemory
{
public:
    PeakMemory()
    {
        malloc_trim(0);
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
        clear.close();
        if (!clear)
            throw std::runtime_error("the peak resident set cannot be reset (/proc/self/clear_refs)");
        m_nMarkBytes = StatusBytes("VmRSS:");
    }

    // The peak resident set since the mark, above the resident set at the mark.
    double PeakAboveMarkBytes() const { return static_cast<double>(StatusBytes("VmHWM:") - m_nMarkBytes); }

private:
    // A line "Name:   1234 kB" of /proc/self/status, in bytes.
    static int64_t StatusBytes(const std::string& name)
    {
        std::ifstream status("/proc/self/status");
        std::string key;
        int64_t kilobytes = 0;
        std::string unit;
        while (status >> key)
        {
            if (key == name && status >> kilobytes >> unit)
                return kilobytes * 1024;
            status.ignore(1 << 16, '\n');
        }
        throw std::runtime_error("no " + name + " in /proc/self/status");
    }

    int64_t m_nMarkBytes = 0;
};
