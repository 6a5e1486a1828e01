/*
 * Streams the fixes of an NMEA log, with times in milliseconds from its first fix. The reader cuts
 * the file into pieces at changes of the second, parses one piece at a time and hands out its
 * valid epochs, so a long log with times need not be parsed as a whole. ReadTraceFixes collects
 * the fixes and CountTraceFixes only counts them; both treat a log without a single fix as an
 * error.
 */
#include "MorvaHost/TraceFixes.h"

#include "MorvaHost/TraceFiles.h"

#include "PAL/Device/NmeaParser.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace MorvaHost
{
namespace
{
// Between two fixes whose times say nothing of the gap: a log without times, or one whose time goes back.
constexpr int64_t kFixGapMilliseconds = 1000;

// The time of day of a fix sentence, hhmmss; empty for another line or one without such a time.
std::string_view FixTime(std::string_view line)
{
    // On a blank line the search returns npos, which min turns into the line's full length.
    line.remove_prefix(std::min(line.find_first_not_of("\r\t\f"), line.size()));
    if (NmeaParser::FixSentenceAt(line) == NmeaParser::EFixSentence::None)
        return {};
    const size_t comma = line.find(',');
    const std::string_view time = line.substr(comma + 1, 6);
    return time.size() == 6 && std::all_of(time.begin(), time.end(), [](char c) { return c >= '0' && c <= '9'; })
               ? time
               : std::string_view{};
}

// An error of the log: no fix in it.
std::runtime_error NoFix(const std::string& trace, size_t droppedLines)
{
    return std::runtime_error(trace + " holds no fix: " + std::to_string(droppedLines) +
                              " lines are no NMEA sentence the reader takes");
}
}  // namespace

TraceFixReader::TraceFixReader(const std::string& trace) : m_file(ExistingTrace(trace)), m_last(-kFixGapMilliseconds)
{
    if (m_file.empty())
        throw std::runtime_error("no NMEA log " + trace + " in the data or resources folder");
    m_stream.open(m_file, std::ios::binary);
    if (!m_stream)
        throw std::runtime_error("cannot read " + m_file.string());
}

std::optional<DriveReplay::TimedFix> TraceFixReader::Next()
{
    for (;;)
    {
        while (m_log && !m_log->AtEnd())
        {
            const Position::NmeaEpoch epoch = m_log->ReadEpoch(1.0f);
            if (!epoch.m_location.IsValid())
                continue;
            // One gap after the last fix, unless the log's time says more. m_last starts at -1000,
            // so the first fix gets 0; one stamped 5 s later gets 5000. When the time repeats or
            // goes back, as past midnight, told is not above m_last and the fix goes to m_last +
            // 1000, so the times keep rising.
            int64_t at = m_last + kFixGapMilliseconds;
            if (epoch.m_timeOfDay)
            {
                m_first = m_first.value_or(*epoch.m_timeOfDay);
                const int64_t told = (*epoch.m_timeOfDay - *m_first).count();
                at = told > m_last ? told : at;
            }
            m_last = at;
            return DriveReplay::TimedFix{at, epoch.m_location};
        }
        // Added before the parser is reset, as its count goes with it.
        if (m_log)
            m_droppedLines += m_log->DroppedLines();
        m_log.reset();
        const std::string piece = NextPiece();
        if (piece.empty())
            return std::nullopt;
        m_log.emplace(piece);
    }
}

// A piece ends early only where a new second begins, so the sentences of one second stay together;
// 4096 lines is the least to cut at and not a limit. The line that opens the new second is held
// back and starts the next piece. A log without times comes as one piece, and an empty piece means
// the end.
std::string TraceFixReader::NextPiece()
{
    constexpr size_t kPieceLines = 4096;
    std::string piece = std::move(m_held);
    m_held.clear();
    size_t lines = piece.empty() ? 0 : 1;
    for (std::string line; std::getline(m_stream, line);)
    {
        const std::string_view time = FixTime(line);
        const bool newSecond = !time.empty() && !m_lastTime.empty() && time != m_lastTime;
        if (!time.empty())
            m_lastTime = time;
        if (newSecond && lines >= kPieceLines)
        {
            m_held = line + '\n';
            break;
        }
        piece += line;
        piece += '\n';
        ++lines;
    }
    // getline also stops on a read error, which would otherwise pass for the end of the log.
    if (m_stream.bad())
        throw std::runtime_error("cannot read " + m_file.string() + " to its end");
    return piece;
}

TraceFixes ReadTraceFixes(const std::string& trace)
{
    TraceFixReader reader(trace);
    TraceFixes read;
    read.file = reader.File();
    while (std::optional<DriveReplay::TimedFix> fix = reader.Next())
        read.fixes.push_back(*fix);
    read.droppedLines = reader.DroppedLines();
    if (read.fixes.empty())
        throw NoFix(trace, read.droppedLines);
    return read;
}

size_t CountTraceFixes(const std::string& trace)
{
    TraceFixReader reader(trace);
    size_t count = 0;
    while (reader.Next())
        ++count;
    if (count == 0)
        throw NoFix(trace, reader.DroppedLines());
    return count;
}
}  // namespace MorvaHost
