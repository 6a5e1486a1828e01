#pragma once

#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "Traffic/Source/OpenLR/Data/LocationReference.h"
#include "Traffic/Source/OpenLR/Decoder/DecoderProperties.h"
#include "Traffic/Source/OpenLR/Map/MapDatabase.h"

#include <memory>
#include <vector>

// The baseline of the OpenLR decoder: every line of every road of the map rated against every point (no spatial
// query, no rating threshold, no class filter), the best-rated line of each point taken, and consecutive points
// joined by a plain shortest-path search over the lines (no estimate towards the target, no length budget, no class
// filter), each step of it waiting for the map's adjacency. Same roads as the decoder where the reference is clear.
class BruteForceDecoder
{
public:
    BruteForceDecoder(MapReader::RoadList roads, std::shared_ptr<const OpenLR::MapDatabase> database);

    // The roads of the reference's lines in travel order; empty when a point has no line or no route joins two.
    std::vector<std::shared_ptr<MapReader::IRoadExtended>> Decode(const OpenLR::CRawLocationReference& raw) const;

private:
    OpenLR::CAbstractOpenLRLine::Ptr BestLine(const OpenLR::CAbstractLocationReferencePoint& point) const;
    std::vector<OpenLR::CAbstractOpenLRLine::Ptr> ShortestRoute(const OpenLR::CAbstractOpenLRLine::Ptr& from,
                                                                const OpenLR::CAbstractOpenLRLine::Ptr& to) const;

    OpenLR::COpenLRDecoderProperties m_properties;
    MapReader::RoadList m_roads;
    std::shared_ptr<const OpenLR::MapDatabase> m_pDatabase;
};
