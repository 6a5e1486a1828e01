#pragma once

#include "Position/Source/Position/Location/CLocation.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Position
{
// One epoch of an NMEA log: the lines that share a time stamp, read into one fix, and how long to wait before the
// next epoch.
struct NmeaEpoch
{
    CLocation m_location;  // invalid when nothing of the epoch could be read
    int m_nWaitMs = 0;
};

// Walks the $GPGGA and $GPRMC sentences of an NMEA recording epoch by epoch. Other sentence kinds are passed over;
// a line that is no sentence at all, and a sentence of the two kinds that the NMEA reader refuses (checksum, a
// field that holds no number), are dropped and counted. Not thread-safe: its owner guards it.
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
    bool AtEnd() const { return m_nNext >= LineCount() && m_pending.empty(); }
    // The next line as a share of the lines, 0 to 1.
    float Progress() const;

    // Continues at percent (clamped to 0..100) of the lines; what was read ahead is dropped.
    void SeekTo(int percent);

    // The next epoch. Speeds are scaled by the multiplier and the wait divided by it (it must be above 0). An epoch
    // stamped midnight (a time that reads as 0) drops the first line of the next one and does not wait.
    NmeaEpoch ReadEpoch(float multiplier);

    size_t DroppedLines() const { return m_nDropped; }

private:
    // The pending line, else the next one; empty at the end.
    std::string_view TakeLine();

    std::vector<std::string> m_lines;
    int m_nNext = 0;
    std::string_view m_pending;  // the first line of the next epoch, read ahead
    size_t m_nDropped = 0;
};
}  // namespace Position
