#pragma once

#include "Library/Source/File/CFile.h"

#include <cstdint>
#include <string>

// The texts of the errors of a read in a map file, which name the map, the file and the place:
//
//   throw MapReader::ReadFailure(*file, 4711, 12);  // "deu: read of 12 bytes at 4711 of the level-0 road file (.lv0)
//                                                   // failed"
namespace MapReader
{
// "deu: " what " of the level-0 road file (.lv0)", the map and the kind taken from the file's name ("deu.lv0",
// also as an entry of "deu.pak"); the name as it stands for a file of no known kind.
std::string DescribeInMapFile(const Library::CFile& file, const std::string& what);

// A read of size bytes at offset of the file that failed or came short.
Library::CFile::read_error ReadFailure(const Library::CFile& file, uint32_t offset, uint32_t size);
}  // namespace MapReader
