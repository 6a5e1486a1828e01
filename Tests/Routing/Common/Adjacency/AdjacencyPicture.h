/*
 * Turns junction letters of a drawn map into the adjacency loader's inputs, and the loader's
 * followers back into letters. Load comes first, since the lookups by letter need the map and
 * m_maps. A test then reads a road with Element, wraps it by Entry and Context, runs a Loader on
 * it and checks the followers through Describe or Find. The settings and entries are members of
 * the fixture, so a context that points to them must not outlive it.
 */
#pragma once

#include "Routing/Source/Routing/Common/Adjacency/LoadAdjacentElements.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Support/CarSettings.h"
#include "Routing/Support/PictureRouting.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace RoutingTest
{
// A picture map with the adjacency loader's world around it: the map access, graph elements and front entries
// named by their junctions' letters, and the loader's followers described as "level:letters".
class AdjacencyPicture : public PictureRouting
{
protected:
    void Load(const MorvaTest::BuiltMaps::MapPicture& picture)
    {
        LoadPicture(picture);
        m_maps.emplace(RoutingMaps());
    }

    uint32_t Offset(char junction, uint8_t level) const { return m_map->junctionOffsets.at(junction)[level]; }

    // The element from one junction to the next on a graph level, as the junction's read gives it.
    CGraphElement Element(char from, char to, uint8_t level = 0)
    {
        MapReader::CAdjacentBufferStart start;
        // Bundle names its endpoints under the same country code. The loader's tests take "aut"
        // for a map that is not loaded.
        start.m_iso = Library::CIso("deu");
        start.m_nOffset = static_cast<int32_t>(Offset(from, level));
        start.m_nGraphLevel = level;
        const auto junction = m_maps->GetAdjacentElements(start);
        CGraphElement element;
        bool leaving = false;
        bool arriving = false;
        // A junction that cannot be read skips the loop and ends in the failure below. Of two
        // roads between the same junctions the first one read is returned.
        for (unsigned char i = 0; junction && junction->GetGraphElement(i, leaving, arriving, true, element); ++i)
        {
            if (element.GetToPointOffset() == Offset(to, level))
                return element;
        }
        // This marks the test as failed but does not stop it, so the caller goes on with a default
        // element.
        ADD_FAILURE() << "no element " << from << to << " on level " << int{level};
        return {};
    }

    // The eta comes last here but goes to the factory before avoidedArea; both are numbers, so a
    // swap would still compile. An eta of 60 with a departure time of 1000 gives the follower a
    // start time of 1060.
    RouteCompute::PriorityFrontEntry*
    Entry(const CGraphElement& element, uint16_t nodeFlags = 0, uint8_t lowerGraphLevel = 0, double avoidedArea = 0.0,
          RouteCompute::PriorityFrontEntry::RC4EntryRecord rc4 = RouteCompute::PriorityFrontEntry::kNoRC4Stretch,
          uint32_t eta = 0)
    {
        return RouteCompute::PriorityFrontFactory::CreateRegularPriorityFrontEntry(
            m_entries, 0.0, 0.0, element, nullptr, nodeFlags, lowerGraphLevel, eta, avoidedArea, rc4, {}, nullptr,
            nullptr);
    }

    // The search's endpoints: from one junction to another, both on level 0.
    RouteCompute::LogicBundle Bundle(char from, char to) const
    {
        RouteCompute::LogicBundle bundle;
        const auto at = [this](char letter)
        {
            const Library::LONGPOSITION position = Junction(letter);
            return Library::LONGPOSITION_XYZ(position.lX, position.lY, 0);
        };
        bundle.m_targetPosition = at(to);
        bundle.m_fromInfo.m_primaryPosition = at(from);
        bundle.m_fromInfo.m_primaryPoint = {Offset(from, 0), 0, Library::CIso("deu")};
        bundle.m_toInfo.m_primaryPosition = at(to);
        bundle.m_toInfo.m_primaryPoint = {Offset(to, 0), 0, Library::CIso("deu")};
        return bundle;
    }

    // The search always runs from A to C, so a picture needs both junctions. The one-way flag is
    // read at this call; a test changes m_settings before it.
    RouteCompute::LoadAdjacentElements Loader(Routing::CAvoids* avoids = nullptr, uint32_t* counter = nullptr)
    {
        return RouteCompute::LoadAdjacentElements(counter, *m_maps, Bundle('A', 'C'), avoids, m_settings,
                                                  m_settings.m_bIgnoreOneWays);
    }

    // The distance is whatever the test claims, not measured on the picture: a road a few hundred
    // metres from C can pose as 90000 m away and make the loader climb.
    RouteCompute::AdjacentElementFilteringContext Context(RouteCompute::PriorityFrontEntry* entry,
                                                          double distanceToTarget = 0.0)
    {
        RouteCompute::AdjacentElementFilteringContext context;
        context.m_pEntry = entry;
        context.m_pSettings = &m_settings;
        context.m_dDistanceToTarget = distanceToTarget;
        return context;
    }

    // A junction has an offset of its own on each graph level, so the lookup goes by the element's
    // level. An offset of no junction reads '?'.
    std::string Letters(const CGraphElement& element) const
    {
        const auto from = m_map->JunctionAt(element.GetGraphLevel(), element.m_nFromPointOffset);
        const auto to = m_map->JunctionAt(element.GetGraphLevel(), element.GetToPointOffset());
        return std::string(1, from.value_or('?')) + to.value_or('?');
    }

    // "level:letters" of each follower, sorted.
    std::string Describe(const std::vector<RouteCompute::ElementCostContext>& followers) const
    {
        std::vector<std::string> names;
        for (const RouteCompute::ElementCostContext& follower : followers)
            names.push_back(std::to_string(follower.m_element.GetGraphLevel()) + ":" + Letters(follower.m_element));
        // The order in which the loader found the roads must not matter to the expected text.
        // Duplicates stay, so a road given twice fails the comparison.
        std::sort(names.begin(), names.end());
        std::string text;
        for (const std::string& name : names)
            text += (text.empty() ? "" : " ") + name;
        return text;
    }

    // The letters carry no level, so the first match wins where twins lie on several levels. The
    // pointer leads into the given vector, which must outlive it unchanged; null means no such
    // follower.
    const RouteCompute::ElementCostContext* Find(const std::vector<RouteCompute::ElementCostContext>& followers,
                                                 const std::string& letters) const
    {
        for (const RouteCompute::ElementCostContext& follower : followers)
        {
            if (Letters(follower.m_element) == letters)
                return &follower;
        }
        return nullptr;
    }

    std::optional<RouteCompute::MapReaderServiceProvider> m_maps;  // reads the maps, so made once they are up
    RouteCompute::PriorityFrontEntries m_entries;
    Routing::CRouteComputeSettings m_settings{CarSettings()};
};
}  // namespace RoutingTest
