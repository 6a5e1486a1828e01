/*
 * Rebuilds locations from a frames section by adding up the stored differences. DecodeFrames takes
 * one frame at a time from the bytes, Accumulate adds it to a running frame, and the sum becomes a
 * location. Decoding stops at the first frame that is cut short and keeps what came before it.
 */
#include "Waylog/Source/TripBinary/TripFrames.h"

#include <optional>

namespace Waylog
{
namespace
{
// A field without its flag falls back to 0, so its next value counts as absolute: altitude 100,
// then a frame without altitude, then a difference of 105 gives 105. The sums are unsigned because
// signed overflow is undefined.
void Accumulate(BinaryFrame& running, const BinaryFrame& delta)
{
    const auto take = [&](uint8_t flag, int32_t& field, int32_t value)
    { field = (delta.flags & flag) ? int32_t(uint32_t(field) + uint32_t(value)) : 0; };
    take(BinaryFrame::HasPosition, running.longitude, delta.longitude);
    take(BinaryFrame::HasPosition, running.latitude, delta.latitude);
    take(BinaryFrame::HasAltitude, running.altitude, delta.altitude);
    take(BinaryFrame::HasAccuracy, running.accuracy, delta.accuracy);
    take(BinaryFrame::HasHeading, running.heading, delta.heading);
    take(BinaryFrame::HasSpeed, running.speed, delta.speed);
    running.timestamp = int32_t(uint32_t(running.timestamp) + uint32_t(delta.timestamp));
    running.flags = delta.flags;
}
}  // namespace

DecodedFrames DecodeFrames(const std::vector<unsigned char>& section)
{
    DecodedFrames decoded;
    BinaryFrame running;
    auto position = section.cbegin();
    while (position != section.cend())
    {
        const std::optional<BinaryFrame> delta = BinaryFrame::FromBuffer(position, section.cend());
        if (!delta)
        {
            decoded.whole = false;
            break;
        }
        Accumulate(running, *delta);
        Position::CLocation location = running.ToLocation();
        // ToLocation ignores the flags, so the zeros of a missing position would otherwise pass
        // for a real place at 0, 0.
        if (!(delta->flags & BinaryFrame::HasPosition))
            location.m_position = Library::DOUBLEPOSITION::Invalid;
        if (!(delta->flags & BinaryFrame::HasHeading))
            location.m_course = Library::Heading::Invalid;
        decoded.locations.push_back(location);
        // Updated after whole frames only. If frames end at bytes 20 and 41 and a third is cut
        // short, this stays 41, and recovery cuts the file to 14 + 41 = 55 bytes.
        decoded.completeBytes = size_t(position - section.cbegin());
        decoded.last = running;
    }
    return decoded;
}
}  // namespace Waylog
