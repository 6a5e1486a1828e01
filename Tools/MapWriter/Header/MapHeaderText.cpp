#include "MapWriter/Header/MapHeaderText.h"

namespace MapWriter
{
std::string JoinHeaderText(const MapHeaderText& text)
{
    const std::string* const tokens[] = {
        &text.country,   &text.drivingSide,        &text.speedUnits, &text.extendedHouseNumbers,
        &text.fifth,     &text.provider,           &text.seventh,    &text.release,
        &text.keyboards, &text.features,           &text.dsc,        &text.twelfth,
        &text.parseDate, &text.administrativeUnit, &text.fifteenth,  &text.sixteenth,
    };
    std::string joined;
    for (const std::string* token : tokens)
    {
        if (token != tokens[0])
            joined += ';';
        joined += *token;
    }
    return joined;
}
}  // namespace MapWriter
