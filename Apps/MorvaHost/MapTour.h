#pragma once

// What the host prints about the maps of the engine's maps storage folder ("maps" below the data folder): each map
// loaded with its header, then, around the first map's main place (its most important city centre, else the
// centre of its roads), the roads and their names, the places and named POIs, and the part of the routing graph a
// car reaches from there. A query that fails (a map file the engine cannot read) is printed as "query failed:",
// with the query and the error's type and text, and the tour goes on; at its end the failed queries are counted.
namespace MorvaHost
{
// Loads every map of the storage folder through the engine's map manager; false when none loads or a query failed.
bool TourMaps();
}  // namespace MorvaHost
