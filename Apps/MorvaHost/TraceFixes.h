#pragma once

#include "DriveReplay/DriveRun.h"
#include "Position/Source/PositionDataSource/Log/NmeaLogReader.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace MorvaHost
{
struct TraceFixes
{
    std::filesystem::path file;  // the log read
    // At their times from the first, in milliseconds: as the log's time fields tell, a second after the fix before
    // where they tell nothing or go back.
    std::vector<DriveReplay::TimedFix> fixes;
    size_t droppedLines = 0;  // no NMEA sentence the reader takes
};

// The fixes of the NMEA log (a file of the data or resources folder); std::runtime_error when there is no such log,
// it cannot be read or holds no fix.
TraceFixes ReadTraceFixes(const std::string& trace);
// As ReadTraceFixes, the fixes counted only.
size_t CountTraceFixes(const std::string& trace);

// The fixes of the NMEA log as ReadTraceFixes gives them, read a few thousand lines at a time as they are taken:
// a day's log is never held whole. The lines are cut where a fix of another second begins, so that the reader
// splits each piece into the epochs it would split the whole log into.
class TraceFixReader
{
public:
    // std::runtime_error when there is no such log or it cannot be read.
    explicit TraceFixReader(const std::string& trace);

    const std::filesystem::path& File() const { return m_file; }
    // The next fix; none at the log's end. std::runtime_error when the log cannot be read on.
    std::optional<DriveReplay::TimedFix> Next();
    size_t DroppedLines() const { return m_droppedLines; }

private:
    // The next piece of lines; empty at the log's end.
    std::string NextPiece();

    std::filesystem::path m_file;
    std::ifstream m_stream;
    std::string m_held;      // the line that begins the next piece
    std::string m_lastTime;  // of the last fix sentence read
    std::optional<Position::NmeaLogReader> m_log;
    std::optional<std::chrono::milliseconds> m_first;
    int64_t m_last;
    size_t m_droppedLines = 0;
};
}  // namespace MorvaHost
