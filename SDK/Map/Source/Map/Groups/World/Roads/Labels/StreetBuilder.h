#pragma once

#include "Map/Source/Map/Groups/World/Roads/Labels/StreetPolyline.h"

#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Map
{
class CStreetNameData;

// A geometry that shares an end point with another: its position in the record, and whether joining it through
// this entry has not failed yet.
struct SpatialKey
{
    uint64_t index = 0;
    bool valid = true;
};

// By geometry position, ascending: the geometries that touch it. A geometry that touches none has no entry.
using StreetNeighbours = std::map<uint64_t, std::vector<SpatialKey>>;

// Joins the pieces of one street record into as few lines as their shared end points allow: chains are walked from
// their ends, rings and junctions from their lowest piece, and a piece that cannot be joined becomes a line of its
// own. Lines of 30 metres or less are dropped, the rest thinned and given one name instance in their middle.
// Made fresh for each record.
//
//   Map::StreetBuilder builder;
//   const auto lines = builder.BuildPolylines(record, neighbours);
class StreetBuilder
{
public:
    using Lines = std::vector<std::shared_ptr<const StreetPolyline>>;

    Lines BuildPolylines(const CStreetNameData& record, StreetNeighbours& neighbours);
    // Walks from start through the first unused, still valid neighbour of each piece reached, into the current
    // line; a neighbour that does not join is marked invalid.
    void ConstructSinglePolyline(const CStreetNameData& record, StreetNeighbours& neighbours, uint64_t start);
    // Joins the piece at either end of the current line, turned as needed; dropCommonPoint leaves out the point the
    // two share. False, nothing changed, when they share no end.
    bool MergeGeometry(const CStreetNameData& record, uint64_t index, bool dropCommonPoint);

private:
    void Emit(Lines& lines) const;

    std::vector<Library::LONGPOSITION> m_current;
    std::vector<bool> m_used;
    uint64_t m_usedCount = 0;
};
}  // namespace Map
