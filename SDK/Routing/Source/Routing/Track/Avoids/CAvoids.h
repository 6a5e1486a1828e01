#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "Routing/Source/Routing/Track/Avoids/AvoidCreation.h"
#include "Routing/Source/Routing/Track/Avoids/RoadAvoid.h"

#include "Library/Source/Codes/CIso.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <list>
#include <map>
#include <unordered_map>
#include <utility>

namespace MapReader
{
class IMapManager;
}  // namespace MapReader

namespace MapReader
{
class IMapServices;
}  // namespace MapReader

namespace Root
{
class JSONObject;
}  // namespace Root

namespace Routing
{
// What one route part's search keeps away from or pays for: five road-kind switches, per-country flags, the
// roads the user chose to avoid, and the temporary road avoids rebuilt before each search.
//
//   Routing::CAvoids avoids;
//   avoids.m_bAvoidFerries = true;
//   avoids.SetCountryAvoid(Library::CIso("aut"), Routing::CAvoids::tolls);
//   float penalty; bool soft; CRoadAvoid matched;
//   if (avoids.IsAvoided(element, penalty, soft, matched)) ...
class CAvoids
{
public:
    // Bit flags; a country's value is their OR.
    enum ECountryAvoid : uint32_t
    {
        none = 0,
        tolls = 1,
        ferries = 2,
        highways = 4,
        specialarea = 8,
        country = 16,
        unpaved = 32,
    };

    // The text of each single flag; any other value (a combination included) gives the empty text.
    static Root::CString ToString(ECountryAvoid avoid);
    // Exact, case-sensitive; any other text gives none.
    static ECountryAvoid FromString(const Root::CString& text);

    CAvoids() = default;
    // Copies the switches, country flags and user road avoids; the temporary avoids of the target stay empty.
    CAvoids(const CAvoids& other);
    CAvoids& operator=(const CAvoids& other);

    void RemoveAll();
    // The user and temporary road avoids; the road-kind switches and country avoids stay.
    void RemoveRoadAvoids();
    // Only the temporary road avoids a search prepared; what the user asked for stays.
    void RemoveTmpRoadAvoids();

    // A region code counts as its country in the region table of the maps the avoids were told of (a code stands
    // for itself until then); those set before move under their countries then. A search tells its avoids of the
    // maps it reads, which outlive them.
    void UseRegionsOf(const MapReader::IMapManager& maps);
    void SetCountryAvoid(const Library::CIso& iso, ECountryAvoid avoid);
    void RemoveCountryAvoid(const Library::CIso& iso, ECountryAvoid avoid);
    // Whether any bit of avoid is set for the country of iso.
    bool IsCountryAvoid(const Library::CIso& iso, ECountryAvoid avoid) const;
    // Whether a road-kind switch or a country avoid is set: without one no road is dearer for its kind.
    bool AvoidsAnyKind() const
    {
        return m_bAvoidFerries || m_bAvoidTollRoads || m_bAvoidMotorways || m_bAvoidUnPavedRoads ||
               m_bAvoidSpecialArea || !m_mapCountryAvoids.empty();
    }

    // Stores a level-0, non-artificial element with a road offset under (map, road offset); a known key keeps its
    // first element.
    void AddRoadAvoid(const CGraphElement& element);
    void RemoveRoadAvoid(int roadOffset, const Library::CIso& iso);

    void AddTmpRoadAvoid(const CRoadAvoid& avoid);
    // Before a search: the temporary road avoids become the traffic avoids (a failed future throws
    // std::logic_error "Could not retrieve traffic avoids!"), then the user's avoided roads on every graph level,
    // penalty 200, with their junctions read through adjacency (a failed read throws "Could not create avoid!").
    // See AvoidCreation.h.
    void PrepareAvoidsTmpData(Library::CFuture<std::list<CRoadAvoid>> trafficAvoids, const AdjacencyReader& adjacency);
    // A temporary avoid exists for exactly this element; user road avoids are not consulted.
    bool ExistAvoidedRoadFromJunction(const CGraphElement& element) const;
    // Whether any temporary avoid exists: without one, no junction has a road ExistAvoidedRoadFromJunction names.
    bool HasTmpRoadAvoids() const { return !m_tmpRoadAvoids.IsEmpty(); }

    // The search's element test. A temporary avoid gives its penalty, soft below 200, and a copy of itself; a user
    // road avoid of the element's map and road offset gives penalty 200 and leaves avoid as it was. An invalid
    // element is never avoided and leaves all three outputs alone.
    bool IsAvoided(const CGraphElement& element, float& penalty, bool& soft, CRoadAvoid& avoid) const;

    // The JSON form; the user road avoids travel in the graph element form of the maps loaded in maps, which is
    // why the maps are handed in.
    void SerializeToJson(Root::JSONObject& json, MapReader::IMapServices& maps) const;

    const std::unordered_map<Library::CIso, uint32_t>& GetCountryAvoids() const { return m_mapCountryAvoids; }
    bool HasUserRoadAvoids() const { return !m_mapUserRoadAvoids.empty(); }

    bool m_bAvoidFerries = false;
    bool m_bAvoidTollRoads = false;
    bool m_bAvoidMotorways = false;
    bool m_bAvoidUnPavedRoads = false;
    bool m_bAvoidSpecialArea = false;

private:
    struct UserAvoidOrder
    {
        bool operator()(const std::pair<Library::CIso, uint32_t>& a, const std::pair<Library::CIso, uint32_t>& b) const
        {
            return a.first.GetPacked() != b.first.GetPacked() ? a.first.GetPacked() < b.first.GetPacked()
                                                              : a.second < b.second;
        }
    };

    Library::CIso CountryOf(const Library::CIso& iso) const;

    const MapReader::IMapManager* m_pRegions = nullptr;
    CRoadAvoids m_tmpRoadAvoids;
    std::map<std::pair<Library::CIso, uint32_t>, CGraphElement, UserAvoidOrder> m_mapUserRoadAvoids;
    std::unordered_map<Library::CIso, uint32_t> m_mapCountryAvoids;
};
}  // namespace Routing
