/*
 * Gates matching on the speed of a fix and on the size and length of the history, and thins a
 * trace before it is matched. Tidy first chooses the indices to keep, then copies every list that
 * is present by those same indices, so the kept lists stay parallel.
 */
#include "Position/Source/Position/MapMatching/Filter/MatchFilter.h"

#include "Position/Source/Position/MapMatching/Filter/MatchingUtils.h"

namespace Position::MapMatching::Filter
{
bool IsRelevantSpeed(const Constraints& constraints, double speedKmh)
{
    return speedKmh >= constraints.minSpeed;
}

bool SatisfiedSize(const Constraints& constraints, const ILocationHistory& history)
{
    return history.Size() > constraints.minHistorySize;
}

bool SatisfiedLength(const Constraints& constraints, const ILocationHistory& history)
{
    // Strictly greater: a minimum of 0 still turns away a history without any length, such as a
    // single fix.
    return history.Length().value() > constraints.minHistoryLength;
}

TidiedParameters Tidy(const MatchParameters& parameters, Thresholds thresholds)
{
    const auto& coordinates = parameters.coordinates;
    const size_t count = coordinates.size();
    TidiedParameters tidied;
    if (count == 0)
        return tidied;
    const bool hasTimeStamps = !parameters.timeStamps.empty();
    const bool hasAccuracies = !parameters.accuracies.empty();

    tidied.removed.assign(count, false);
    tidied.keptIndices.push_back(0);
    double distance = 0.0;
    double time = 0.0;
    for (size_t i = 1; i + 1 < count; ++i)
    {
        distance += Utils::HaversineDistance(coordinates[i - 1], coordinates[i]);
        if (hasTimeStamps)
            time += parameters.timeStamps[i] - parameters.timeStamps[i - 1];
        // Both sums run on over dropped samples and restart only at a kept one. With a 16 m
        // threshold, no time stamps and steps of 10 m, sample 1 is dropped at 10 m and sample 2
        // kept at 20 m.
        if (distance >= thresholds.distance && (!hasTimeStamps || time >= thresholds.time))
        {
            tidied.keptIndices.push_back(i);
            distance = 0.0;
            time = 0.0;
        }
        else
        {
            tidied.removed[i] = true;
        }
    }
    // The last sample stays however close it is to the previous kept one; the check keeps a single
    // sample from being listed twice.
    if (count >= 2)
        tidied.keptIndices.push_back(count - 1);

    for (const uint64_t i : tidied.keptIndices)
    {
        tidied.kept.coordinates.push_back(coordinates[i]);
        if (hasAccuracies)
            tidied.kept.accuracies.push_back(parameters.accuracies[i]);
        if (hasTimeStamps)
            tidied.kept.timeStamps.push_back(parameters.timeStamps[i]);
    }
    return tidied;
}
}  // namespace Position::MapMatching::Filter
