#include "Position/Source/PositionDataSource/Log/NmeaLogReader.h"

#include "Position/Source/PositionDataSource/Device/GpsEntryLocation.h"

#include "Library/Source/Geo/Geometry.h"
#include "PAL/Device/CGpsDataEntry.h"
#include "PAL/Device/NmeaParser.h"

#include <algorithm>
#include <cstdint>

namespace Position
{
namespace
{
using std::chrono::milliseconds;

// The field after the sentence tag: the time of day, hhmmss with decimals.
std::string_view TimeField(std::string_view line)
{
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos)
        return {};
    const size_t end = line.find(',', comma + 1);
    return line.substr(comma + 1, end == std::string_view::npos ? std::string_view::npos : end - comma - 1);
}

bool AllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int TwoDigits(std::string_view text, size_t at)
{
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// hhmmss with any number of decimals, read to the millisecond; none for an empty field or one that is no time of
// day (a leap second's 60 is one).
std::optional<milliseconds> TimeOfDay(std::string_view field)
{
    const std::string_view whole = field.substr(0, 6);
    const std::string_view decimals = field.size() > 7 ? field.substr(7) : std::string_view{};
    if (whole.size() < 6 || !AllDigits(whole) || (field.size() > 6 && field[6] != '.') || !AllDigits(decimals))
        return std::nullopt;
    const int hours = TwoDigits(whole, 0), minutes = TwoDigits(whole, 2), seconds = TwoDigits(whole, 4);
    if (hours > 23 || minutes > 59 || seconds > 60)
        return std::nullopt;
    int thousandths = 0;
    for (size_t i = 0; i < 3; ++i)
        thousandths = thousandths * 10 + (i < decimals.size() ? decimals[i] - '0' : 0);
    return milliseconds(((hours * 60 + minutes) * 60 + seconds) * 1000 + thousandths);
}

// A sentence of any kind: a dollar, then an address before the first comma.
bool IsSentence(std::string_view line)
{
    return line.front() == '$' && line.find(',') > 1;
}
}  // namespace

NmeaLogReader::NmeaLogReader(std::string_view text)
{
    constexpr std::string_view kDelimiters = "\r\n\t\f";
    for (size_t start = 0; start < text.size();)
    {
        const size_t end = std::min(text.find_first_of(kDelimiters, start), text.size());
        if (end > start)
            m_lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

float NmeaLogReader::Progress() const
{
    return m_lines.empty() ? 0.0f : static_cast<float>(m_nNext) / static_cast<float>(m_lines.size());
}

void NmeaLogReader::SeekTo(int percent)
{
    m_nNext = static_cast<int>(static_cast<int64_t>(std::clamp(percent, 0, 100)) * LineCount() / 100);
    m_pending.reset();
    m_lastFix.reset();
}

NmeaEpoch NmeaLogReader::ReadEpoch(float multiplier)
{
    NmeaEpoch epoch;
    CGpsDataEntry entry;
    bool started = false;
    bool speedRead = false;
    if (m_pending)
    {
        entry = m_pending->entry;
        epoch.m_timeOfDay = m_pending->timeOfDay;
        speedRead = m_pending->speedRead;
        started = true;
        m_pending.reset();
    }
    for (; m_nNext < LineCount(); ++m_nNext)
    {
        const std::string& line = m_lines[static_cast<size_t>(m_nNext)];
        const NmeaParser::EFixSentence sentence = NmeaParser::FixSentenceAt(line);
        if (sentence == NmeaParser::EFixSentence::None)
        {
            m_nDropped += IsSentence(line) ? 0 : 1;  // other kinds are passed over
            continue;
        }
        const bool recommendedMinimum = sentence == NmeaParser::EFixSentence::RecommendedMinimum;
        const std::optional<milliseconds> time = TimeOfDay(TimeField(line));
        // A line without a time, or with another one, after a timed line begins the next epoch.
        const bool nextEpoch = started && epoch.m_timeOfDay && time != epoch.m_timeOfDay;
        CGpsDataEntry& read = nextEpoch ? m_pending.emplace(Pending{CGpsDataEntry{}, time, false}).entry : entry;
        if (!NmeaParser::ParseData(line, read))
        {
            ++m_nDropped;
            m_pending.reset();
            continue;
        }
        if (nextEpoch)
        {
            m_pending->speedRead = recommendedMinimum;
            ++m_nNext;
            break;
        }
        speedRead = speedRead || recommendedMinimum;
        started = true;
        if (!epoch.m_timeOfDay)
            epoch.m_timeOfDay = time;
    }
    if (!started)
        return epoch;
    if (!speedRead)
        entry.m_dSpeed = SpeedSinceLastFix(entry, epoch.m_timeOfDay);
    if (entry.m_bPositionValid && epoch.m_timeOfDay)
        m_lastFix = LastFix{Library::DOUBLEPOSITION(entry.m_dLongitude, entry.m_dLatitude), *epoch.m_timeOfDay};
    else
        m_lastFix.reset();
    epoch.m_location = GpsEntryLocation(entry, static_cast<double>(multiplier));
    return epoch;
}

// Of the straight line from the epoch before, when both tell a place and a time; 0, unknown, otherwise.
double NmeaLogReader::SpeedSinceLastFix(const CGpsDataEntry& entry, std::optional<milliseconds> timeOfDay) const
{
    constexpr milliseconds kDay = std::chrono::hours(24);
    // Above the fastest a road car has ever been driven (about 490 km/h): faster is a fix that jumped (multipath, a
    // reacquired signal), not a drive, and would carry its jump into the matching and the trip's log.
    constexpr double kFastestRoadKmh = 500.0;
    if (!m_lastFix || !entry.m_bPositionValid || !timeOfDay)
        return 0.0;
    milliseconds elapsed = *timeOfDay - m_lastFix->timeOfDay;
    if (elapsed.count() < 0)
        elapsed += kDay;  // past midnight
    if (elapsed.count() == 0)
        return 0.0;
    const double metres = Library::Geometry::HaversineDistance(
        m_lastFix->position, Library::DOUBLEPOSITION(entry.m_dLongitude, entry.m_dLatitude));
    const double kmh = metres / std::chrono::duration<double>(elapsed).count() * 3.6;
    return kmh <= kFastestRoadKmh ? kmh : 0.0;
}
}  // namespace Position
