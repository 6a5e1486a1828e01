#include "Library/Source/Geo/LongRect.h"

#include <ios>
#include <ostream>

namespace Library
{
namespace
{
// One edge in degrees, through single precision as logs have always shown it.
float Degrees(int32_t value)
{
    return static_cast<float>(value) / 100000.0f;
}
}  // namespace

std::ostream& operator<<(std::ostream& stream, const LONGRECT& rect)
{
    if (!rect.IsValid())
    {
        return stream << "[invalid]";
    }
    const std::ios_base::fmtflags flags = stream.flags();
    const std::streamsize precision = stream.precision();
    stream << std::fixed;
    stream.precision(5);
    stream << "[left=" << Degrees(rect.lLeft) << ", top=" << Degrees(rect.lTop) << ", right=" << Degrees(rect.lRight)
           << ", bottom=" << Degrees(rect.lBottom) << ']';
    stream.flags(flags);
    stream.precision(precision);
    return stream;
}
}  // namespace Library
