#include "Position/Source/PositionDataSource/Log/NmeaLogReader.h"

#include "Position/Source/PositionDataSource/Device/GpsEntryLocation.h"

#include "PAL/Device/CGpsDataEntry.h"
#include "PAL/Device/NmeaParser.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace Position
{
namespace
{
constexpr float kLongestWaitMs = 24.0f * 3600.0f * 1000.0f;

// The field after the sentence tag: the time of day, hhmmss with decimals.
std::string_view TimeField(std::string_view line)
{
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos)
        return {};
    const size_t end = line.find(',', comma + 1);
    return line.substr(comma + 1, end == std::string_view::npos ? std::string_view::npos : end - comma - 1);
}

// The whole seconds part of a time field as hhmmss; 0 when it starts with no digit.
int TimeOfDay(std::string_view field)
{
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

int SecondsOfDay(int hhmmss)
{
    return hhmmss / 10000 * 3600 + hhmmss / 100 % 100 * 60 + hhmmss % 100;
}

enum class ELineKind
{
    Fix,    // $GPGGA or $GPRMC
    Other,  // another sentence kind
    Bad,    // no sentence
};

ELineKind KindOf(std::string_view line)
{
    const std::string_view tag = line.substr(0, line.find(','));
    if (tag == "$GPGGA" || tag == "$GPRMC")
        return ELineKind::Fix;
    return line.front() == '$' && tag.size() > 1 ? ELineKind::Other : ELineKind::Bad;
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
    m_pending = {};
}

std::string_view NmeaLogReader::TakeLine()
{
    if (!m_pending.empty())
        return std::exchange(m_pending, std::string_view{});
    if (m_nNext >= LineCount())
        return {};
    return m_lines[static_cast<size_t>(m_nNext++)];
}

NmeaEpoch NmeaLogReader::ReadEpoch(float multiplier)
{
    NmeaEpoch epoch;
    std::string_view epochKey;
    bool keyed = false;
    CGpsDataEntry entry;
    for (std::string_view line = TakeLine(); !line.empty(); line = TakeLine())
    {
        const ELineKind kind = KindOf(line);
        if (kind != ELineKind::Fix)
        {
            m_nDropped += kind == ELineKind::Bad ? 1 : 0;
            continue;
        }
        const std::string_view time = TimeField(line);
        if (!keyed)
        {
            epochKey = time;
            keyed = true;
        }
        if (time == epochKey)
        {
            if (NmeaParser::ParseData(std::string(line), entry))
                epoch.m_location = GpsEntryLocation(entry, static_cast<double>(multiplier));
            else
                ++m_nDropped;
            continue;
        }
        const int from = TimeOfDay(epochKey);
        if (from != 0)
        {
            m_pending = line;
            const float seconds = static_cast<float>(SecondsOfDay(TimeOfDay(time)) - SecondsOfDay(from));
            // A time field that is no time of day must not wait for ever (nor overflow the wait).
            epoch.m_nWaitMs = static_cast<int>(std::clamp(seconds * 1000.0f / multiplier, 0.0f, kLongestWaitMs));
        }
        break;
    }
    return epoch;
}
}  // namespace Position
