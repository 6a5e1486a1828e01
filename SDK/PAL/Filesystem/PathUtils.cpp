#include "PAL/Filesystem/PathUtils.h"

#include "PAL/Filesystem/CLowIO.h"

namespace PAL::Filesystem
{
std::string GetFileName(const std::string& path)
{
    const size_t separator = path.rfind(CLowIO::FilePathDelimiter);
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string GetPath(const std::string& path)
{
    const size_t separator = path.rfind(CLowIO::FilePathDelimiter);
    return separator == std::string::npos ? path : path.substr(0, separator);
}
}  // namespace PAL::Filesystem
