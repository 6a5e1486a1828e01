/*
 * Asks the engine for the compact graph of the first country map, blocks the caller for up to 20
 * seconds until the future is ready, and prints one line with the description, the timeout or the
 * error text.
 */
#include "MorvaHost/RoutingGraphSize.h"

#include "MorvaHost/MapLoad.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/ErrorText.h"
#include "MapReader/Source/MapReader/CompactGraph/CompactGraphs.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>

namespace MorvaHost
{
void PrintRoutingGraphSize(Context::CEngineContext& engine)
{
    const std::optional<Library::CIso> map = FirstCountryMap(engine.Maps());
    if (!map)
        return;
    Library::CFuture<MapReader::CompactGraphs::MapGraphsPtr> built = engine.CompactGraphs().Get(*map);
    if (built.WaitFor(std::chrono::seconds(20)) != Library::EFutureStatus::Ready)
    {
        std::printf("routing graph: %s: not built within 20 s\n", map->GetText());
        return;
    }
    try
    {
        // A null graph prints nothing. An exception out of GetValue is caught below and printed,
        // so it does not reach the caller.
        if (const MapReader::CompactGraphs::MapGraphsPtr graphs = built.GetValue())
            std::printf("routing graph: %s\n", MapReader::DescribeCompactGraphs(*map, *graphs).c_str());
    }
    catch (...)
    {
        std::printf("routing graph: %s: %s\n", map->GetText(), Library::ErrorText(std::current_exception()).c_str());
    }
}
}  // namespace MorvaHost
