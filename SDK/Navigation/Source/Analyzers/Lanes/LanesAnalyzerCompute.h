#pragma once

#include "Navigation/Source/Analyzers/Results/CLanesAnalyzedPart.h"
#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"

#include "MapReader/Source/MapReader/MapObjects/ConectedArray.h"
#include "MapReader/Source/MapReader/MapObjects/LanesDirections.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace MapReader
{
class IGraphElement;
class IMapManager;
class ISDKMapReader;
}  // namespace MapReader

namespace Position
{
class ITrajectory;
}  // namespace Position

// The lane computation of lane guidance: it reads the junctions along the trajectory ahead into parts, kept from
// run to run, and turns the parts up to and through the next junction whose lanes the map connects into the route
// roads of a Navigation::CLanesInfo, with the lanes that follow the route highlighted.
//
//   Navigation::LanesAnalyzerCompute compute(&facade, &maps);
//   std::vector<Navigation::CRouteRoadData> roads;
//   compute.Compute(trajectory, roads);   // on a worker; one call at a time
//
// Lane numbers are 1-based, lane 1 the rightmost lane in the direction of travel; lists of lanes are indexed from 0.
namespace Navigation
{
// True when the lane's vehicle-type mask has bit 7 or any bit of 0x34F; a lane without an entry counts as a car lane.
bool _IsCarLane(const CLanesDirections& directions, size_t laneNumber);

class LanesAnalyzerCompute
{
public:
    using LanesVector = std::vector<std::shared_ptr<CLanesAnalyzedPart>>;

    // A connection array as the road that owns it holds it: the phases complete arrays after the maps were filled,
    // and appending to a road's arrays would move them under a plain pointer.
    class ArrayRef
    {
    public:
        ArrayRef(CLanesConectivity& owner, uint32_t index) : m_owner(&owner), m_index(index) {}
        CConectedArray& operator*() const { return m_owner->GetConnectivity(m_index); }
        CConectedArray* operator->() const { return &**this; }

    private:
        CLanesConectivity* m_owner;
        uint32_t m_index;
    };
    using ConnectedArrays = std::unordered_map<CComplexObjectId, ArrayRef>;
    using ComplexJunctions = std::unordered_map<CComplexObjectId, bool>;
    using LaneDirections = std::unordered_map<CComplexObjectId, CLanesDirections>;
    using LaneMap = std::map<int32_t, bool>;       // lane number to: it runs in the route's direction
    using LaneFlags = std::unordered_map<int, bool>;  // split and merge maps: 0-based lane index to flag

    // The reader and the maps serve the reading phase and the driving side; a null reader reads nothing (the parts
    // are handed in), null maps keep every country to the right.
    LanesAnalyzerCompute(MapReader::ISDKMapReader* reader, const MapReader::IMapManager* maps);

    void Reset();
    bool EndReached() const { return m_bEndReached; }

    // One run: reads what is new ahead of the vehicle and fills roads with the lane guidance of the junctions ahead.
    void Compute(std::shared_ptr<Position::ITrajectory>& trajectory, std::vector<CRouteRoadData>& roads);
    // The phases after the read, on the first parts: as Compute runs them, and what the roads become.
    void ComputeFromParts(LanesVector parts, std::vector<CRouteRoadData>& roads);
    // The phases up to the alignment: the route roads with their lanes and lane connectivity, nothing highlighted.
    // False when a part lacks its from-road or to-road (roads then stay as passed in).
    bool PrepareRoads(LanesVector& parts, std::vector<CRouteRoadData>& roads);

    // Reading (lane data collection). -1 keep the previous result, 0 nothing to show, N > 0 build from N parts.
    int32_t _ReadData(std::shared_ptr<Position::ITrajectory>& trajectory, LanesVector& parts);
    static void _GetNumOfRoadsOnSide(const MapReader::CObjectId& fromId, const MapReader::CObjectId& toId,
                                     const std::vector<std::shared_ptr<MapReader::IGraphElement>>& elements,
                                     int& larger, int& smaller);
    void _SetupComplexJunctions(LanesVector& parts);
    bool _CreateRoads(LanesVector& parts, std::vector<CRouteRoadData>& roads, ConnectedArrays& connectedArrays,
                      ComplexJunctions& complexJunctions);
    void _AddRouteRoad(const CLanesAnalyzedPart& part, const LaneMap& lanes, std::vector<CRouteRoadData>& roads,
                       const ComplexJunctions& complexJunctions) const;
    void _AddLeavingRoad(const CLanesAnalyzedPart& part, std::vector<CRoadData>& leaving, const CRoadLanesInfo& road,
                         const LaneMap& lanes) const;
    static void _SetConnectivityBetweenLanes(CRouteRoadData& road, const CRouteRoadData& next,
                                             const CConectedArray* connections, LaneFlags& split, LaneFlags& merge);
    static void _AddConnectivityBasedOnLaneDividers(const CRoadLanesInfo& fromRoad, CRouteRoadData& road);

