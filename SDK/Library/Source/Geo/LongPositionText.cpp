/*
 * Formats a position as text in degrees, for logs and other streams.
 */
#include "Library/Source/Geo/LongPosition.h"

#include <ios>
#include <ostream>

namespace Library
{
std::ostream& operator<<(std::ostream& stream, const LONGPOSITION& position)
{
    if (!position.IsValid())
    {
        return stream << "[invalid]";
    }
    // fixed and the precision stay set on a stream, so without saving and restoring them the
    // caller's later numbers would print with five decimals.
    const std::ios_base::fmtflags flags = stream.flags();
    const std::streamsize precision = stream.precision();
    stream << std::fixed;
    stream.precision(5);
    // Through single precision, as logs have always shown positions.
    stream << "[lat,lon:" << static_cast<float>(position.lY) / 100000.0f << ","
           << static_cast<float>(position.lX) / 100000.0f << "]";
    stream.flags(flags);
    stream.precision(precision);
    return stream;
}
}  // namespace Library
