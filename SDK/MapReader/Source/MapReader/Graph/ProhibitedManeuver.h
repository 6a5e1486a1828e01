#pragma once

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MapReader
{
class CMMFMap;

// The prohibited manoeuvres through a junction that end with (normal reading) or begin with (inverse reading) one
// road: each sequence without that road, followed by an empty road id.
struct ProhibitedManeuver
{
    using Ptr = std::shared_ptr<ProhibitedManeuver>;

    std::vector<CObjectId> roadIds;
    int32_t maxSequenceLength = 0;  // the most roads of a matching sequence without the given road
};

// Reads the block of prohibited manoeuvres at offset of the map's level-0 graph file and keeps the sequences that
// end with road (begin with it when inverse). The block is read in parts of 512 bytes, so every record is read,
// however many the block holds. Continuations run where the reads complete.
//
// - an empty result for an offset below 1, and for a block of no records (logged);
// - null for a map that is null or has no usable, enabled graph;
// - a failed future with Library::CFile::read_error when a read fails, or the block starts at or runs past the
//   end of the file.
Library::CFuture<ProhibitedManeuver::Ptr> ReadProhibitedManeuvers(std::shared_ptr<const CMMFMap> map, int offset,
                                                                  const CObjectId& road, bool inverse);
}  // namespace MapReader
