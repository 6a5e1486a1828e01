#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace Position::MapMatching
{
// The working tables of one matching: per observation t, one element per candidate of t (an observation without
// candidates has empty entries). Built once per call, cleared from index 0.
template <class CandidateLists> struct HiddenMarkovModel
{
    using State = std::pair<uint32_t, uint32_t>;  // observation index, candidate index

    static constexpr size_t kInvalidIndex = std::numeric_limits<size_t>::max();

    HiddenMarkovModel(const CandidateLists& candidates, const std::vector<std::vector<double>>& emissions)
        : candidateLists(candidates), emissionLogProbabilities(emissions)
    {
        const size_t count = candidates.size();
        viterbi.resize(count);
        reachable.resize(count);
        parents.resize(count);
        pathDistances.resize(count);
        pruned.resize(count);
        breakage.resize(count);
        for (size_t t = 0; t < count; ++t)
        {
            const size_t states = candidates[t].size();
            viterbi[t].resize(states);
            reachable[t].resize(states);
            parents[t].resize(states);
            pathDistances[t].resize(states);
            pruned[t].resize(states);
        }
        Clear(0);
    }

    void Clear(size_t from)
    {
        for (size_t t = from; t < viterbi.size(); ++t)
        {
            std::fill(viterbi[t].begin(), viterbi[t].end(), -std::numeric_limits<double>::infinity());
            std::fill(reachable[t].begin(), reachable[t].end(), false);
            std::fill(parents[t].begin(), parents[t].end(), State{0, 0});
            std::fill(pathDistances[t].begin(), pathDistances[t].end(), 0.0f);
            std::fill(pruned[t].begin(), pruned[t].end(), true);
            breakage[t] = true;
        }
    }

    // The first observation from `from` on with a candidate that can start a chain, or kInvalidIndex. Never the last
    // observation: a chain needs a step.
    size_t Initialize(size_t from)
    {
        const size_t count = candidateLists.size();
        if (from >= count)
            return kInvalidIndex;
        for (size_t t = from;; ++t)
        {
            for (size_t s = 0; s < viterbi[t].size(); ++s)
            {
                viterbi[t][s] = emissionLogProbabilities[t][s];
                parents[t][s] = State{static_cast<uint32_t>(t), static_cast<uint32_t>(s)};
                pruned[t][s] = viterbi[t][s] < std::numeric_limits<double>::lowest();
                if (!pruned[t][s])
                    breakage[t] = false;
            }
            if (t + 1 >= count)
                return kInvalidIndex;
            if (!breakage[t])
                return t;
        }
    }

    std::vector<std::vector<double>> viterbi;
    std::vector<std::vector<bool>> reachable;
    std::vector<std::vector<State>> parents;
    std::vector<std::vector<float>> pathDistances;
    std::vector<std::vector<bool>> pruned;
    std::vector<bool> breakage;
    const CandidateLists& candidateLists;
    const std::vector<std::vector<double>>& emissionLogProbabilities;
};
}  // namespace Position::MapMatching
