/*
 * Formats a distance or a duration as short English text, using a stream local to each call.
 */
#include "Routing/Source/Routing/Track/RouteJson/RouteExport.h"

#include <cstdint>
#include <locale>
#include <sstream>

namespace Routing::RouteSerialize
{
namespace
{
constexpr double kMetresPerMile = 1609.344;

void Count(std::ostringstream& text, uint32_t value, const char* unit, bool plural)
{
    text << value << ' ' << unit << (plural ? "s" : "");
}
}  // namespace

Root::CString getTextRepresentation(double metres, bool imperial)
{
    std::ostringstream text;
    // The classic locale keeps the point as decimal sign whatever the program's global locale is.
    text.imbue(std::locale::classic());
    // Seven significant digits, with trailing zeros dropped: 5000 metres reads "5 km".
    text.precision(7);
    text << (imperial ? metres / kMetresPerMile : metres / 1000.0) << (imperial ? " mi" : " km");
    return Root::CString(text.str());
}

Root::CString getTextRepresentation(double seconds)
{
    const uint32_t total = static_cast<uint32_t>(seconds);
    const uint32_t hours = total / 3600;
    const uint32_t rest = total % 3600;
    std::ostringstream text;
    if (total >= 3600)
    {
        Count(text, hours, "hour", hours >= 2);
        text << ' ';
    }
    // Once hours are shown the minutes are too, even when zero: 3600 gives "1 hour 0 minutes 0
    // seconds".
    if (total >= 3600 || rest >= 60)
    {
        Count(text, rest / 60, "minute", rest / 60 != 1);
        text << ' ';
    }
    Count(text, rest % 60, "second", rest % 60 != 1);
    return Root::CString(text.str());
}
}  // namespace Routing::RouteSerialize
