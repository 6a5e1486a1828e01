/*
 * Runs the search step as a chain of asynchronous calls: the start, a street search around the
 * loaded map's centre, the positions of the first results one by one, then the address of one
 * point. The callbacks share one run through a shared pointer, so its state lives until the last
 * of them is done. Each link either goes on to the next or ends the run with a failure, and both
 * ways stop the framework before the step finishes. The two functions that word a map result hold
 * no state and work apart from the chain.
 */
#include "MorvaApiDemo/Common/SearchCases.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>

namespace MorvaApiDemo
{
namespace
{
constexpr std::size_t kShownResults = 3;

// Indexed by the result type's number, so the order matters: 3 gives "street" and 8 "POI".
constexpr const char* kKinds[] = {"country",        "postal code", "city",         "street", "address",
                                  "postal address", "POI group",   "POI category", "POI"};

struct SearchRun
{
    // Copies, since the callbacks may run after RunSearchStep has returned.
    StepRun step;
    Framework framework;
    SearchApi search;
    std::vector<FoundResult> results;
    // Index of the result to show next, which is also the number of those already asked for.
    std::size_t next = 0;
};
using Run = std::shared_ptr<SearchRun>;

std::string Written(Degrees at)
{
    // Five decimals show a hundred-thousandth of a degree, the unit of the map's own positions.
    char text[64];
    std::snprintf(text, sizeof text, "%.5f, %.5f", at.latitude, at.longitude);
    return text;
}

// The centre of the rectangle of the run's loaded map, where the host's search command searches around; read from
// the engine, as no public call tells a map's extent.
std::optional<Degrees> MapCentre()
{
    Context::CEngineContext* const engine = Context::CEngineContext::Current();
    if (!engine)
        return std::nullopt;
    std::optional<Degrees> centre;
    // The work fills a local by reference, so the return below relies on OnEngine coming back only
    // once the work has run.
    engine->OnEngine(
        [&]
        {
            if (const std::shared_ptr<const MapReader::IMap> map =
                    engine->Maps().GetMap(Library::CIso(TheMap().packageId)))
            {
                // Positions are whole hundred-thousandths of a degree, latitude in lY and
                // longitude in lX: an lY of 4373286 becomes 43.73286.
                const Library::LONGPOSITION middle = map->GetMapRectangle().GetCenter();
                centre = Degrees{middle.lY / 1e5, middle.lX / 1e5};
            }
        });
    return centre;
}

void End(const Run& run, const std::string& failure)
{
    StopAndFinish(run->step, run->framework, failure);
}

void Address(const Run& run)
{
    const Degrees addressed = TheMap().addressed;
    run->search.reverse(addressed,
                        [run, addressed](std::vector<FoundAddress> addresses, std::string failure)
                        {
                            // The flavour's call reports a point without a near road as an empty
                            // list and no failure; for this step that is a failure, and front()
                            // below needs an entry.
                            if (failure.empty() && addresses.empty())
                                failure = "no address at " + Written(addressed);
                            if (!failure.empty())
                                return End(run, failure);
                            const FoundAddress& address = addresses.front();
                            std::string street = address.street;
                            // The separators are added only between parts that exist: a house
                            // number without a street gets no leading space, and a missing street
                            // or city no comma.
                            if (!address.houseNumber.empty())
                                street += (street.empty() ? "" : " ") + address.houseNumber;
                            run->step.Print("address of " + Written(addressed) + ": " + street +
                                            (street.empty() || address.city.empty() ? "" : ", ") + address.city + ", " +
                                            std::to_string(address.metres) + " m from the road");
                            End(run, {});
                        });
}

// Each shown result with the position of its detail, one after another.
void ShowNext(const Run& run)
{
    // With fewer than three results the limit is their number: after two results next is 2 and the
    // address follows.
    if (run->next == std::min(kShownResults, run->results.size()))
        return Address(run);
    // Advanced before the call, so the callback's ShowNext takes the following result, while shown
    // keeps this one's index for its label.
    const std::size_t shown = run->next++;
    run->search.position(shown,
                         [run, shown](std::optional<Degrees> at, std::string failure)
                         {
                             if (!failure.empty())
                                 return End(run, failure);
                             // A result without a position is printed as such and does not end the
                             // run.
                             const FoundResult& result = run->results[shown];
                             run->step.Print(std::to_string(shown + 1) + ". " + result.label + " [" + result.kind +
                                             "] " + (at ? "at " + Written(*at) : "with no position"));
                             ShowNext(run);
                         });
}

void Search(const Run& run)
{
    // Read here and not in RunSearchStep because it needs the running engine with its maps loaded.
    const std::optional<Degrees> centre = MapCentre();
    if (!centre)
        return End(run, std::string(TheMap().title) + "'s map is not loaded");
    const std::string street = TheMap().searched;
    run->search.search(street, *centre,
                       [run, street, around = *centre](std::vector<FoundResult> results, std::string failure)
                       {
                           if (failure.empty() && results.empty())
                               failure = "nothing was found for \"" + street + "\"";
                           if (!failure.empty())
                               return End(run, failure);
                           // Printed before the results are moved into the run, as the move takes
                           // them out of this vector.
                           run->step.Print("\"" + street + "\" around " + Written(around) + ", the centre of " +
                                           TheMap().title + "'s map: " + std::to_string(results.size()) + " results");
                           run->results = std::move(results);
                           ShowNext(run);
                       });
}
}  // namespace

std::string MapResultLabel(const std::array<std::string, 9>& namesBySlot)
{
    // The slots go from the country to the POI, so walking them backwards puts the most particular
    // name first: "Larvotto" in slot 2 and "Avenue Princesse Grace" in slot 3 give "Avenue
    // Princesse Grace, Larvotto".
    std::string label;
    for (auto name = namesBySlot.rbegin(); name != namesBySlot.rend(); ++name)
        if (!name->empty())
            label += (label.empty() ? "" : ", ") + *name;
    return label;
}

std::string MapResultKind(std::size_t type)
{
    // A number past the table keeps its value in the words: 9 gives "map data 9".
    return type < std::size(kKinds) ? kKinds[type] : "map data " + std::to_string(type);
}

void RunSearchStep(const StepRun& step, const DemoServers& servers, const Framework& framework, const SearchApi& search)
{
    const Run run = std::make_shared<SearchRun>(SearchRun{step, framework, search, {}, 0});
    StartWithTheServerAnswering(step, servers, framework, [run] { Search(run); });
}
}  // namespace MorvaApiDemo
