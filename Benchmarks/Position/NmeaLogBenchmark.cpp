// The NMEA log replay's reading of a log, epoch by epoch, beside the project's NMEA sentence parser alone over the
// same lines: what the epoch walk costs on top of parsing. The log is 2000 fixes of a drive, written by the
// position logger (a $GPGGA and a $GPRMC line each).
//
//   BM_NmeaLogReplayRead  the log split into lines and read into fixes epoch by epoch, as the replay thread does
//   BM_NmeaParserAlone    the same lines split the same way, each handed to NmeaParser::ParseData
// Both report bytes per second and lines per second ("items").

#include "Position/Source/Logger/NmeaSentences.h"
#include "Position/Source/PositionDataSource/Log/NmeaLogReader.h"

#include "PAL/Device/CGpsDataEntry.h"
#include "PAL/Device/NmeaParser.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr int kFixes = 2000;

const std::string& DriveLog()
{
    static const std::string text = []
    {
        std::string log;
        for (int i = 0; i < kFixes; ++i)
            log += Position::NmeaSentences::FixLines(Position::CLocation(
                Library::DOUBLEPOSITION(742460.0 + 3.0 * i, 4373840.0 + 2.0 * i), units::length::meter_t(20.0),
                units::length::meter_t(5.0), Library::Heading(35.0f), Library::SpeedT<double>(12.5),
                Library::Timestamp::Runtime_t::FromNumber(0),
                Library::Timestamp::MorvaUtc_t::FromNumber(573946200 + i)));
        return log;
    }();
    return text;
}

void BM_NmeaLogReplayRead(benchmark::State& state)
{
    const std::string& text = DriveLog();
    for (auto _ : state)
    {
        Position::NmeaLogReader log(text);
        while (!log.AtEnd())
            benchmark::DoNotOptimize(log.ReadEpoch(1.0f));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2 * kFixes);
}
BENCHMARK(BM_NmeaLogReplayRead)->Unit(benchmark::kMillisecond);

void BM_NmeaParserAlone(benchmark::State& state)
{
    const std::string& text = DriveLog();
    constexpr std::string_view kDelimiters = "\r\n\t\f";
    for (auto _ : state)
    {
        std::vector<std::string> lines;
        for (size_t start = 0; start < text.size();)
        {
            const size_t end = std::min(text.find_first_of(kDelimiters, start), text.size());
            if (end > start)
                lines.emplace_back(text, start, end - start);
            start = end + 1;
        }
        CGpsDataEntry entry;
        for (const std::string& line : lines)
            benchmark::DoNotOptimize(NmeaParser::ParseData(line, entry));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2 * kFixes);
}
BENCHMARK(BM_NmeaParserAlone)->Unit(benchmark::kMillisecond);
}  // namespace
