/*
 * Writes recorded points out as a GPX text, one trkpt a line, by plain string appending. Numbers
 * go through Fixed and times through Iso8601, so the text is the same for the same points.
 */
#include "Support/Traces/GpxTrack.h"

#include "Library/Source/Time/Datetime.h"

#include <charconv>
#include <cstdio>

namespace MorvaTest::Traces
{
namespace
{
// Whatever the process's locale: a point, never a decimal comma.
std::string Fixed(double value, int decimals)
{
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    // to_chars writes no terminating zero, so the string is cut at the end it reports.
    return std::string(text, written.ptr);
}

// ISO 8601 in UTC: 2019-03-07T22:40:00Z.
std::string Iso8601(Library::Timestamp::MorvaUtc_t utc)
{
    const auto date = Library::Timestamp::Datetime_t::FromEngineTime(utc.Get(), true);
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02uT%02u:%02u:%02uZ", date.year, date.month, date.day, date.hour,
                  date.minute, date.second);
    return text;
}
}  // namespace

std::string GpxTrack(std::string_view name, const std::vector<GpxPoint>& points, double hdop)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<gpx version=\"1.0\" creator=\"MorvaMaps tests\" xmlns=\"http://www.topografix.com/GPX/1/0\">\n"
                       "<trk><name>";
    text += name;
    text += "</name><trkseg>\n";
    for (const GpxPoint& point : points)
    {
        // Positions count 1e-5 degrees, lY the latitude and lX the longitude: lY 4372800 becomes
        // "43.7280000".
        text += "<trkpt lat=\"" + Fixed(point.position.lY / 100000.0, 7) + "\" lon=\"" +
                Fixed(point.position.lX / 100000.0, 7) + "\"><time>" + Iso8601(point.utc) + "</time>";
        // Without a valid heading the element is left out, so no direction is made up for the
        // point.
        if (point.course.IsValid())
            text += "<course>" + Fixed(point.course.Get(), 1) + "</course>";
        text += "<speed>" + Fixed(point.speed, 2) + "</speed><fix>3d</fix><sat>7</sat><hdop>" + Fixed(hdop, 2) +
                "</hdop></trkpt>\n";
    }
    text += "</trkseg></trk>\n</gpx>\n";
    return text;
}
}  // namespace MorvaTest::Traces
