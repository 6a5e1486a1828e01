#pragma once

#include "MapWriter/Folder/MapFolder.h"
#include "MapWriter/Poi/PoiFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace MorvaTest
{
// A country map folder (CountryMapFolder) with a POI tree file written from poi, block-compressed as map files
// are; written receives the file's offsets.
//
//   MapWriter::WrittenPoiFile written;
//   Write(MorvaTest::PoiMapFolder("fra", file, written));
MapWriter::MapFolder PoiMapFolder(const std::string& code, const MapWriter::PoiFile& poi,
                                  MapWriter::WrittenPoiFile& written);

// Short forms of the writer's records; the other fields keep their defaults.
MapWriter::PoiEntry PoiRecord(uint16_t category, int32_t x, int32_t y, std::optional<std::string> name = std::nullopt);
MapWriter::PoiCategoryBlock PoiBlock(uint16_t category, std::vector<MapWriter::PoiEntry> pois);
MapWriter::PoiTile PoiTileOf(std::vector<MapWriter::PoiCategoryBlock> blocks);
}  // namespace MorvaTest
