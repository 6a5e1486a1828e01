#pragma once

#include "MapWriter/Folder/MapFolder.h"
#include "MapWriter/Names/NameFile.h"

#include <string>

namespace MorvaTest
{
// A country map folder (CountryMapFolder) with a name file written from names, block-compressed as map files are.
//
//   MapWriter::WrittenNameFile written;
//   MapWriter::MapFolder folder = MorvaTest::NameMapFolder("deu", names, written);
MapWriter::MapFolder NameMapFolder(const std::string& code, const MapWriter::NameFile& names,
                                   MapWriter::WrittenNameFile& written, bool unitedRectangles = false);

// Content stored block-compressed with zlib, as the map reader's default settings read map files.
MapWriter::Bytes BlockCompressedMapFile(const MapWriter::Bytes& content);
}  // namespace MorvaTest
