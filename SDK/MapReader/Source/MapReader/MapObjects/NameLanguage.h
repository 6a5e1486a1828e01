#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Root/Source/String/CString.h"

#include <optional>

namespace MapReader
{
class IMapServices;
}  // namespace MapReader

namespace MapReader::Name
{
// The upper-case language code of the name record at nameOffset of the map of iso found through the services: in
// the level-2 file of a map of united rectangles, else in the name file through its multilingual table, which is
// waited for. Nothing without the map, its file information or the file, for the offset -1 and for a record whose
// language cannot be read.
//
//   std::optional<Root::CString> code = MapReader::Name::ReadNameLanguage(services, Library::CIso("deu"), offset);
std::optional<Root::CString> ReadNameLanguage(IMapServices& services, const Library::CIso& iso, int nameOffset);
}  // namespace MapReader::Name
