// Feeds arbitrary text to the NMEA log replay as a recorded log: every epoch must be read to the end without
// crashing or looping, each read moving on, the fixes it gives are finite and their times lie within a day.
#include "Position/Source/PositionDataSource/Log/NmeaLogReader.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Position::NmeaLogReader log(text);
    // The multiplier of the last byte, as a user might set any.
    const float multiplier = size > 0 ? 0.25f + static_cast<float>(data[size - 1] % 16) : 1.0f;
    for (int epochs = 0; !log.AtEnd(); ++epochs)
    {
        if (epochs > log.LineCount())
            std::abort();  // an epoch reads at least one line
        const Position::NmeaEpoch epoch = log.ReadEpoch(multiplier);
        if (epoch.m_timeOfDay && (epoch.m_timeOfDay->count() < 0 || *epoch.m_timeOfDay > std::chrono::hours(24)))
            std::abort();
        const Position::CLocation& fix = epoch.m_location;
        if (fix.IsValid() && !(std::isfinite(fix.m_position.lX) && std::isfinite(fix.m_position.lY) &&
                               std::isfinite(fix.m_speed.value()) && std::isfinite(fix.m_accuracy.value())))
            std::abort();
    }
    if (log.DroppedLines() > static_cast<size_t>(log.LineCount()))
        std::abort();
    log.SeekTo(static_cast<int>(size % 120));
    log.ReadEpoch(1.0f);
    return 0;
}
