#pragma once

// The demo's search step, the same in both flavours: the framework started against the answering loopback services,
// the run's map's street (DemoMaps.h: "Avenue Princesse Grace" on Monaco) searched around the centre of the map (as the
// host's search command searches) and its first three results printed with the positions of their details, the
// address of the map's place beside a road printed as the host's reverse command names it, and the framework
// stopped. It runs on whichever copy of the map the engine has loaded. Each
// flavour gives the calls of its own interface (SearchApi).

#include "MorvaApiDemo/Common/DemoMaps.h"
#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/StartCases.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace MorvaApiDemo
{
// A result as a flavour's search shows it, in words both flavours share.
struct FoundResult
{
    // The names, most particular first: "Avenue Princesse Grace, Larvotto".
    std::string label;
    // "street", "address", "POI", "coordinate", ... (MapResultKind for the map's results).
    std::string kind;
};

// A map result's label of its nine names by slot (country, postal code, city, street, address, postal address, POI
// group, POI category, POI), those it has not left out.
std::string MapResultLabel(const std::array<std::string, 9>& namesBySlot);
// The words of a map result's kind by its number (street 3, POI 8), as the host writes them.
std::string MapResultKind(std::size_t type);

// The address of a point as a flavour's reverse search gives it.
struct FoundAddress
{
    std::string street;
    std::string houseNumber;
    std::string city;
    // From the point to the road, whole metres.
    unsigned long metres = 0;
};

// A flavour's calls; each answers once, on the main thread, with an empty failure when it went as it should.
struct SearchApi
{
    std::function<void(const std::string& text, Degrees around,
                       std::function<void(std::vector<FoundResult> results, std::string failure)>)>
        search;
    // The position of the detail of the last search's result (of the result itself when it is no map result);
    // nothing when it has none.
    std::function<void(std::size_t result, std::function<void(std::optional<Degrees> at, std::string failure)>)>
        position;
    // No address when no road is near.
    std::function<void(Degrees at, std::function<void(std::vector<FoundAddress> addresses, std::string failure)>)>
        reverse;
};

void RunSearchStep(const StepRun& step, const DemoServers& servers, const Framework& framework,
                   const SearchApi& search);
}  // namespace MorvaApiDemo
