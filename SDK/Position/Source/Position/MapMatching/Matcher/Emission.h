#pragma once

#include <units.h>

#include <vector>

namespace Position::MapMatching
{
// The log density of a candidate `distance` metres from its observation under a normal distribution whose sigma is
// the observation's accuracy, 5 m where the accuracy is unknown (none given, 0, negative or not finite).
double EmissionLogProbability(double distance, units::length::meter_t accuracy);
double EmissionLogProbability(double distance);

// Shaped like the candidate lists (one entry per position; entries beyond the lists empty).
template <class CandidateLists>
std::vector<std::vector<double>> EmissionTable(const CandidateLists& candidates, size_t positionCount,
                                               const std::vector<units::length::meter_t>& accuracies)
{
    std::vector<std::vector<double>> table(positionCount);
    for (size_t t = 0; t < candidates.size() && t < positionCount; ++t)
    {
        table[t].reserve(candidates[t].size());
        for (const auto& candidate : candidates[t])
            table[t].push_back(accuracies.empty() ? EmissionLogProbability(candidate.distance)
                                                  : EmissionLogProbability(candidate.distance, accuracies[t]));
    }
    return table;
}
}  // namespace Position::MapMatching
