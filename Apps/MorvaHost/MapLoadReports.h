#pragma once

#include "MorvaHost/ContentSession.h"

#include <string>
#include <vector>

namespace MorvaHost
{
// Loads or unloads the maps of the packages of the ids, with the catalogue's packages named in the map manager's
// reports: "loaded deu-west (deu01)", "deu-east (deu02) not loaded: no map folder", and "loaded deu" once every
// region of the country is loaded. False when a package is unknown or a map did not load or unload.
bool LoadOrUnload(const CContentSession& session, const std::vector<std::string>& ids, bool bLoad);
}  // namespace MorvaHost
