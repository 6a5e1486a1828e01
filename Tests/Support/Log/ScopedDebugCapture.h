#pragma once

#include "Root/Source/Debug/CDebug.h"

#include <gtest/gtest.h>

#include <string>

// Turns the engine's debug output on and collects what it writes (to stderr) until Take or the end of the
// scope; the switch gets its old value back.
//
//   ScopedDebugCapture output;
//   Root::CDebug::OutputPrint("x=%d", 1);
//   EXPECT_EQ(output.Take(), "x=1\n");  // the system log ends every line
class ScopedDebugCapture
{
public:
    explicit ScopedDebugCapture(bool enabled = true) : m_bPrevious(Root::CDebug::ms_bMorvaDebug)
    {
        Root::CDebug::ms_bMorvaDebug = enabled;
        testing::internal::CaptureStderr();
    }

    ~ScopedDebugCapture()
    {
        if (m_bCapturing)
            testing::internal::GetCapturedStderr();
        Root::CDebug::ms_bMorvaDebug = m_bPrevious;
    }

    ScopedDebugCapture(ScopedDebugCapture const&) = delete;
    ScopedDebugCapture& operator=(ScopedDebugCapture const&) = delete;

    std::string Take()
    {
        m_bCapturing = false;
        return testing::internal::GetCapturedStderr();
    }

private:
    bool m_bPrevious;
    bool m_bCapturing = true;
};
