/*
 * Appends the 96 shares of a curve to a text as one line, either as stored or converted to speeds;
 * both ways use PrintValues and differ in the function they pass.
 */
#include "MapReader/Source/MapReader/SpeedProfiles/SpeedProfileCurve.h"

#include "Root/Source/String/CString.h"

#include <string>

namespace MapReader
{
namespace
{
template <class Value>
void PrintValues(Root::CString& text, const std::array<uint8_t, SpeedProfileCurve::kSlots>& values, Value value)
{
    std::string line;
    for (const uint8_t share : values)
        line += std::to_string(value(share)) + " ";
    line += "\r\n";
    text += line.c_str();
}
}  // namespace

SpeedProfileCurve::SpeedProfileCurve(uint8_t value)
{
    m_values.fill(value);
}

void SpeedProfileCurve::PrintTo(Root::CString& text) const
{
    PrintValues(text, m_values, [](uint8_t share) { return unsigned{share}; });
}

void SpeedProfileCurve::PrintSpeedTo(Root::CString& text, uint16_t speed) const
{
    // Multiplies first and drops the fraction: share 85 at speed 50 gives 4250 / 100 = 42.
    PrintValues(text, m_values, [speed](uint8_t share) { return unsigned{share} * speed / 100; });
}
}  // namespace MapReader
