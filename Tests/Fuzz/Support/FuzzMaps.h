#pragma once

#include "MapWriter/Folder/MapFolder.h"

namespace MapReader
{
class MapManagerImpl;
}  // namespace MapReader

namespace MorvaFuzz
{
// The map manager, initialised on the first call over the maps storage folder "maps" of the fuzz roots, into which
// that call writes folder; later calls return it as it is. The targets write their input into a map of it and load
// that map for each run.
//
//   MapReader::MapManagerImpl& manager = MorvaFuzz::MapManagerOver(MorvaTest::CountryMapFolder("deu"));
MapReader::MapManagerImpl& MapManagerOver(const MapWriter::MapFolder& folder);
}  // namespace MorvaFuzz
