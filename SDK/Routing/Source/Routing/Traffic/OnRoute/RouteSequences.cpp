#include "Routing/Source/Routing/Traffic/OnRoute/RouteSequences.h"

#include <algorithm>

namespace RouteCompute::Sequencer
{
namespace
{
// Moves the last position of every run whose last position passes the test to position.
template <class Test> bool Extend(Runs& runs, size_t position, Test adjacent)
{
    bool extended = false;
    for (auto& [first, last] : runs)
    {
        if (adjacent(last))
        {
            last = position;
            extended = true;
        }
    }
    return extended;
}
}  // namespace

Runs SplitToSequence(const std::vector<uint32_t>& ids, const RoadPositions& positions)
{
    Runs runs;  // first and last position, both included, until the end
    for (const uint32_t id : ids)
    {
        const auto found = positions.find(id);
        if (found == positions.end())
            continue;
        for (const size_t position : found->second)
        {
            // A run that reaches the element before takes it; only when none does, a run that reaches the
            // element after takes it (and is met against the order). So a second pass over the roads is not
            // broken up by the first.
            if (!Extend(runs, position, [position](size_t last) { return last + 1 == position; }) &&
                !Extend(runs, position, [position](size_t last) { return last == position + 1; }))
                runs.emplace_back(position, position);
        }
    }
    runs.erase(std::remove_if(runs.begin(), runs.end(), [](const auto& run) { return run.second < run.first; }),
               runs.end());
    for (auto& run : runs)
        ++run.second;
    return runs;
}
}  // namespace RouteCompute::Sequencer