    // Preparing the parts.
    static bool _FillFromToIndexes(LanesVector& parts);
    static void _FillRoadDirections(LanesVector& parts);
    static void _FillHelperMaps(LanesVector& parts, ConnectedArrays& connectedArrays,
                                ComplexJunctions& complexJunctions, LaneDirections& laneDirections);

    // Lane data completion and dividers.
    static void _SwitchOppositeRoads(LanesVector& parts);
    void _SetRouteDirection(LanesVector& parts);
    void _FillMissingData(LanesVector& parts, ConnectedArrays& connectedArrays);
    bool _CheckLinesBackwards(CRoadLanesInfo& road, const CRoadLanesInfo& reference) const;
    static void _FillDividersOnRoute(LanesVector& parts, ConnectedArrays& connectedArrays);
    static void _FillDividersOffRoute(LanesVector& parts);

    // Lane alignment and forming lanes.
    static void _AlignLanesOnRoute(std::vector<CRouteRoadData>& roads, ConnectedArrays& connectedArrays,
                                   LaneDirections& laneDirections);
    static void _AlignLanesOffRoute(std::vector<CRouteRoadData>& roads, ConnectedArrays& connectedArrays,
                                    LaneDirections& laneDirections);
    static void _AlignLanesOnRoad(const CRouteRoadData& a, CRoadData& b, const CConectedArray* connection,
                                  const CLanesDirections& da, const CLanesDirections& db);
    static void _SetFormingFlag(CRouteRoadData& a, CRouteRoadData& b, LaneFlags& splits, LaneFlags& merges,
                                CLanesAnalyzedPart::EJunctionType type);

    // The route highlight.
    bool _FillHighlight(std::vector<CRouteRoadData>& roads, bool relaxed) const;
    static bool _AreLinesConnected(const CRouteRoadData& a, const CRouteRoadData& b, size_t i, size_t j,
                                   bool relaxed);
    static void _CorrectFirstPartLineHighlight(std::vector<CRouteRoadData>& roads);
    static bool _ExistHighlightedPath(const std::vector<CRouteRoadData>& roads);
    static void _RemoveOneLaneRoadsFromStart(std::vector<CRouteRoadData>& roads);
    static void _ClearWhenAllHighlighted(std::vector<CRouteRoadData>& roads, bool relaxed);
    static void _ClearWhenNoneHighlighted(std::vector<CRouteRoadData>& roads);

    uint8_t RouteDirection() const { return m_routeDirection; }
    uint16_t RouteVehicleType() const { return m_routeVehicleType; }
    const LanesVector& Parts() const { return m_parts; }

private:
    // The driving side of the road's country: 1 keeps left, any other value (no map loaded: 0) right.
    uint32_t DrivingSide(const MapReader::IRoadSimple& road) const;
    bool RightSideDriving(const MapReader::IRoadSimple& road) const { return DrivingSide(road) != 1; }
    std::shared_ptr<CRoadLanesInfo> ReadRoadLanes(const MapReader::CObjectId& id) const;
    // Whether the map gives the road arrows on its lanes.
    bool HasMappedArrows(const MapReader::CObjectId& id) const;

    MapReader::ISDKMapReader* m_reader;
    const MapReader::IMapManager* m_maps;

    MapReader::CObjectId m_lastReadRoadId;
    double m_dJunctionEnd = -1.0;   // metres along the trajectory
    double m_dLastDistance = -1.0;
    double m_dReadDistance = -1.0;
    uint8_t m_routeDirection = 0;
    uint16_t m_routeVehicleType = 0xFFFF;
    std::vector<CRouteRoadData> m_lastRoads;
    bool m_bEndReached = false;
    // The trajectory distance of the previous Compute of this object.
    double m_dLastTestDistance = 0.0;
    LanesVector m_parts;
};
}  // namespace Navigation
