/*
 * Checks the status object that a route computation shares with its listeners: its first error,
 * its progress and the texts for its results. Progress reaches the listener as a fraction of the
 * whole, for which the phase, the total and the Computing state have to be set first. During the
 * search the passed share of the total is scaled to the first 0.6. The remaining cases cover the
 * resource keys and plain words for each result, and the ids that tie a computation to its parent.
 */
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"
#include "Routing/Source/Routing/Track/ComputeStatus/IRouteID.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
using Routing::CComputeStatus;

class CComputeStatusTest : public testing::Test
{
protected:
    // Declared before the status, whose listener writes into it: members are constructed in this
    // order and destroyed in reverse, so the list outlives the listener.
    std::vector<float> m_reports;
    CComputeStatus m_status{RouteCompute::CRouteID::Create(),
                            [this](const auto&, float progress, int) { m_reports.push_back(progress); }};
};

// Later errors are often mere consequences, so the first one is kept until ResetError. StopCompute
// follows the same rule: it stops the computation but does not replace the error already set.
TEST_F(CComputeStatusTest, TheFirstErrorAfterAResetStays)
{
    m_status.SetError(CComputeStatus::csEFrontEmpty);
    m_status.SetError(CComputeStatus::csEUserCanceled);
    EXPECT_EQ(m_status.GetLastError(), CComputeStatus::csEFrontEmpty);
    m_status.StopCompute(CComputeStatus::csEUserCanceled);
    EXPECT_TRUE(m_status.IsComputeStoped());
    EXPECT_EQ(m_status.GetLastError(), CComputeStatus::csEFrontEmpty);
    m_status.ResetError();
    m_status.SetError(CComputeStatus::csEUserCanceled);
    EXPECT_EQ(m_status.GetLastError(), CComputeStatus::csEUserCanceled);
    EXPECT_FALSE(m_status.NullHellResult());
}

TEST_F(CComputeStatusTest, ProgressIsReportedInStepsOfTheHundredth)
{
    m_status.SetPhase(CComputeStatus::Search);
    m_status.SetProgessTotal(100);
    m_status.SetProgressPassed(2);
    EXPECT_TRUE(m_reports.empty());  // idle: nothing is reported
    m_status.SetState(CComputeStatus::Computing);
    // Of 100, 1 gives 0.006, which is too small a step to report. 2 gives 0.012 and is reported; 3
    // gives 0.018, less than 0.01 further, and is not; 100 gives the full 0.6 of the search.
    for (const uint64_t passed : {1, 2, 3, 100})
        m_status.SetProgressPassed(passed);
    ASSERT_EQ(m_reports.size(), 2u);
    EXPECT_FLOAT_EQ(m_reports[0], 0.012f);
    EXPECT_FLOAT_EQ(m_reports[1], 0.6f);

    m_reports.clear();
    // In the Done phase the fraction is 1, whatever amount has passed.
    m_status.SetPhase(CComputeStatus::Done);
    m_status.SetProgressPassed(7);
    EXPECT_EQ(m_reports, std::vector<float>{1.0f});

    // With a total of 0 there is no fraction to compute, so nothing is reported and the count
    // stays at the one report from before.
    m_status.SetProgessTotal(0);
    m_status.SetPhase(CComputeStatus::Search);
    m_status.SetProgressPassed(8);
    EXPECT_EQ(m_reports.size(), 1u);
}

// The second argument is what is still left at the closest approach. 100 - 60.5 = 39.5 is kept as
// the whole number 40, which gives the report 0.6 * 40 / 100 = 0.24.
TEST_F(CComputeStatusTest, ASearchStepReportsTheTotalLessItsClosestApproach)
{
    m_status.SetPhase(CComputeStatus::Search);
    m_status.SetProgessTotal(100);
    m_status.SetState(CComputeStatus::Computing);
    m_status.SetSearchProgress(9, 60.5, 1234);
    EXPECT_EQ(m_status.GetProgressValue(), 9u);
    EXPECT_EQ(m_status.GetClosestETA(), 1234u);
    EXPECT_EQ(m_status.GetProgressPassed(), 40u);
    // Farther than the total counts as nothing passed.
    m_status.SetSearchProgress(12, 150.0, 1300);
    EXPECT_EQ(m_status.GetProgressPassed(), 0u);
    EXPECT_EQ(m_status.GetProgressValue(), 12u);
    // The second report is lower than the first: progress that falls back is reported too.
    ASSERT_EQ(m_reports.size(), 2u);
    EXPECT_FLOAT_EQ(m_reports[0], 0.24f);  // the search's band is the first 0.6
    EXPECT_FLOAT_EQ(m_reports[1], 0.0f);
}

// The state was never set to Computing here, which would hold back an ordinary progress report.
// The final one goes out all the same.
TEST_F(CComputeStatusTest, AllDoneReportsOneWhateverTheState)
{
    m_status.SetProgressAllDone();
    EXPECT_EQ(m_reports, std::vector<float>{1.0f});
    EXPECT_EQ(m_status.GetPhase(), CComputeStatus::Done);
}

