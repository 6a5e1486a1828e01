/*
 * Finds the most likely chain of candidates for a whole trace. A forward pass gives each candidate
 * its best log score and the index of the candidate it came from; a backward pass then follows
 * those indices from the best end of each chain. Fixes without candidates are stepped over in both
 * passes, so an index refers to the last earlier fix that had some.
 */
#include "Support/Traces/NewsonKrumm.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace MorvaTest::Traces
{
namespace
{
constexpr double kBeta = 10.0;
constexpr double kDefaultSigma = 5.0;
constexpr double kMaxSpeed = 350.0 / 3.6;  // metres per second
constexpr double kNone = -std::numeric_limits<double>::infinity();

double Emission(double distance, double sigma)
{
    // The negated comparison also catches NaN, so zero, negative and undefined accuracies all take
    // the default and the logarithm stays finite.
    if (!(sigma > 0.0) || !std::isfinite(sigma))
        sigma = kDefaultSigma;
    return -0.5 * std::log(2.0 * M_PI) - std::log(sigma) - 0.5 * (distance / sigma) * (distance / sigma);
}
}  // namespace

std::vector<Search::IReverseSearchResult::Handle>
NewsonKrummMatch(DijkstraDistances& distances,
                 const Position::MapMatching::CandidateLists<Search::IReverseSearchResult::Handle>& candidates,
                 const std::vector<Library::DOUBLEPOSITION>& positions,
                 const std::vector<Library::Timestamp::Runtime_t>& timestamps,
                 const std::vector<units::length::meter_t>& accuracies)
{
    const size_t count = candidates.size();
    std::vector<std::vector<double>> score(count);
    std::vector<std::vector<int>> parent(count);
    std::vector<bool> restart(count, false);
    std::optional<size_t> previous;
    for (size_t t = 0; t < count; ++t)
    {
        const auto& now = candidates[t];
        score[t].assign(now.size(), kNone);
        parent[t].assign(now.size(), -1);
        if (now.empty())
            continue;
        const double sigma = accuracies.empty() ? kDefaultSigma : accuracies[t].value();
        bool reached = false;
        if (previous)
        {
            const size_t p = *previous;
            const double straight = Library::Geometry::HaversineDistance(positions[p], positions[t]);
            // Stamps count milliseconds. If their number does not match the fixes, each step
            // counts as one second, which bounds the difference at about 97 m.
            const double seconds =
                timestamps.size() == count ? std::max((timestamps[t] - timestamps[p]) / 1000.0, 1.0) : 1.0;
            const double bound = kMaxSpeed * seconds;
            for (size_t s2 = 0; s2 < now.size(); ++s2)
            {
                for (size_t s = 0; s < candidates[p].size(); ++s)
                {
                    if (score[p][s] == kNone)
                        continue;
                    const double delta = std::fabs(distances.Distance(candidates[p][s].node, now[s2].node) - straight);
                    // Written so that an infinite or undefined distance is refused as well.
                    if (!(delta < bound))
                        continue;
                    // A difference of 20 m costs ln 10 + 20 / 10, about 4.3.
                    const double value = score[p][s] - std::log(kBeta) - delta / kBeta;
                    if (value > score[t][s2])
                    {
                        score[t][s2] = value;
                        parent[t][s2] = int(s);
                    }
                }
                if (score[t][s2] != kNone)
                {
                    score[t][s2] += Emission(now[s2].distance, sigma);
                    reached = true;
                }
            }
        }
        // True for the first fix with candidates too, which therefore starts its chain in the same
        // way as one that nothing reaches.
        if (!reached)
        {
            restart[t] = true;
            for (size_t s2 = 0; s2 < now.size(); ++s2)
            {
                score[t][s2] = Emission(now[s2].distance, sigma);
                parent[t][s2] = -1;
            }
        }
        previous = t;
    }

    // Back from the end of every chain: the fix before a restart ends one.
    std::vector<Search::IReverseSearchResult::Handle> chosen(count);
    std::optional<int> state;
    for (size_t t = count; t-- > 0;)
    {
        if (candidates[t].empty())
            continue;
        if (!state)
        {
            const auto best = std::max_element(score[t].begin(), score[t].end());
            state = int(best - score[t].begin());
        }
        chosen[t] = candidates[t][size_t(*state)].node;
        const int up = parent[t][size_t(*state)];
        // Without a parent the state is cleared, and the next earlier fix with candidates picks
        // its own best score as the end of the chain before.
        state = restart[t] || up < 0 ? std::nullopt : std::optional<int>(up);
    }
    return chosen;
}
}  // namespace MorvaTest::Traces
