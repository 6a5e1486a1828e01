/*
 * Collects a drive's events under one mutex and hands them out as sorted lines, each stamped with
 * the engine's clock less the drive's start. Readers copy or cut the events out under the lock and
 * sort them after it, so threads that add wait only briefly. The naming functions take the same
 * mutex, which is not recursive: names are made before Add is called, never while the lock is
 * held.
 */
#include "DriveReplay/DriveLog.h"

#include "Routing/Source/Routing/Track/ComputeStatus/IRouteID.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "PAL/System/CLowTime.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace DriveReplay
{
namespace
{
std::string Fixed(double value, int decimals)
{
    // snprintf cuts a number longer than 63 characters instead of writing past the end.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    // A value that rounds to zero prints as zero, whatever its sign: "-0.0" reads as a value below it.
    if (text[0] == '-' && std::strspn(text + 1, "0.") == std::strlen(text + 1))
        return text + 1;
    return text;
}
}  // namespace

CDriveLog::CDriveLog(int64_t startMilliseconds) : m_nStart(startMilliseconds) {}

int64_t CDriveLog::Now() const
{
    // The tick is brought to whole milliseconds before the start, itself in milliseconds, is taken
    // off.
    return CLowTime::TimeGetTickAppPrecise() / 1000000 - m_nStart;
}

void CDriveLog::Add(const std::string& kind, const std::string& fields)
{
    // The time is taken before the lock, so a thread that waits keeps its own moment. Events can
    // therefore be stored out of order, which the sort on reading puts right.
    const int64_t at = Now();
    std::string line = "t=" + std::to_string(at) + " " + kind;
    if (!fields.empty())
        line += " " + fields;
    std::lock_guard lock(m_mutex);
    m_events.push_back({at, std::move(line)});
}

std::vector<CDriveLog::Event> CDriveLog::Sorted() const
{
    std::vector<Event> events;
    {
        std::lock_guard lock(m_mutex);
        events = m_events;
    }
    // Lines of one millisecond share their "t=" prefix, so the kind decides, then the fields. The
    // order is that of text: "J10" comes before "J2".
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.at != b.at ? a.at < b.at : a.line < b.line; });
    return events;
}

std::string CDriveLog::Text() const
{
    std::string text;
    for (const Event& event : Sorted())
        text += event.line + "\n";
    return text;
}

std::vector<std::string> CDriveLog::Lines() const
{
    std::vector<std::string> lines;
    for (const Event& event : Sorted())
        lines.push_back(event.line);
    return lines;
}

std::vector<std::string> CDriveLog::TakeBefore(int64_t milliseconds)
{
    std::vector<Event> before;
    {
        std::lock_guard lock(m_mutex);
        // The bound itself stays in the log: for 1000 an event at 999 is taken and one at 1000 is
        // kept, so a moment is not split.
        const auto later = std::stable_partition(m_events.begin(), m_events.end(),
                                                 [milliseconds](const Event& event) { return event.at < milliseconds; });
        before.assign(std::make_move_iterator(m_events.begin()), std::make_move_iterator(later));
        m_events.erase(m_events.begin(), later);
    }
    std::stable_sort(before.begin(), before.end(),
                     [](const Event& a, const Event& b) { return a.at != b.at ? a.at < b.at : a.line < b.line; });
    std::vector<std::string> lines;
    lines.reserve(before.size());
    for (Event& event : before)
        lines.push_back(std::move(event.line));
    return lines;
}

std::vector<std::string> CDriveLog::Kinds() const
{
    std::vector<std::string> kinds;
    for (const Event& event : Sorted())
    {
        // In "t=1500 route R1" the kind starts at 7 and the next space is at 12, which gives 5
        // characters. Without fields find returns npos, and substr stops at the line's end.
        const size_t kind = event.line.find(' ') + 1;
        kinds.push_back(event.line.substr(kind, event.line.find(' ', kind) - kind));
    }
    return kinds;
}

std::string CDriveLog::RouteName(const std::shared_ptr<Routing::IRoute>& route)
{
    return route ? RouteName(route->GetId()) : "-";
}

std::string CDriveLog::RouteName(uint32_t id)
{
    if (id == 0)
        return "-";
    std::lock_guard lock(m_mutex);
    // The size is read before the insertion, so the first id becomes 1. An id already known keeps
    // its number, since emplace does not overwrite.
    const auto [found, added] = m_routes.emplace(id, static_cast<int>(m_routes.size()) + 1);
    return "R" + std::to_string(found->second);
}

std::string CDriveLog::IdName(const std::shared_ptr<Routing::IRouteID>& id)
{
    if (!id)
        return "-";
    std::lock_guard lock(m_mutex);
    const auto [found, added] = m_ids.emplace(id->GetRouteID(), static_cast<int>(m_ids.size()) + 1);
    return "J" + std::to_string(found->second);
}

std::string CDriveLog::Metres(double metres)
{
    return Fixed(metres, 1);
}

std::string CDriveLog::Seconds(double seconds)
{
    return Fixed(seconds, 1);
}

std::string CDriveLog::Kmh(double metresPerSecond)
{
    // 13.9 m/s gives "50.0".
    return Fixed(metresPerSecond * 3.6, 1);
}

std::string CDriveLog::Degrees(const Library::DOUBLEPOSITION& position)
{
    if (position.lX == Library::DOUBLEPOSITION::Invalid.lX)
        return "-";
    // Coordinates are in 1/100000 degree: an lY of 5212345 prints as 52.123450.
    return Fixed(position.lY / 100000.0, 6) + "," + Fixed(position.lX / 100000.0, 6);
}

std::string CDriveLog::Degrees(const Library::LONGPOSITION& position)
{
    if (!position.IsValid())
        return "-";
    return Degrees(Library::DOUBLEPOSITION(position.lX, position.lY));
}

std::string CDriveLog::Box(const Library::LONGRECT& rect)
{
    if (!rect.IsValid())
        return "-";
    // The lower left corner, then the upper right one.
    return Degrees(Library::LONGPOSITION(rect.lLeft, rect.lBottom)) + ":" +
           Degrees(Library::LONGPOSITION(rect.lRight, rect.lTop));
}

std::string CDriveLog::Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}
}  // namespace DriveReplay
