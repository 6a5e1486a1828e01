/*
 * Answers directions requests on a loopback server with a way drawn by the test's planner. Reply
 * reads the two places from the request target, asks the planner for the way between them and lets
 * Answer write it as JSON; if either place cannot be read, it replies with status 400. Positions
 * are whole hundred-thousandths of a degree inside and decimal degrees in the request and the
 * steps.
 */
#include "Navigation/Drives/DirectionsServer.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
#include "Library/Source/Geo/Geometry.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace NavigationTest
{
namespace
{
constexpr const char* kDirectionsPath = "/v1/api/directions";

// The value of a query parameter "latitude,longitude" of the target ("%2C" for the comma), as a position.
std::optional<Library::LONGPOSITION> PlaceOf(const std::string& target, const std::string& name)
{
    const size_t at = target.find(name + "=");
    if (at == std::string::npos)
        return std::nullopt;
    // For the last parameter find returns npos, which makes the count larger than what is left,
    // and substr then takes the rest of the target.
    std::string value = target.substr(at + name.size() + 1, target.find('&', at) - at - name.size() - 1);
    const size_t comma = value.find("%2C");
    if (comma == std::string::npos)
        return std::nullopt;
    const double latitude = std::stod(value.substr(0, comma));
    const double longitude = std::stod(value.substr(comma + 3));
    // The query gives latitude first, the position takes longitude first. Rounding matters because
    // a product such as 7.4279 * 100000 may fall just below the whole number.
    return Library::LONGPOSITION(static_cast<int32_t>(std::lround(longitude * 100000.0)),
                                 static_cast<int32_t>(std::lround(latitude * 100000.0)));
}

// A polyline's characters as a JSON string's: its backslashes doubled.
std::string JsonText(const std::string& text)
{
    // The polyline alphabet has a backslash but no quotes or control characters, so nothing else
    // needs escaping.
    std::string escaped;
    for (const char c : text)
        escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return escaped;
}

std::string PositionJson(const Library::LONGPOSITION& position)
{
    // The longest text for valid coordinates is 45 characters, so it fits.
    char text[64];
    std::snprintf(text, sizeof text, R"({"latitude":%.5f,"longitude":%.5f})", position.lY / 100000.0,
                  position.lX / 100000.0);
    return text;
}

// Left or right at the corner b of a, b, c, by the sign of the turn on the plane of the positions.
const char* TurnAt(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b, const Library::LONGPOSITION& c)
{
    // East then north gives 1 * 1 - 0 * 0 = 1, a left turn; a straight line gives 0 and counts as
    // right. The products are taken as doubles because they could overflow 32 bits.
    const double cross =
        static_cast<double>(b.lX - a.lX) * (c.lY - b.lY) - static_cast<double>(b.lY - a.lY) * (c.lX - b.lX);
    return cross > 0.0 ? "JTLeft" : "JTRight";
}
}  // namespace

DirectionsServer::DirectionsServer(std::string iso, Planner planner, double kmh)
    : m_iso(std::move(iso)), m_planner(std::move(planner)), m_dKmh(kmh)
{
    // The handler keeps this, so the object must stay at its address while the server runs.
    m_server.Serve(kDirectionsPath, [this](const MorvaTest::HttpRecordedRequest& request) { return Reply(request); });
}

std::string DirectionsServer::Origin() const
{
    return m_server.Url("");
}

MorvaTest::HttpReply DirectionsServer::Reply(const MorvaTest::HttpRecordedRequest& request) const
{
    const std::optional<Library::LONGPOSITION> origin = PlaceOf(request.target, "origin");
    const std::optional<Library::LONGPOSITION> destination = PlaceOf(request.target, "destination");
    if (!origin || !destination)
        return MorvaTest::HttpReply::Answer(400, R"({"status":"INVALID_REQUEST"})");
    return MorvaTest::HttpReply::Answer(200, Answer(m_planner(*origin, *destination), m_iso, m_dKmh),
                                        {{"Content-Type", "application/json"}});
}

// The way needs at least one position, since its front and back are read, and the speed must be
// above zero.
std::string DirectionsServer::Answer(const Way& way, const std::string& iso, double kmh)
{
    double metres = 0.0;
    for (size_t i = 1; i < way.size(); ++i)
        metres += Library::Geometry::HaversineDistance(way[i - 1], way[i]);
    // 1000 m at 50 km/h take 72 s.
    const int seconds = static_cast<int>(std::lround(metres / (kmh / 3.6)));
    std::string steps =
        R"({"junction_type":"JTStart","country_code":")" + iso + R"(","position":)" + PositionJson(way.front()) + "}";
    // Only inner positions are corners: a way of three gives one turn, a way of two none. Writing
    // i + 1 on the left avoids subtracting from an unsigned size.
    for (size_t i = 1; i + 1 < way.size(); ++i)
        steps += R"(,{"junction_type":")" + std::string(TurnAt(way[i - 1], way[i], way[i + 1])) + R"(","position":)" +
                 PositionJson(way[i]) + "}";
    steps += R"(,{"junction_type":"JTEnd","position":)" + PositionJson(way.back()) + "}";
    return R"({"status":"OK","routes":[{"route":{},"legs":[{"route":")" +
           JsonText(Library::CGooglePolyline::Encode(way).GetBuffer()) + R"(","duration":{"value":)" +
           std::to_string(seconds) + R"(}}],"steps":[)" + steps + "]}]}";
}
}  // namespace NavigationTest
