/*
 * Takes the application tick as a stamp and registers the stamp's custom type.
 */
#include "Library/Source/Time/Runtime.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include "PAL/System/CLowTime.h"

namespace Library::Timestamp
{
Runtime_t Runtime_t::Now()
{
    // A tick of 2147483648 becomes -2147483648 here.
    return FromNumber(static_cast<int>(CLowTime::TimeGetTickApp()));
}
}  // namespace Library::Timestamp

IMPLEMENT_CUSTOM_TYPE(Library::Timestamp::Runtime_t)
