#pragma once

#include "Position/Source/Position/MapMatching/Facade/IDataFacade.h"
#include "Position/Source/Position/MapMatching/Filter/MatchingUtils.h"
#include "Position/Source/Position/MapMatching/Matcher/Emission.h"
#include "Position/Source/Position/MapMatching/Matcher/HiddenMarkovModel.h"
#include "Position/Source/Position/MapMatching/Matcher/MatchingConfidence.h"
#include "Position/Source/Position/MapMatching/Matcher/StepLimits.h"
#include "Position/Source/Position/MapMatching/Matcher/SubMatching.h"

#include <algorithm>
#include <cmath>
#include <optional>

// The hidden-Markov-model matcher: fits a trace of observed positions to the road network. Each observation's
// candidates are the hidden states, scored by their distance from the observation (emission) and by how much the
// network distance between candidates of consecutive observations differs from the straight distance between the
// observations (transition); the Viterbi recursion picks the most probable chain. Where the chain cannot go on (no
// candidate reachable, or a gap in the trace) the trace is split; every run of two or more matched observations is
// one sub-matching.
//
//   const auto matchings = Position::MapMatching::Match(facade, candidates, positions, stamps, accuracies,
//                                                       /*splitOnTimeGaps=*/true);
//   if (!matchings.empty())
//       Publish(matchings.back().nodes.back());
//
// Runs on the calling thread; its cost is the facade's network distances, at most one per pair of a live state of
// the last unbroken observation and a state of the next.
namespace Position::MapMatching
{
namespace Detail
{
void ReportNoSubMatching();

// Log probability of a transition whose network distance differs by `delta` metres from the straight one:
// an exponential of scale 10 m.
inline double TransitionLogProbability(double delta)
{
    constexpr double kLogBeta = 2.302585092994046;
    constexpr double kBeta = 10.0;
    return -kLogBeta - delta / kBeta;
}

struct ForwardPass
{
    size_t firstStart = 0;
    std::vector<size_t> splitPoints;
};

template <class PhantomNode, class PhantomNodeId, class CandidateLists>
std::optional<ForwardPass>
RunForwardPass(IDataFacade<PhantomNode, PhantomNodeId>& facade, HiddenMarkovModel<CandidateLists>& model,
               const std::vector<Library::DOUBLEPOSITION>& positions, const StepLimits& limits)
{
    using Model = HiddenMarkovModel<CandidateLists>;
    const CandidateLists& candidates = model.candidateLists;
    const auto& emissions = model.emissionLogProbabilities;
    const size_t count = candidates.size();

    ForwardPass pass;
    pass.firstStart = model.Initialize(0);
    if (pass.firstStart == Model::kInvalidIndex)
        return std::nullopt;

    // The observations with a reached candidate that a step may start from.
    std::vector<size_t> unbroken{pass.firstStart};
    std::optional<size_t> breakageStart;
    for (size_t t = pass.firstStart + 1; t < count;)
    {
        const size_t p = unbroken.back();
        const StepLimits::Step step = limits.Limits(p, t, facade.GetMapMatchingMaxSpeed());
        if (!step.gap)
        {
            const double straight = Utils::HaversineDistance(positions[p], positions[t]);
            // No use for a path whose length is beyond the transition's bound.
            const units::length::meter_t pathLimit(straight + step.maxDistanceDelta);
            for (size_t s = 0; s < candidates[p].size(); ++s)
            {
                if (model.pruned[p][s])
                    continue;
                for (size_t s2 = 0; s2 < candidates[t].size(); ++s2)
                {
                    double value = model.viterbi[p][s] + emissions[t][s2];
                    // Every transition costs at least ln 10: this pair cannot beat the state's best.
                    if (model.viterbi[t][s2] > value)
                        continue;
                    const double network =
                        facade.GetNetworkDistance(candidates[p][s].node, candidates[t][s2].node, pathLimit).distance;
                    const double delta = std::fabs(network - straight);
                    if (!(delta < step.maxDistanceDelta))
                        continue;
                    value += TransitionLogProbability(delta);
                    if (value > model.viterbi[t][s2])
                    {
                        model.viterbi[t][s2] = value;
                        model.parents[t][s2] = {static_cast<uint32_t>(p), static_cast<uint32_t>(s)};
                        model.pathDistances[t][s2] = static_cast<float>(network);
                        model.pruned[t][s2] = false;
                        model.breakage[t] = false;
                    }
                }
            }
            if (model.breakage[t])
            {
                breakageStart = std::min(breakageStart.value_or(t), t);
                // The observation before an unreachable one is no longer offered as a predecessor.
                unbroken.pop_back();
            }
            else
            {
                unbroken.push_back(t);
            }
        }
        if (step.gap || unbroken.empty())
        {
            const size_t split = breakageStart.value_or(t);
            pass.splitPoints.push_back(split);
            model.Clear(split);
            const size_t start = model.Initialize(split);
            if (start == Model::kInvalidIndex)
                break;
            unbroken.assign(1, start);
            breakageStart.reset();
            t = start + 1;
            continue;
        }
        ++t;
    }
    if (!unbroken.empty())
        pass.splitPoints.push_back(unbroken.back() + 1);
    return pass;
}

// The best path of the observations [begin, end), its alternatives marked; none when it has fewer than two
// states.
template <class PhantomNode, class CandidateLists>
std::optional<SubMatching<PhantomNode>> TraceBack(HiddenMarkovModel<CandidateLists>& model,
                                                  const std::vector<Library::DOUBLEPOSITION>& positions, size_t begin,
                                                  size_t end)
{
    using State = typename HiddenMarkovModel<CandidateLists>::State;
    std::optional<size_t> first;
    std::optional<size_t> last;
    for (size_t t = begin; t < end && t < model.breakage.size(); ++t)
    {
        if (model.breakage[t])
            continue;
        first = first.value_or(t);
        last = t;
    }
    if (!first || *first == *last)
        return std::nullopt;

    const auto& finals = model.viterbi[*last];
    const auto best =
        static_cast<uint32_t>(std::max_element(finals.begin(), finals.end(), std::less<>()) - finals.begin());
    std::vector<State> path;
    for (State state{static_cast<uint32_t>(*last), best};;)
    {
        path.push_back(state);
        model.reachable[state.first][state.second] = true;
        const State parent = model.parents[state.first][state.second];
        // A parent always lies before its state; anything else ends the walk rather than loop.
        if (state.first <= *first || parent.first >= state.first)
            break;
        state = parent;
    }
    if (path.size() < 2)
        return std::nullopt;
    std::reverse(path.begin(), path.end());

    for (uint32_t s = 0; s < finals.size(); ++s)
    {
        State state{static_cast<uint32_t>(*last), s};
        while (state.first > *first && !model.reachable[state.first][state.second] &&
               !model.pruned[state.first][state.second])
        {
            model.reachable[state.first][state.second] = true;
            const State parent = model.parents[state.first][state.second];
            if (parent.first >= state.first)
                break;
            state = parent;
        }
        model.reachable[state.first][state.second] = true;
    }

    SubMatching<PhantomNode> matching;
    double matchedLength = 0.0;
    double traceLength = 0.0;
    for (size_t i = 0; i < path.size(); ++i)
    {
        const auto [t, s] = path[i];
        matching.indices.push_back(t);
        matching.nodes.push_back(model.candidateLists[t][s].node);
        const auto& marks = model.reachable[t];
        matching.alternatives.push_back(static_cast<uint32_t>(std::count(marks.begin(), marks.end(), true)) - 1);
        if (i > 0)
        {
            matchedLength += model.pathDistances[t][s];
            traceLength += Utils::HaversineDistance(positions[path[i - 1].first], positions[t]);
        }
    }
    matching.confidence = MatchingConfidence(traceLength, matchedLength);
    return matching;
}
}  // namespace Detail

// positions must cover the candidate lists; timestamps count when at least two are given and accuracies when not
// empty, each then covering the candidate lists (lists that do not give an empty result). splitOnTimeGaps: with
// timestamps, a step longer than ten median sampling intervals splits the trace (else only more than ten observations
// since the last unbroken one do).
template <class PhantomNode, class PhantomNodeId, class CandidateLists>
SubMatchingList<PhantomNode> Match(IDataFacade<PhantomNode, PhantomNodeId>& facade, const CandidateLists& candidates,
                                   const std::vector<Library::DOUBLEPOSITION>& positions,
                                   const std::vector<Library::Timestamp::Runtime_t>& timestamps,
                                   const std::vector<units::length::meter_t>& accuracies, bool splitOnTimeGaps)
{
    // Lists that do not cover the candidates are the caller's error; they match nothing rather than read beyond.
    const size_t count = candidates.size();
    if (positions.size() < count || (timestamps.size() >= 2 && timestamps.size() < count) ||
        (!accuracies.empty() && accuracies.size() < count))
        return {};
    const auto emissions = EmissionTable(candidates, positions.size(), accuracies);
    HiddenMarkovModel<CandidateLists> model(candidates, emissions);
    const StepLimits limits(timestamps, splitOnTimeGaps);
    const auto pass = Detail::RunForwardPass(facade, model, positions, limits);
    if (!pass)
        return {};

    SubMatchingList<PhantomNode> matchings;
    size_t begin = pass->firstStart;
    for (const size_t end : pass->splitPoints)
    {
        if (auto matching = Detail::TraceBack<PhantomNode>(model, positions, begin, end))
            matchings.push_back(std::move(*matching));
        begin = end;
    }
    if (matchings.empty())
        Detail::ReportNoSubMatching();
    return matchings;
}
}  // namespace Position::MapMatching
