/*
 * Runs the matcher over a straight synthetic road, so that each expected matching can be worked
 * out by hand. A Trace supplies observations and their candidates, and LineFacade answers the
 * network distances and records how often and with which limit it was asked. Tests bend single
 * inputs (missing candidates, detours, stamps, accuracies) and look at the sub-matchings, the
 * recorded limits and the captured log. The probability functions beneath the matcher are checked
 * on their own first, with exact numbers.
 */
#include "Position/Source/Position/MapMatching/Matcher/MapMatching.h"

#include "Position/Position/MapMatching/Matcher/LineFacade.h"
#include "Position/Position/MapMatching/MeridianPoints.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <stdexcept>

namespace
{
using Position::MapMatching::CandidateLists;
using Position::MapMatching::EmissionLogProbability;
using Position::MapMatching::MatchingConfidence;
using Position::MapMatching::SubMatchingList;
namespace Detail = Position::MapMatching::Detail;
namespace Utils = Position::MapMatching::Utils;
using MeridianPoints::Ms;
using MeridianPoints::North;
using units::length::meter_t;

// Logged when transitions were tried and none held. A trace with nothing to start from must not
// log it, so the tests count this line to tell the two empty results apart.
constexpr const char* kNothingMatched = "D Position::MapMatching::Match subMatchings vector empty";

// Observations 20 m apart along the road; observation t has one candidate on the road at 20 t m (its id), 2 m
// from it, unless listed in `without`.
struct Trace
{
    // An observation listed in `without` keeps its position and gets an empty candidate list, so
    // both vectors stay the same length and the indices in a matching still name observations.
    explicit Trace(size_t count, std::vector<size_t> without = {})
    {
        for (size_t t = 0; t < count; ++t)
        {
            positions.push_back(North(20.0 * double(t)));
            candidates.emplace_back();
            if (std::find(without.begin(), without.end(), t) == without.end())
                candidates.back().push_back({int(20 * t), 2.0});
        }
    }

    // Empty stamps or accuracies mean that none are given; a list that is not empty has to cover
    // all the observations.
    SubMatchingList<int> Match(LineFacade& facade, const std::vector<Library::Timestamp::Runtime_t>& stamps = {},
                               const std::vector<meter_t>& accuracies = {}, bool splitOnTimeGaps = true) const
    {
        return Position::MapMatching::Match(facade, candidates, positions, stamps, accuracies, splitOnTimeGaps);
    }

