/*
 * Builds the texts of failed map reads from the file's own name; ReadFailure adds the size and the
 * offset and hands back the exception for its caller to throw.
 */
#include "MapReader/Source/MapReader/Map/MapFileErrors.h"

#include "MapReader/Source/MapReader/MapFileType.h"

namespace MapReader
{
std::string DescribeInMapFile(const Library::CFile& file, const std::string& what)
{
    const std::string name = file.GetFilename().GetFileName().GetBuffer();
    // The first dot splits the name: "deu.lv0" gives the map "deu" and the type text ".lv0". A
    // name without a dot counts as no known kind.
    const size_t dot = name.find('.');
    const EMapFileType type = dot == std::string::npos ? MfpNoType : FindMapFileType(name.substr(dot));
    if (type == MfpNoType)
        return what + " of " + name;
    return name.substr(0, dot) + ": " + what + " of the " + DescribeMapFileKind(type);
}

Library::CFile::read_error ReadFailure(const Library::CFile& file, uint32_t offset, uint32_t size)
{
    return Library::CFile::read_error(
        DescribeInMapFile(file, "read of " + std::to_string(size) + " bytes at " + std::to_string(offset)) + " failed");
}
}  // namespace MapReader
