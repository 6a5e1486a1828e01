#pragma once

// What the host prints about the maps of the engine's maps storage folder ("maps" below the data folder): each map
// loaded with its header, the roads and their names in a box around the centre of the first map, the places and
// named POIs near it, and the part of the routing graph a car reaches from there.
namespace MorvaHost
{
// Loads every map of the storage folder through the engine's map manager; false when none loads.
bool TourMaps();
}  // namespace MorvaHost