    // Open to the tests, which replace a candidate list or drop a position before they match.
    std::vector<Library::DOUBLEPOSITION> positions;
    CandidateLists<int> candidates;
};

// The great-circle metres between the places of two candidates, as the matcher measures its observations.
double Straight(int from, int to)
{
    return Utils::HaversineDistance(North(from), North(to));
}

// Keeps only the observation indices of each sub-matching, so that splits and left-out
// observations compare in one expression.
std::vector<std::vector<uint32_t>> Indices(const SubMatchingList<int>& matchings)
{
    std::vector<std::vector<uint32_t>> indices;
    for (const auto& matching : matchings)
        indices.push_back(matching.indices);
    return indices;
}

TEST(MapMatching, EmissionAndTransitionLogProbabilities)
{
    // A normal density with a sigma of 5 m: -0.5 * log(2 pi) - log(5) = -2.528 at 0 m, then 0.5
    // less at one sigma and 2 less at two.
    EXPECT_DOUBLE_EQ(EmissionLogProbability(0.0), -2.5283763703999513);
    EXPECT_DOUBLE_EQ(EmissionLogProbability(5.0), -3.0283763703999513);
    EXPECT_DOUBLE_EQ(EmissionLogProbability(10.0), -4.528376370399951);
    // An exponential density with a scale of 10 m: -log(10) = -2.303 without a detour, and 20 m of
    // detour takes off 20 / 10 = 2.
    EXPECT_DOUBLE_EQ(Detail::TransitionLogProbability(0.0), -2.302585092994046);
    EXPECT_DOUBLE_EQ(Detail::TransitionLogProbability(20.0), -4.302585092994046);
}

TEST(MapMatching, AnUnknownAccuracyUsesTheDefaultSigmaForItsObservationOnly)
{
    const CandidateLists<int> candidates{{{0, 10.0}}, {{1, 10.0}}, {{2, 10.0}}, {{3, 10.0}}, {{4, 10.0}}};
    // Only the 10 m is usable as a sigma. Zero, NaN, negative and infinite values each fall back
    // to the default without touching their neighbours.
    const std::vector<meter_t> accuracies{meter_t(0.0), meter_t(10.0), meter_t(std::nan("")), meter_t(-3.0),
                                          meter_t(std::numeric_limits<double>::infinity())};
    const auto table = EmissionTable(candidates, 5, accuracies);
    const double defaultSigma = EmissionLogProbability(10.0);
    EXPECT_DOUBLE_EQ(table[0][0], defaultSigma);
    // The stated sigma of 10 m at a distance of 10 m gives -0.919 - 0.5 - 2.303 = -3.721, where
    // the default of 5 m gives -4.528.
    EXPECT_DOUBLE_EQ(table[1][0], -0.5 * (1.8378769159317017 + 1.0) - std::log(10.0));
    EXPECT_DOUBLE_EQ(table[2][0], defaultSigma);
    EXPECT_DOUBLE_EQ(table[3][0], defaultSigma);
    EXPECT_DOUBLE_EQ(table[4][0], defaultSigma);
}

TEST(MapMatching, Confidence)
{
    EXPECT_NEAR(MatchingConfidence(100.0, 100.0), 0.98029, 1e-5);
    // A zero in either argument has to come out as exactly 0, not as the NaN or infinity a plain
    // division could leave.
    EXPECT_EQ(MatchingConfidence(100.0, 0.0), 0.0);
    EXPECT_EQ(MatchingConfidence(0.0, 100.0), 0.0);
    EXPECT_LT(MatchingConfidence(100.0, 300.0), 0.5);
}

TEST(MapMatching, NothingToStartFromMatchesNothingSilently)
{
    CLogCapture log;
    LineFacade facade;
    // A transition needs two usable observations. With none, one, or only the last one usable
    // there is no step to try, so the facade is not asked at all.
    EXPECT_TRUE(Trace(0).Match(facade).empty());
    EXPECT_TRUE(Trace(1).Match(facade).empty());
    EXPECT_TRUE(Trace(4, {0, 1, 2}).Match(facade).empty());  // the first usable observation is the last
    EXPECT_EQ(log.Count(kNothingMatched), 0u);
    EXPECT_EQ(facade.calls, 0);
}

TEST(MapMatching, TwoObservationsJoinedAsLongAsTheyLieApart)
{
    LineFacade facade;
    const auto matchings = Trace(2).Match(facade);
    ASSERT_EQ(matchings.size(), 1u);
    EXPECT_EQ(matchings[0].indices, (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(matchings[0].nodes, (std::vector<int>{0, 20}));
    EXPECT_EQ(matchings[0].alternatives, (std::vector<uint32_t>{0, 0}));
    // The network distance and the straight one are both about 20 m, so the confidence is the one
    // that equal lengths give in the Confidence test.
    EXPECT_NEAR(matchings[0].confidence, 0.98029, 1e-5);
}

TEST(MapMatching, BreaksAndGapsWithoutTimestamps)
{
    struct Case
    {
        const char* name;
        size_t count;
        std::vector<size_t> without;
        std::vector<std::vector<uint32_t>> indices;
    };
    std::vector<size_t> twentyOnwards;
    for (size_t t = 20; t < 30; ++t)
        twentyOnwards.push_back(t);
    // Without stamps the number of observations lacking candidates decides: a hole of one is
    // bridged, a hole of three starts a new sub-matching.
    const Case cases[] = {
        // The step to 4 starts from 1: observation 2 goes with 3.
        {"one hole", 7, {3}, {{0, 1, 4, 5, 6}}},
        {"a long hole splits", 9, {3, 4, 5}, {{0, 1, 2}, {6, 7, 8}}},
        // Each step after 19 pops one observation; at 25 the top (14) is more than 10 behind.
        {"nothing after 19", 30, twentyOnwards, {{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                  10, 11, 12, 13, 14, 15, 16, 17, 18, 19}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        LineFacade facade;
        EXPECT_EQ(Indices(Trace(c.count, c.without).Match(facade)), c.indices);
    }
}

TEST(MapMatching, ANetworkDistanceFarFromTheStraightOneIsNoTransition)
{
    struct Case
    {
        double detour;
        size_t matchings;
    };
    // The bound without stamps is 2000 m of detour, and reaching it is already too much. Adding
    // the straight 20 m to DBL_MAX leaves DBL_MAX, so that case stays finite.
    const Case cases[] = {{1999.0, 1}, {2000.0, 0}, {DBL_MAX, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.detour);
        CLogCapture log;
        LineFacade facade;
        facade.distance = [&c](int from, int to) { return Straight(from, to) + c.detour; };
        EXPECT_EQ(Trace(2).Match(facade).size(), c.matchings);
        // Here a transition was tried, so an empty result is logged once, unlike a trace with
        // nothing to start from.
        EXPECT_EQ(log.Count(kNothingMatched), c.matchings == 0 ? 1u : 0u);
    }
}

TEST(MapMatching, AsksForPathsNoLongerThanTheTransitionBound)
{
    LineFacade facade;
    Trace(2).Match(facade);
    // One candidate on each side makes exactly one question to the facade; the assertion also
    // guards the access to limits[0].
    ASSERT_EQ(facade.limits.size(), 1u);
    EXPECT_NEAR(facade.limits[0], Straight(0, 20) + 2000.0, 1e-9);
}

TEST(MapMatching, TiesGoToTheFirstCandidateAndAlternativesCountTheOthers)
{
    // Observation 1 has three candidates: two equally good, one far off the observation.
    Trace trace(2);
    // Candidates 20 and -20 are equal in emission (3 m) and, through the abs() in the distance
    // below, in transition (20 m). Candidate 60 is worse in both but stays under the 2000 m bound.
    // The first of the equals wins, and the other two make up the alternatives.
    trace.candidates[1] = {{20, 3.0}, {-20, 3.0}, {60, 30.0}};
    LineFacade facade;
    facade.distance = [](int from, int to) { return std::fabs(double(std::abs(to) - from)); };
    const auto matchings = trace.Match(facade);
    ASSERT_EQ(matchings.size(), 1u);
    EXPECT_EQ(matchings[0].nodes, (std::vector<int>{0, 20}));
    EXPECT_EQ(matchings[0].alternatives, (std::vector<uint32_t>{0, 2}));
}

// Mend: the bound is the maximum speed (m/s) times the time between the fixes in seconds, not in milliseconds
// (which allowed 97 km of detour per second).
TEST(MapMatching, TheDistanceBoundIsTheMaximumSpeedTimesSeconds)
{
    const std::vector<Library::Timestamp::Runtime_t> stamps{Ms(0), Ms(2000)};
    struct Case
    {
        double detour;
        size_t matchings;
    };
    // Two seconds at 97.22 m/s allow 194.4 m of detour, so 190 m passes and 200 m does not. The
    // limit handed to the facade is that allowance on top of the straight distance.
    for (const Case& c : {Case{190.0, 1}, Case{200.0, 0}})
    {
        SCOPED_TRACE(c.detour);
        LineFacade facade;
        facade.distance = [&c](int from, int to) { return Straight(from, to) + c.detour; };
        EXPECT_EQ(Trace(2).Match(facade, stamps, {}, /*splitOnTimeGaps=*/false).size(), c.matchings);
        ASSERT_EQ(facade.limits.size(), 1u);
        EXPECT_NEAR(facade.limits[0], Straight(0, 20) + 2 * 97.22222222222221, 1e-9);
    }
}

TEST(MapMatching, AnObservationOfUnknownAccuracyIsStillMatched)
{
    LineFacade facade;
    // The NaN sits in the middle, where an unusable emission would break the chain from 0 to 2.
    const std::vector<meter_t> accuracies{meter_t(5.0), meter_t(std::nan("")), meter_t(5.0)};
    EXPECT_EQ(Indices(Trace(3).Match(facade, {}, accuracies)), (std::vector<std::vector<uint32_t>>{{0, 1, 2}}));
}

TEST(MapMatching, ListsThatDoNotCoverTheCandidatesMatchNothing)
{
    LineFacade facade;
    Trace trace(3);
    // Three observations against one accuracy, then against two stamps: a short list is refused as
    // a whole, not filled up with defaults.
    EXPECT_TRUE(trace.Match(facade, {}, {meter_t(5.0)}).empty());
    EXPECT_TRUE(trace.Match(facade, {Ms(0), Ms(1000)}).empty());
    // Has to come last, since it shortens the trace itself and would make the calls above fail for
    // this reason instead.
    trace.positions.pop_back();
    EXPECT_TRUE(trace.Match(facade).empty());
}

TEST(MapMatching, AFacadeFailurePassesOut)
{
    LineFacade facade;
    // Thrown while the matcher is asking for a distance; the exception must reach the caller and
    // not be turned into an empty result.
    facade.distance = [](int, int) -> double { throw std::runtime_error("map unloaded"); };
    EXPECT_THROW(Trace(3).Match(facade), std::runtime_error);
}
}  // namespace
