/*
 * Formats a run time and a speed as bracketed text; speeds come in m/s and are shown in km/h, so
 * 10 gives 36.
 */
#include "Position/Source/Position/Interpolation/States/Internal/StateTexts.h"

namespace Position::InterpolationState::Details
{
Root::CString TimeText(Library::Timestamp::Runtime_t t)
{
    Root::CString text("[t=");
    text << t.Get() << " ms]";
    return text;
}

Root::CString SpeedText(Library::SpeedT<double> speed)
{
    Root::CString text("[speed=");
    text << speed.value() * 3.6 << " km/h]";
    return text;
}
}  // namespace Position::InterpolationState::Details
