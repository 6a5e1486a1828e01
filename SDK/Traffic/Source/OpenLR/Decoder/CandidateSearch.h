#pragma once

#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "Traffic/Source/OpenLR/Decoder/CandidateLines.h"
#include "Traffic/Source/OpenLR/Decoder/DecoderProperties.h"

#include <memory>
#include <vector>

namespace OpenLR
{
class MapDatabase;

// The candidate lines of every point of a reference among the roads read around it: the lines of open roads within
// the candidate distance whose class the point allows, rated, those rated at least the minimum kept best first.
class CandidateSearch
{
public:
    CandidateSearch(const COpenLRDecoderProperties& properties, std::shared_ptr<const MapDatabase> database)
        : m_properties(properties), m_pDatabase(std::move(database))
    {
    }

    // A reference made from plain coordinates has no road class of its own: the class is not tested.
    void FindCandidates(const CRawLocationReference& raw, bool fromGeoCoordinates,
                        const std::vector<const MapReader::RoadList*>& roads, CCandidateLinesResultSet& out) const;
    CandidateList FindCandidates(const CAbstractLocationReferencePoint& point, bool fromGeoCoordinates,
                                 const std::vector<const MapReader::RoadList*>& roads) const;
    // Where a point's candidates may lie: the candidate distance around it, in metres.
    static Library::LONGRECT SearchArea(const COpenLRDecoderProperties& properties,
                                        const CAbstractLocationReferencePoint& point);

private:
    const COpenLRDecoderProperties& m_properties;
    std::shared_ptr<const MapDatabase> m_pDatabase;
};
}  // namespace OpenLR
