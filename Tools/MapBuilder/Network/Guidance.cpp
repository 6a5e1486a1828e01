/*
 * Sets the urban and junction-internal attributes on the roads in place, then passes one
 * RoadGuidance through the later steps and returns it.
 */
#include "MapBuilder/Network/Guidance.h"

#include "MapBuilder/Network/Brunnels.h"
#include "MapBuilder/Network/JunctionInternal.h"
#include "MapBuilder/Network/Signposts.h"
#include "MapBuilder/Network/SpeedCameras.h"
#include "MapBuilder/Network/UrbanRoads.h"

namespace MapBuilder
{
RoadGuidance AddGuidance(RoadNetwork& network, const GuidanceExtract& extract, ELaneCounts counts)
{
    MarkUrbanRoads(network, extract.urbanAreas);
    MarkJunctionInternalRoads(network);
    RoadGuidance guidance;
    AddBrunnels(network, extract.levelCrossings, guidance);
    AddSpeedCameras(extract, guidance);
    AddSignposts(network, extract, guidance);
    // Sets the lanes attribute on roads too, so the network is complete only after this step.
    AddLanes(network, extract, guidance, counts);
    return guidance;
}
}  // namespace MapBuilder
