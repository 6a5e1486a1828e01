/*
 * Checks the parts of a geometry group that need no drawing: its statistics text, the processing
 * mode shared by all groups, the stepping of incremental rendering, and the control that tells an
 * update when to stop. The tests write public fields directly to reach the state they want. Two
 * inputs are global, the debug switch and the clock; scoped objects replace them for part of a
 * test.
 */
#include "Renderer/Source/3D/Objects/CGeometryGroup.h"

#include "PAL/System/CLowTime.h"
#include "PAL/System/CVirtualClock.h"
#include "Root/Source/Debug/CDebug.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
using Renderer::CGeometryGroup;
using Renderer::CGroupPerfControl;
using Renderer::CIncrementalRender;

// The debug switch on for the time of a test.
struct CDebugSwitch
{
    // The member initialiser runs before the body, so the old value is saved before it is
    // overwritten. Nested switches undo correctly because scopes end in reverse order.
    explicit CDebugSwitch(bool on) : m_bBefore(Root::CDebug::ms_bMorvaDebug) { Root::CDebug::ms_bMorvaDebug = on; }
    ~CDebugSwitch() { Root::CDebug::ms_bMorvaDebug = m_bBefore; }
    bool m_bBefore;
};

TEST(GeometryGroup, StatisticsTextAndSharedMode)
{
    CGeometryGroup group;
    std::vector<Renderer::CGeometryObject> objects(12);
    // The group is given the objects' addresses, so the vector has its full size beforehand;
    // growing it later would move them.
    for (Renderer::CGeometryObject& object : objects)
        group.m_vecObjects.push_back({&object, {}});
    // The text starts non-empty to show that it is replaced, not appended to.
    Root::CString text("previous");
    group.GetCustomStatText(text);
    EXPECT_EQ(text, Root::CString(" (12)"));

    EXPECT_TRUE(group.m_bEnabled);
    // A control on its own starts switched off, as LimitsOnlySwitchOn shows; the one inside a
    // group starts switched on and without a time limit.
    EXPECT_TRUE(group.m_PerfControl.m_bEnabled);
    EXPECT_EQ(group.m_PerfControl.m_nTimeLimitMs, -1);
    const CGeometryGroup other;
    group.SetProcessingMode(CGeometryGroup::PmDisableRendering);
    EXPECT_EQ(other.GetProcessingMode(), CGeometryGroup::PmDisableRendering);  // one mode for all groups
    // The mode is shared and outlives both groups, so it is left at full processing for whatever
    // runs next.
    group.SetProcessingMode(CGeometryGroup::PmEnableProcessingAndRendering);
    EXPECT_EQ(&group.GetCamera(), &other.GetCamera());
}

TEST(GeometryGroup, IncrementalRenderAdvancesOnlyWhileDebugging)
{
    CIncrementalRender render;
    render.m_nMode = 1;
    {
        const CDebugSwitch off(false);
        render.UpdateValue(10, 3.0f);
        EXPECT_EQ(render.m_fValue, 0.0f);
        EXPECT_TRUE(render.RenderAllowed(5));  // every mode allows everything
    }
    const CDebugSwitch on(true);
    render.UpdateValue(10, 0.5f);
    EXPECT_FLOAT_EQ(render.m_fValue, 0.5f);
    EXPECT_EQ(render.m_nIndex, 0);
    EXPECT_TRUE(render.RenderAllowed(0));
    EXPECT_FALSE(render.RenderAllowed(1));
    // 9.5 + 0.5 = 10.0 is not above the count of 10 and stands; 9.5 + 0.7 = 10.2 is above it and
    // gives 0, not 0.2.
    render.m_fValue = 9.5f;
    render.UpdateValue(10, 0.5f);  // exactly the count: stays
    EXPECT_FLOAT_EQ(render.m_fValue, 10.0f);
    render.m_fValue = 9.5f;
    render.UpdateValue(10, 0.7f);  // beyond: starts over without a remainder
    EXPECT_FLOAT_EQ(render.m_fValue, 0.0f);

    // Mode 2 lets through the items up to and including the index, here 0 to 3.
    render.m_nMode = 2;
    render.m_nIndex = 3;
    EXPECT_TRUE(render.RenderAllowed(3));
    EXPECT_TRUE(render.RenderAllowed(0));
    EXPECT_FALSE(render.RenderAllowed(4));
    render.m_nMode = 3;
    EXPECT_FALSE(render.RenderAllowed(0));
}

