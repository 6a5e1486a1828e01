#pragma once

#include <cstdint>

// The graphics platform layer's process-wide state.
//
//   ++CLowGL::m_dwCurrentFrame;                          // the engine, once a frame has been drawn
//   uint32_t now = CLowGL::m_dwCurrentFrame;             // the resource managers' time stamp
class CLowGL
{
public:
    CLowGL() = delete;

    // The number of the current rendered frame: 0 at start, one more after every drawn frame. Read and written on
    // the engine thread only.
    static uint32_t m_dwCurrentFrame;
};
