#include "MorvaHost/TraceFixes.h"

#include "MorvaHost/TraceFiles.h"

#include "Position/Source/PositionDataSource/Log/NmeaLogReader.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace MorvaHost
{
namespace
{
// Between two fixes whose times say nothing of the gap: a log without times, or one whose time goes back.
constexpr int64_t kFixGapMilliseconds = 1000;

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}
}  // namespace

TraceFixes ReadTraceFixes(const std::string& trace)
{
    const std::filesystem::path file = ExistingTrace(trace);
    if (file.empty())
        throw std::runtime_error("no NMEA log " + trace + " in the data or resources folder");
    Position::NmeaLogReader log(ReadFile(file));
    TraceFixes read;
    read.file = file;
    std::optional<std::chrono::milliseconds> first;
    int64_t last = -kFixGapMilliseconds;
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
    read.droppedLines = log.DroppedLines();
    if (read.fixes.empty())
        throw std::runtime_error(trace + " holds no fix: " + std::to_string(read.droppedLines) +
                                 " lines are no NMEA sentence the reader takes");
    return read;
}
}  // namespace MorvaHost
