/*
 * Turns a road's index in the network into the id, the road object and the wording that the checks
 * share. The index must be valid for both the network's roads and the build's offsets.
 */
#include "MapBuilder/Verify/Verification.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

namespace MapBuilder
{
MapReader::CObjectId Verification::RoadId(uint32_t road) const
{
    // The id is made from the offset the build gave the road, at level of detail 0.
    return MapReader::CRoadIdImpl::Create(iso, map.roadOffsets[road], MapReader::Lod(0));
}

std::shared_ptr<MapReader::IRoadExtended> Verification::ReadRoad(uint32_t road)
{
    // Take throws when no answer comes in time; that error passes through to the Run around the
    // check.
    std::shared_ptr<MapReader::IRoadExtended> read = Take(reader.GetExtendedRoad(RoadId(road)));
    if (!read)
        Fail(Describe(road) + " is not found by its id");
    return read;
}

std::string Verification::Describe(uint32_t road) const
{
    return "road " + std::to_string(road) + " (way " + std::to_string(network.roads[road].way) + ")";
}

std::string LevelLabel(int lod, MapWriter::EMapFileKind kind)
{
    return " at level of detail " + std::to_string(lod) + " (" + MapWriter::ExtensionOf(kind) + ")";
}
}  // namespace MapBuilder
