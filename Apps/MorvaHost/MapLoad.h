#pragma once

#include <string>

namespace MapReader
{
class IMapManager;
}  // namespace MapReader

namespace MorvaHost
{
// Loads every map of the maps storage folder and prints what the load says of each map it did not load and of each
// file of a loaded map that it refused or found missing:
//
//   map not loaded: mco: there is no level-2 file .../mco.l2g
//   map mco: no search index file (.fts)
//
// A complete map prints nothing.
void LoadAvailableMaps(MapReader::IMapManager& manager);
// "no map is loaded from /data/maps": where the maps were looked for, when none loaded.
std::string NoMapLoaded();
}  // namespace MorvaHost
