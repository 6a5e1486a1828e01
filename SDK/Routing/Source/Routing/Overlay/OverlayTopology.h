#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/CompactGraph/CompactGraph.h"
#include "MapReader/Source/MapReader/Overlay/OverlayCells.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CGraphElement;

namespace RouteCompute::Overlay
{
// The road graph the overlay runs over, whatever the metric: a node per road leaving a junction of the level-0 graph
// of each loaded map that has overlay cells (the compact graph's entries, the maps one after another), the junctions
// it leaves and ends at, and the cell of each junction on every level. A node lies in the cell of the junction it
// ends at (of the one it leaves, for a road that ends where the map's graph does); a node whose two junctions lie in
// two cells of a level crosses that level's border (Crosses). Levels above a map's own hold the whole map in one
// cell; cells are numbered across the maps, and a junction where an earlier map has one (their border) lies in that
// one's cells. A road that may go on to complete a prohibited manoeuvre over a via road, from the ways in that begin
// one, has a node of its own for each (a copy, numbered after every map's nodes), whose turn that completes the
// manoeuvre is gone (Next): a way over the nodes is then a drive the search takes. Read-only once made.
//
//   OverlayTopology topology({{iso, graph, cells}});
//   for (const uint32_t node : topology.Arrivals(*topology.JunctionOf(iso, offset))) ...
class OverlayTopology
{
public:
    static constexpr uint32_t kNone = 0xFFFFFFFF;

    struct Map
    {
        Library::CIso iso;
        std::shared_ptr<const MapReader::CompactGraph> graph;  // level 0
        std::shared_ptr<const MapReader::OverlayCells> cells;
    };

    // Throws std::runtime_error when a map's cells leave out a junction of its graph.
    explicit OverlayTopology(std::vector<Map> maps);

    size_t NodeCount() const { return m_nodeMap.size(); }
    // The node of the road's own that node is, or copies.
    uint32_t Original(uint32_t node) const { return node < m_nBaseNodes ? node : m_copyOf[node - m_nBaseNodes]; }
    // The node a drive on node takes by turning onto the road of next (a node of a road's own): next, or a copy of it
    // where the drive may go on to complete a prohibited manoeuvre over a via road; kNone where the turn completes one.
    uint32_t Next(uint32_t node, uint32_t next) const;
    // Whether a turn from node onto the road at roadOffset leaving its end junction completes such a manoeuvre.
    bool CompletesManoeuvre(uint32_t node, uint32_t roadOffset) const;
    // The node a drive takes onto node's road after the road at roadOffset of its map, into node's junction.
    uint32_t EnteredFrom(uint32_t roadOffset, uint32_t node) const;
    uint32_t RoadOffsetOf(uint32_t node) const;
    size_t JunctionCount() const { return m_arrivalsStart.size() - 1; }
    size_t Levels() const { return m_junctionCells.size(); }
    uint32_t CellCount(size_t level) const { return m_cellCounts[level - 1]; }
    // level 1 to Levels(): the cell the node lies in, and the cell of the junction it leaves.
    uint32_t Cell(uint32_t node, size_t level) const { return m_junctionCells[level - 1][m_cellJunction[node]]; }
    uint32_t CellFrom(uint32_t node, size_t level) const { return m_junctionCells[level - 1][m_startJunction[node]]; }
    bool Crosses(uint32_t node, size_t level) const { return Cell(node, level) != CellFrom(node, level); }
    // The junction the node's road ends at; kNone where the map's graph ends.
    uint32_t EndJunction(uint32_t node) const { return m_endJunction[node]; }
    uint32_t StartJunction(uint32_t node) const { return m_startJunction[node]; }
    // Whether a prohibited manoeuvre over a via road may end with the node's road, where it leaves its junction:
    // the turn onto it is banned after some ways in only.
    bool MayEndViaManoeuvre(uint32_t node) const;
    std::span<const uint32_t> Arrivals(uint32_t junction) const;
    // The junction and those of the other maps at its place (their border, where a drive passes from one map to the
    // next), which share its cells.
    std::vector<uint32_t> JunctionsAt(uint32_t junction) const;
    // The node's road as the junction it leaves reads it (a copy's, its road's).
    CGraphElement ElementOf(uint32_t node) const;
    // The node of a level-0 road as the search reads it, the road's own; none for a road of another map or level.
    std::optional<uint32_t> NodeOf(const CGraphElement& element) const;
    std::optional<uint32_t> JunctionOf(const Library::CIso& iso, uint32_t offset) const;
    // Whether the maps hold a road whose price or direction changes with the time of day.
    bool HasTimedRoads() const { return m_bTimedRoads; }
    const std::vector<Map>& Maps() const { return m_maps; }
    // Its memory, the maps' graphs and cells included.
    size_t ByteSize() const;

private:
    std::optional<size_t> MapIndex(const Library::CIso& iso) const;
    void AddViaRoadBanCopies();
    const MapReader::CompactGraph::Entry& EntryOf(uint32_t node) const;

    std::vector<Map> m_maps;
    std::vector<uint32_t> m_firstNode;      // by map, and one past the last
    std::vector<uint32_t> m_firstJunction;  // by map, and one past the last
    std::vector<uint32_t> m_nodeMap;        // by node
    std::vector<uint32_t> m_startJunction;  // by node
    std::vector<uint32_t> m_endJunction;    // by node
    std::vector<uint32_t> m_cellJunction;   // by node: the end junction, or the start one where it has none
    // The copies, after the maps' own nodes: the node each copies, and the turns onto copies and those gone.
    uint32_t m_nBaseNodes = 0;
    std::vector<uint32_t> m_copyOf;
    std::vector<bool> m_bTurnsOntoCopies;                // by node
    std::unordered_map<uint64_t, uint32_t> m_copyTurns;  // by (node, next): the copy
    std::unordered_set<uint64_t> m_completingTurns;      // (copy, road offset)
    std::vector<uint32_t> m_arrivalsStart;               // by junction, into m_arrivals
    std::vector<uint32_t> m_arrivals;
    std::vector<std::vector<uint32_t>> m_junctionCells;  // by level from 1, by junction
    std::vector<uint32_t> m_cellCounts;                  // by level from 1
    // The junctions of each place where maps meet, and the group of each of them.
    std::vector<std::vector<uint32_t>> m_borderGroups;
    std::unordered_map<uint32_t, uint32_t> m_borderGroupOf;
    bool m_bTimedRoads = false;
};
}  // namespace RouteCompute::Overlay
