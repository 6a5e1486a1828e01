#include "MorvaHost/TraceFixes.h"

#include "MorvaHost/TraceFiles.h"

#include "Position/Source/PositionDataSource/Log/NmeaLogReader.h"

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
    line.remove_prefix(std::min(line.find_first_not_of("\r\t\f"), line.size()));
    if (!NmeaParser::StartsFixSentence(line))
        return {};
    const size_t comma = line.find(',');
    const std::string_view time = line.substr(comma + 1, 6);
    return time.size() == 6 && std::all_of(time.begin(), time.end(), [](char c) { return c >= '0' && c <= '9'; })
               ? time
               : std::string_view{};
}

// The log's lines in pieces of some thousands, each ended where a fix of another second begins, so that the reader
// splits each piece into the epochs it splits the whole log into: a day's log is never held whole.
class LogPieces
{
public:
    explicit LogPieces(const std::filesystem::path& file) : m_stream(file, std::ios::binary)
    {
        if (!m_stream)
            throw std::runtime_error("cannot read " + file.string());
    }

    // The next piece; empty at the log's end.
    std::string Next()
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
        if (m_stream.bad())
            throw std::runtime_error("the NMEA log could not be read to its end");
        return piece;
    }

private:
    std::ifstream m_stream;
    std::string m_held;      // the line that begins the next piece
    std::string m_lastTime;  // of the last fix sentence read
};
}  // namespace

TraceFixes ReadTraceFixes(const std::string& trace)
{
    const std::filesystem::path file = ExistingTrace(trace);
    if (file.empty())
        throw std::runtime_error("no NMEA log " + trace + " in the data or resources folder");
    LogPieces pieces(file);
    TraceFixes read;
    read.file = file;
    std::optional<std::chrono::milliseconds> first;
    int64_t last = -kFixGapMilliseconds;
    for (std::string piece = pieces.Next(); !piece.empty(); piece = pieces.Next())
    {
        Position::NmeaLogReader log(piece);
        while (!log.AtEnd())
        {
            const Position::NmeaEpoch epoch = log.ReadEpoch(1.0f);
            if (!epoch.m_location.IsValid())
                continue;
            int64_t at = last + kFixGapMilliseconds;
            if (epoch.m_timeOfDay)
            {
                first = first.value_or(*epoch.m_timeOfDay);
                const int64_t told = (*epoch.m_timeOfDay - *first).count();
                at = told > last ? told : at;
            }
            read.fixes.push_back({at, epoch.m_location});
            last = at;
        }
        read.droppedLines += log.DroppedLines();
    }
    if (read.fixes.empty())
        throw std::runtime_error(trace + " holds no fix: " + std::to_string(read.droppedLines) +
                                 " lines are no NMEA sentence the reader takes");
    return read;
}
}  // namespace MorvaHost
