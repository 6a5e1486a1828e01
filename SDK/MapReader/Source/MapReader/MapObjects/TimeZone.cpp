#include "MapReader/Source/MapReader/MapObjects/TimeZone.h"

namespace MapReader
{
std::shared_ptr<CTimeZone> CTimeZone::FromFlag(const Library::CIso& iso, uint8_t flag)
{
    const int minutes = (flag & 0x7F) * 15 - 720;
    const int hours = minutes / 60;  // toward zero: the minutes keep the sign
    return std::make_shared<CTimeZone>(iso, (flag & 0x80) != 0, static_cast<int8_t>(hours),
                                       static_cast<int8_t>(minutes - 60 * hours));
}
}  // namespace MapReader