// A listener on the thread that reports may ask the status back (it used to run under the status lock).
TEST(CComputeStatusListener, MayAskTheStatusBack)
{
    std::vector<CComputeStatus::EPhase> phases;
    // The listener captures this pointer by reference, and it is still null while the status is
    // being constructed. This works because the constructor does not report.
    std::unique_ptr<CComputeStatus> status;
    status = std::make_unique<CComputeStatus>(RouteCompute::CRouteID::Create(),
                                              [&](const auto&, float, int) { phases.push_back(status->GetPhase()); });
    status->SetPhase(CComputeStatus::Search);
    status->SetProgessTotal(10);
    status->SetState(CComputeStatus::Computing);
    status->SetProgressPassed(5);
    status->SetProgressAllDone();
    // Had the listener been called under a lock that GetPhase also takes, the test would hang or
    // fail here. Each report sees the phase that caused it: 5 of 10 during Search, then Done.
    EXPECT_EQ(phases, (std::vector<CComputeStatus::EPhase>{CComputeStatus::Search, CComputeStatus::Done}));
}

// Calling an empty std::function throws std::bad_function_call, so the status has to test its
// listener before both kinds of report.
TEST(CComputeStatusWithoutListener, ReportsIntoNothing)
{
    CComputeStatus status{RouteCompute::CRouteID::Create(), {}};
    status.SetPhase(CComputeStatus::Search);
    status.SetProgessTotal(10);
    status.SetState(CComputeStatus::Computing);
    EXPECT_NO_THROW(status.SetProgressPassed(5));
    EXPECT_NO_THROW(status.SetProgressAllDone());
}

// Several results share the key of an empty front, so a key cannot be turned back into its result.
// Success has an empty key.
TEST(CComputeStatusTexts, EveryResultHasItsKey)
{
    EXPECT_EQ(CComputeStatus::GetErrorToResText(CComputeStatus::csEOutOfMap), "error.compute.csEoutofmap");
    EXPECT_EQ(CComputeStatus::GetErrorToResText(CComputeStatus::csEAlternativeFailed), "error.compute.csEFrontEmpty");
    EXPECT_EQ(CComputeStatus::GetErrorToResText(CComputeStatus::csEMapNotLoaded), "error.compute.csEFrontEmpty");
    EXPECT_EQ(CComputeStatus::GetErrorToResText(CComputeStatus::csESuccess), "");
    EXPECT_EQ(CComputeStatus::GetErrorToResText(CComputeStatus::csEUserCanceled), "error.compute.csEUserCanceled");
}

// Words for a person, not the resource key: the results of the cut-off ends keep the key of an empty front.
TEST(CComputeStatusTexts, EveryFailureHasItsWords)
{
    const struct
    {
        CComputeStatus::EResult result;
        bool onFoot;
        const char* words;
    } cases[] = {
        {CComputeStatus::csEFrontEmpty, false, "no route: the destination cannot be reached by car from the start"},
        {CComputeStatus::csEFrontEmpty, true, "no route: the destination cannot be reached on foot from the start"},
        {CComputeStatus::csEStartCutOff, false,
         "no route: the destination cannot be reached by car from the start, which lies on roads cut off from the "
         "rest"},
        {CComputeStatus::csETargetCutOff, false,
         "no route: the destination cannot be reached by car from the start: the destination lies on roads cut off "
         "from the rest"},
        {CComputeStatus::csEDiscontinuousNetwork, false,
         "no route: the roads of the start's map and of the destination's map do not connect"},
        {CComputeStatus::csEGeneral, false, "the route could not be computed"},
        {CComputeStatus::csESuccess, false, ""},
        {CComputeStatus::EResult(-22), false, "the route could not be computed (result -22)"},
    };
    // The last case is a number without words of its own: it falls back to the general sentence
    // and adds the number, so that the cause can still be looked up.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(CComputeStatus::GetErrorWords(c.result, c.onFoot), c.words);
    }
    EXPECT_EQ(CComputeStatus::GetErrorToResText(CComputeStatus::csEStartCutOff), "error.compute.csEFrontEmpty");
}

// An id made without a parent is its own process: process id and route id are equal. A child gets
// a new route id but takes over the process id, which is how the computations of one process are
// recognised. The invalid id is a null pointer and must not be dereferenced.
TEST(CRouteID, IdsDifferAndChildrenShareTheProcessOfTheirParent)
{
    const auto first = RouteCompute::CRouteID::Create();
    const auto second = RouteCompute::CRouteID::Create();
    EXPECT_NE(first->GetRouteSessionUniqueID(), second->GetRouteSessionUniqueID());
    EXPECT_EQ(first->GetRouteProcessID(), first->GetRouteID());
    const auto child = RouteCompute::CRouteID::Create(first);
    EXPECT_EQ(child->GetRouteProcessID(), first->GetRouteID());
    EXPECT_NE(child->GetRouteID(), first->GetRouteID());
    EXPECT_EQ(RouteCompute::CRouteID::Invalid(), nullptr);
}
}  // namespace
