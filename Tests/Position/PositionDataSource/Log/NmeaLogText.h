#pragma once

#include "Position/Source/Logger/NmeaSentences.h"

#include "Support/Environment/EngineTime.h"

#include <string>

namespace MorvaTest
{
// Fix i of a drive going north-east from Monaco's port, one second apart from 7 March 2019 09:30:00 UTC on.
inline Position::CLocation DriveFix(int i, int startSecond = 9 * 3600 + 30 * 60)
{
    return Position::CLocation(Library::DOUBLEPOSITION(742460.0 + 10.0 * i, 4373840.0 + 10.0 * i),
                               units::length::meter_t(20.0 + i), units::length::meter_t(5.28), Library::Heading(35.0f),
                               Library::SpeedT<double>(12.5), Library::Timestamp::Runtime_t::FromNumber(0),
                               Library::Timestamp::MorvaUtc_t::FromNumber(UtcEngineTime(2019, 3, 7) + startSecond + i));
}

// A "*"-terminated sentence with its checksum and CR LF.
inline std::string NmeaLine(std::string sentence)
{
    Position::NmeaSentences::AddNmeaChecksum(sentence);
    return sentence;
}

// The log the position logger writes for fixes 0 to count - 1.
inline std::string DriveLog(int count, int startSecond = 9 * 3600 + 30 * 60)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += Position::NmeaSentences::FixLines(DriveFix(i, startSecond));
    return text;
}
}  // namespace MorvaTest
