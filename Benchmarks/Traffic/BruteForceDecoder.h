#pragma once

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "Traffic/Source/OpenLR/Data/LocationReference.h"
#include "Traffic/Source/OpenLR/Decoder/DecoderProperties.h"
#include "Traffic/Source/OpenLR/Map/MapDatabase.h"

#include <memory>
#include <vector>

// The baseline of the OpenLR decoder: every line within the search radius of a point rated against it (the roads
// read through the map reader's facade in each decode, as the decoder reads them; no rating threshold, no class
// filter), the best-rated line of each point taken, and consecutive points joined by a plain shortest-path search
// over the lines (no estimate towards the target, no length budget, no class filter), each step of it waiting for
// the map's next lines. Same roads as the decoder where the reference is clear.
class BruteForceDecoder
{
public:
    BruteForceDecoder(MapReader::ISDKMapReader& reader, std::shared_ptr<const OpenLR::MapDatabase> database);

    // The roads of the reference's lines in travel order; empty when a point has no line or no route joins two.
    std::vector<std::shared_ptr<MapReader::IRoadExtended>> Decode(const OpenLR::CRawLocationReference& raw) const;

private:
    OpenLR::CAbstractOpenLRLine::Ptr BestLine(const OpenLR::CAbstractLocationReferencePoint& point) const;
    std::vector<OpenLR::CAbstractOpenLRLine::Ptr> ShortestRoute(const OpenLR::CAbstractOpenLRLine::Ptr& from,
                                                                const OpenLR::CAbstractOpenLRLine::Ptr& to) const;

    // The roads of the map tiles that meet the area.
    MapReader::RoadList RoadsIn(const Library::LONGRECT& area) const;

    OpenLR::COpenLRDecoderProperties m_properties;
    MapReader::ISDKMapReader& m_reader;
    std::shared_ptr<const OpenLR::MapDatabase> m_pDatabase;
};
