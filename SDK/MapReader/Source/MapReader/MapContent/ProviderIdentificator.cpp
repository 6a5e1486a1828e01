/*
 * Writes the three strings as one labelled, bracketed text without escaping, so an empty one
 * leaves nothing after its equals sign.
 */
#include "MapReader/Source/MapReader/MapContent/ProviderIdentificator.h"

namespace MapReader
{
std::ostream& operator<<(std::ostream& stream, const CProviderIdentificator& identification)
{
    return stream << "[pkg_name=" << identification.pkg_name << ", vendor=" << identification.vendor
                  << ", version=" << identification.version << "]";
}
}  // namespace MapReader
