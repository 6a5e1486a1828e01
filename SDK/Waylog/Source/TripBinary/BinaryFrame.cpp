#include "Waylog/Source/TripBinary/BinaryFrame.h"

#include "Library/Source/Codecs/VlqCodec.h"
#include "Root/Source/Log/Log.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace Waylog
{
namespace
{
// Truncated toward zero into 32 bits; what no int32 holds (a NaN, an infinity) gives the nearest it does, 0 for NaN.
int32_t Quantised(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

bool IsZero(double value)
{
    return std::fabs(value) < DBL_MIN;
}

int32_t Wrapped(int64_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// Each optional field of the frame with its flag, in the order of the bytes.
template <class Frame, class F> void ForEachField(Frame& frame, F&& visit)
{
    visit(BinaryFrame::HasPosition, frame.longitude);
    visit(BinaryFrame::HasPosition, frame.latitude);
    visit(BinaryFrame::HasAltitude, frame.altitude);
    visit(BinaryFrame::HasAccuracy, frame.accuracy);
    visit(BinaryFrame::HasHeading, frame.heading);
    visit(BinaryFrame::HasSpeed, frame.speed);
}
}  // namespace

BinaryFrame BinaryFrame::FromLocation(const Position::CLocation& location)
{
    BinaryFrame frame;
    if (!(location.m_position == Library::DOUBLEPOSITION::Invalid))
    {
        frame.flags |= HasPosition;
        frame.longitude = Quantised(location.m_position.lX * 10.0);
        frame.latitude = Quantised(location.m_position.lY * 10.0);
    }
    if (!IsZero(location.m_altitude.value()))
    {
        frame.flags |= HasAltitude;
        frame.altitude = Quantised(location.m_altitude.value());
    }
    if (!IsZero(location.m_accuracy.value()))
    {
        frame.flags |= HasAccuracy;
        frame.accuracy = Quantised(location.m_accuracy.value());
    }
    if (location.m_course.IsValid())
    {
        frame.flags |= HasHeading;
        frame.heading = Quantised(double(location.m_course.Get()) * 10.0);
    }
    const double kilometresPerHour = location.m_speed.value() * 3.6;
    if (kilometresPerHour != 0.0)
    {
        frame.flags |= HasSpeed;
        frame.speed = Quantised(kilometresPerHour * 10.0);
    }
    frame.timestamp = location.m_utc.Get();
    return frame;
}

Position::CLocation BinaryFrame::ToLocation() const
{
    return Position::CLocation(Library::DOUBLEPOSITION(longitude / 10.0, latitude / 10.0),
                               units::length::meter_t(altitude), units::length::meter_t(accuracy),
                               Library::Heading(static_cast<float>(heading / 10.0)),
                               Library::SpeedT<double>(speed / 10.0 / 3.6), Library::Timestamp::Runtime_t(),
                               Library::Timestamp::MorvaUtc_t::FromNumber(timestamp));
}

BinaryFrame BinaryFrame::operator-(const BinaryFrame& previous) const
{
    return {flags,
            Wrapped(int64_t{longitude} - previous.longitude),
            Wrapped(int64_t{latitude} - previous.latitude),
            Wrapped(int64_t{altitude} - previous.altitude),
            Wrapped(int64_t{accuracy} - previous.accuracy),
            Wrapped(int64_t{heading} - previous.heading),
            Wrapped(int64_t{speed} - previous.speed),
            Wrapped(int64_t{timestamp} - previous.timestamp)};
}

BinaryFrame& BinaryFrame::operator+=(const BinaryFrame& delta)
{
    longitude = Wrapped(int64_t{longitude} + delta.longitude);
    latitude = Wrapped(int64_t{latitude} + delta.latitude);
    altitude = Wrapped(int64_t{altitude} + delta.altitude);
    accuracy = Wrapped(int64_t{accuracy} + delta.accuracy);
    heading = Wrapped(int64_t{heading} + delta.heading);
    speed = Wrapped(int64_t{speed} + delta.speed);
    timestamp = Wrapped(int64_t{timestamp} + delta.timestamp);
    return *this;
}

std::vector<unsigned char> BinaryFrame::ToBuffer() const
{
    std::vector<unsigned char> bytes;
    bytes.reserve(64);
    bytes.push_back(flags);
    ForEachField(*this,
                 [&](uint8_t flag, int32_t value)
                 {
                     if (flags & flag)
                         Library::VlqCodec::WriteValue(bytes, int{value});
                 });
    Library::VlqCodec::WriteValue(bytes, int{timestamp});
    return bytes;
}

std::optional<BinaryFrame> BinaryFrame::FromBuffer(std::vector<unsigned char>::const_iterator& position,
                                                   const std::vector<unsigned char>::const_iterator& end)
{
    if (position == end)
        return std::nullopt;
    BinaryFrame frame;
    frame.flags = *position++;
    bool complete = true;
    const auto read = [&](int32_t& value)
    {
        int read = 0;
        complete = complete && Library::VlqCodec::ReadValue(position, end, read);
        value = read;
    };
    ForEachField(frame,
                 [&](uint8_t flag, int32_t& value)
                 {
                     if (frame.flags & flag)
                         read(value);
                 });
    read(frame.timestamp);
    if (!complete)
    {
        MORVA_LOG(Warn) << "Corrupted variable length quantity";
        return std::nullopt;
    }
    return frame;
}
}  // namespace Waylog