TEST(GroupPerfControl, LimitsOnlySwitchOn)
{
    CGroupPerfControl control;
    // A negative time limit is stored as -1, whatever its size.
    control.SetLimits(-5, 0, -1, false);
    EXPECT_EQ(control.m_nTimeLimitMs, -1);
    EXPECT_FALSE(control.m_bEnabled);
    control.SetLimits(-1, 0, -1, true);
    // Passing false leaves the control as it is, so a later SetLimits call cannot switch it off.
    control.SetLimits(-1, 0, -1, false);
    EXPECT_TRUE(control.m_bEnabled);

    CGroupPerfControl disabled;
    // A control that is off reports its budget as used up at the very first item, rather than as
    // unlimited.
    EXPECT_TRUE(disabled.Elapsed(1));
    EXPECT_EQ(disabled.GetTimeLeft(), 0);
}

TEST(GroupPerfControl, ItemsAreJudgedByTheCountBeforeThem)
{
    CGroupPerfControl control;
    // No time limit, a minimum of 10 items and a maximum of 15. Elapsed compares the count so far
    // with these and only then adds its argument.
    control.SetLimits(-1, 10, 15, true);
    control.m_arrTimers[CGroupPerfControl::TmUpdate].m_nStart = CLowTime::TimeGetTickAppPrecise();
    EXPECT_FALSE(control.Elapsed(5));  // 0 before: below the minimum
    EXPECT_FALSE(control.Elapsed(5));  // 5
    EXPECT_FALSE(control.Elapsed(5));  // 10: the limits are checked, the maximum not reached
    EXPECT_TRUE(control.Elapsed(5));   // 15: the maximum
    // The call that answered true still added its 5 items: 15 + 5 = 20.
    EXPECT_EQ(control.m_nItems, 20);
}

TEST(GroupPerfControl, TimeLimitFromTheUpdatesStart)
{
    // The clock is declared before its installation, so it is destroyed after it and never missing
    // while installed.
    PAL::CVirtualClock clock(std::chrono::system_clock::time_point{}, std::chrono::seconds(10));
    PAL::CInstalledClock installed(clock);
    const int64_t start = CLowTime::TimeGetTickAppPrecise();
    CGroupPerfControl limited;
    limited.SetLimits(5, 0, -1, true);
    limited.m_arrTimers[CGroupPerfControl::TmUpdate].m_nStart = start;
    CGroupPerfControl unlimited;
    unlimited.SetLimits(-1, 0, -1, true);
    unlimited.m_arrTimers[CGroupPerfControl::TmUpdate].m_nStart = start;

    clock.Advance(std::chrono::microseconds(4900));
    EXPECT_FALSE(limited.Elapsed(1));
    EXPECT_EQ(limited.GetTimeLeft(), 1);  // 4.9 ms whole: 4
    clock.Advance(std::chrono::microseconds(100));
    EXPECT_TRUE(limited.Elapsed(1));  // at the limit
    EXPECT_EQ(limited.GetTimeLeft(), 0);
    clock.Advance(std::chrono::milliseconds(7));
    EXPECT_EQ(limited.GetTimeLeft(), -7);
    EXPECT_FALSE(unlimited.Elapsed(1));
    // The stored -1 enters the same subtraction, -1 - 12 = -13, while Elapsed stays false. A
    // negative time left therefore does not by itself mean that time is up.
    EXPECT_EQ(unlimited.GetTimeLeft(), -13);  // negative without a limit

    limited.m_arrTimers[CGroupPerfControl::TmUpdate].m_nElapsed = 1000;
    limited.EndUpdate();
    // EndUpdate adds to the total instead of replacing it. Ticks are nanoseconds: 4.9 + 0.1 + 7 ms
    // make 12000000.
    EXPECT_EQ(limited.m_arrTimers[CGroupPerfControl::TmUpdate].m_nElapsed, 1000 + int64_t{12000000});
    EXPECT_EQ(limited.m_arrTimers[CGroupPerfControl::TmRender].m_strName, Root::CString("[no name stats]"));
}
}  // namespace
