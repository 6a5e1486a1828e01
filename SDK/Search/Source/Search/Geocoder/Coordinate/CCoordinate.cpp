#include "Search/Source/Search/Geocoder/Coordinate/CCoordinate.h"

#include "Search/Source/Search/Geocoder/Coordinate/GridNotations.h"
#include "Search/Source/Search/Geocoder/Coordinate/Internal/LatLonNotation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace Search
{
namespace
{
// Every notation but the position code needs two ASCII digits (a latitude and a longitude, or the digits of a
// grid reference), and the position code starts with "@": most search text is refused here, before any pattern
// runs.
bool MayBeCoordinate(std::string_view text)
{
    if (text.find('@') != std::string_view::npos)
        return true;
    return std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) >= 2;
}

// "N 48°08'24\"": hemisphere, degrees, minutes and seconds of |units| (1e-5 degree), rounded to the second.
std::string Sexagesimal(int32_t units, char positive, char negative)
{
    const auto seconds = static_cast<long long>(std::llround(std::fabs(double(units)) * 0.036));
    char text[48];
    std::snprintf(text, sizeof(text), "%c %lld\xC2\xB0%02lld'%02lld\"", units < 0 ? negative : positive, seconds / 3600,
                  seconds % 3600 / 60, seconds % 60);
    return text;
}
}  // namespace

Library::LONGPOSITION CCoordinate::Convert(const Root::CString& text)
{
    if (text.GetLength() > kMaxTextLength || !MayBeCoordinate({text.GetBuffer(), text.GetBufferSize()}))
        return Library::LONGPOSITION::Invalid;
    Root::CString trimmed(text);
    trimmed.Trim();
    Library::LONGPOSITION position = LatLonNotation::Parse(trimmed.GetBuffer());
    if (position.IsValid())
        return position;
    for (const auto parse : {&GridNotations::FormatGeoref, &GridNotations::FormatMaidenhead, &GridNotations::FormatMgrs})
    {
        position = parse(trimmed);
        if (position.IsValid())
            return position;
    }
    if (const std::optional<Library::LONGRECT> code = GridNotations::FormatPositionCode(trimmed))
    {
        return {static_cast<int32_t>((int64_t(code->lLeft) + code->lRight) / 2),
                static_cast<int32_t>((int64_t(code->lTop) + code->lBottom) / 2)};
    }
    return Library::LONGPOSITION::Invalid;
}

Root::CString CCoordinate::Convert(const Library::LONGPOSITION& position)
{
    return Root::CString(Sexagesimal(position.lY, 'N', 'S') + ' ' + Sexagesimal(position.lX, 'E', 'W'));
}
}  // namespace Search
