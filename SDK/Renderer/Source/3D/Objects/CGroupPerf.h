#pragma once

#include "Renderer/Source/3D/Objects/StatValues.h"

#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Renderer
{
// A debugging aid that reveals a group's objects one at a time (mode 1, exactly one) or one after another (mode
// 2, up to one), advancing by speed objects a second of frame time and starting over after the last. Active only
// while the debug switch is on and the mode is not 0 (off).
struct CIncrementalRender
{
    void UpdateValue(int objectCount, float frameTime);
    bool RenderAllowed(int objectIndex) const;

    int32_t m_nMode = 0;
    float m_fSpeed = 1.0f;
    float m_fValue = 0.0f;
    int32_t m_nIndex = 0;
};

// Per-frame timers of a group: its data preparation, its drawing and the renderer's flush, on the precise
// application clock (nanoseconds; the engine shows milliseconds).
struct CGroupPerfStats
{
    struct TTimer
    {
        int64_t m_nStart = 0;
        int64_t m_nElapsed = 0;
        Root::CString m_strName{"[no name stats]"};
    };
    enum ETimer : int32_t
    {
        TmUpdate,
        TmRender,
        TmFlush,
        kTimerCount
    };

    TTimer m_arrTimers[kTimerCount];
    int32_t m_nItems = 0;
    // The group is shown in the statistics panel.
    bool m_bStatistics = false;
};

// A frame-time budget over the timers: a group that draws its objects in steps stops once it used up its time or
// its items for the frame.
struct CGroupPerfControl : CGroupPerfStats
{
    // A time limit below -1 is -1 (none); the control only switches on here, never off.
    void SetLimits(int timeLimitMs, int minItems, int maxItems, bool enable);
    // The update timer's duration grows by the time since its start.
    void EndUpdate();
    // Counts n more items and tells whether the budget is used up, judged by the count before them: never below
    // the minimum, else when the time limit or the maximum is reached. A disabled control is always done.
    bool Elapsed(int items);
    // Milliseconds left of the time limit (negative once exceeded, and without a limit); 0 when disabled.
    int64_t GetTimeLeft() const;

    int32_t m_nMinItems = -1;
    int32_t m_nMaxItems = -1;
    int32_t m_nTimeLimitMs = -1;
    bool m_bEnabled = false;
    // Milliseconds per frame of the update and of the drawing, as the "Geometry groups" window samples them.
    StatValues<100> m_UpdateStats;
    StatValues<100> m_ProcessStats;
    // The window's switches: the group's details, and its own controls in a window of their own.
    bool m_bDetails = false;
    bool m_bOwnWindow = false;

private:
    double MillisecondsSinceStart() const;
};
}  // namespace Renderer
