/*
 * Converts between fuzz bytes and turn geometry. The reader takes absolute points or steps, one
 * kind for the whole input; the writer emits steps only, so its output is read back from the fixed
 * start.
 */
#include "Fuzz/Support/TurnGeometryInput.h"

#include <cstring>

namespace MorvaFuzz
{
namespace
{
// Assembles the value by shifts, so the result does not depend on the host's byte order: FE FF
// read as int16_t gives -2.
template <class T> T Little(const uint8_t* data)
{
    using Unsigned = std::make_unsigned_t<T>;
    Unsigned value = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        value = static_cast<Unsigned>(value | (static_cast<Unsigned>(data[i]) << (8 * i)));
    T result;
    std::memcpy(&result, &value, sizeof result);
    return result;
}
}  // namespace

TurnGeometryInput ReadTurnGeometry(const uint8_t* data, size_t size)
{
    TurnGeometryInput input;
    if (size < 2)
        return input;
    input.speed = data[0] * 0.25;
    const bool absolute = (data[1] & 1) != 0;
    const size_t vehicle = data[1] >> 1;
    Library::LONGPOSITION at = kTurnGeometryStart;
    for (size_t offset = 2; offset + (absolute ? 8 : 4) <= size; offset += absolute ? 8 : 4)
    {
        if (absolute)
            at = Library::LONGPOSITION(Little<int32_t>(data + offset), Little<int32_t>(data + offset + 4));
        else
            at = Library::LONGPOSITION(at.lX + Little<int16_t>(data + offset), at.lY + Little<int16_t>(data + offset + 2));
        input.points.push_back(at);
    }
    // Avoids a modulo by zero when no whole point was read; vehicle 7 of 5 points becomes 2.
    input.vehicle = input.points.empty() ? 0 : vehicle % input.points.size();
    return input;
}

std::vector<unsigned char> TurnGeometryBytes(double speed, size_t vehicle, const std::vector<Library::LONGPOSITION>& steps)
{
    // Speed is cut to a whole step: 13.9 gives 55, read back as 13.75. The vehicle must be below
    // 128 to fit above bit 0, which stays clear to mark steps.
    std::vector<unsigned char> bytes{static_cast<unsigned char>(speed / 0.25), static_cast<unsigned char>(vehicle << 1)};
    for (const Library::LONGPOSITION& step : steps)
    {
        for (const int32_t value : {step.lX, step.lY})
        {
            const auto word = static_cast<uint16_t>(static_cast<int16_t>(value));
            bytes.push_back(static_cast<unsigned char>(word & 0xFF));
            bytes.push_back(static_cast<unsigned char>(word >> 8));
        }
    }
    return bytes;
}
}  // namespace MorvaFuzz
