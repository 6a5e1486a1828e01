#pragma once

#include "Position/Source/Position/Location/CLocation.h"

#include "PAL/Device/CGpsDataEntry.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Position
{
// One epoch of an NMEA log: the lines that share a time of day, read into one fix.
struct NmeaEpoch
{
    CLocation m_location;  // invalid when nothing of the epoch could be read
    // Since midnight UTC, as the log's time fields have it (sub-second); none when no line of the epoch had one.
    std::optional<std::chrono::milliseconds> m_timeOfDay;
};

// Walks the RMC and GGA sentences of an NMEA recording, of any talker, epoch by epoch. Lines belong to one epoch
// while their time fields tell the same time ("120001.0" and "120001.00" do); lines without a time join the epoch
// they start, which the next time field then keys. Only sentences the NMEA reader accepts count: a line that is no
// sentence, and an RMC or GGA sentence the reader refuses (checksum, a field that holds no number, cut short), is
// dropped and counted and neither ends an epoch nor times one. Other sentence kinds are passed over. An epoch without
// an RMC sentence tells no speed: it gets the speed of the straight line from the epoch before (a receiver of fix
// data alone is not standing still), or none where that line is faster than any road vehicle drives. Not
// thread-safe: its owner guards it.
//
//   NmeaLogReader log(text);
//   while (!log.AtEnd())
//       Replay(log.ReadEpoch(1.0f));
class NmeaLogReader
{
public:
    // The text is split at CR, LF, TAB and FF; empty lines are not kept.
    explicit NmeaLogReader(std::string_view text);

    int LineCount() const { return static_cast<int>(m_lines.size()); }
    int NextLine() const { return m_nNext; }
    bool AtEnd() const { return m_nNext >= LineCount() && !m_pending; }
    // The next line as a share of the lines, 0 to 1.
    float Progress() const;

    // Continues at percent (clamped to 0..100) of the lines; what was read ahead is dropped.
    void SeekTo(int percent);

    // The next epoch, its speed scaled by the multiplier. Reads the first line of the following epoch ahead.
    NmeaEpoch ReadEpoch(float multiplier);

    size_t DroppedLines() const { return m_nDropped; }

private:
    // The first accepted line of the next epoch, read ahead.
    struct Pending
    {
        CGpsDataEntry entry;
        std::optional<std::chrono::milliseconds> timeOfDay;
        bool speedRead = false;  // it is an RMC sentence
    };
    // The place and time of the epoch read last.
    struct LastFix
    {
        Library::DOUBLEPOSITION position;
        std::chrono::milliseconds timeOfDay;
    };

    // km/h.
    double SpeedSinceLastFix(const CGpsDataEntry& entry, std::optional<std::chrono::milliseconds> timeOfDay) const;

    std::vector<std::string> m_lines;
    int m_nNext = 0;
    std::optional<Pending> m_pending;
    std::optional<LastFix> m_lastFix;
    size_t m_nDropped = 0;
};
}  // namespace Position
