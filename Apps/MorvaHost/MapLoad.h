#pragma once

#include "Library/Source/Codes/CIso.h"

#include <optional>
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
// The first loaded map of a country or region: the world overview map ("wcl", the borders of the world's
// countries, without roads) is passed over. None when no such map is loaded.
std::optional<Library::CIso> FirstCountryMap(const MapReader::IMapManager& manager);
// "no country map is loaded from /data/maps": where the maps were looked for, when none but the world map loaded.
std::string NoMapLoaded();
}  // namespace MorvaHost
