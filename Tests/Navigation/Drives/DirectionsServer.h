#pragma once

#include "Support/Servers/LoopbackHttpServer.h"

#include "Library/Source/Geo/LongPosition.h"

#include <functional>
#include <string>
#include <vector>

namespace NavigationTest
{
// The system's own directions service on a loopback server: every request is answered with the way its planner
// draws from the request's origin to its destination, as one leg with a step at every corner, driven at a steady
// speed, in the service's answer format.
//
//   DirectionsServer directions("deu", [](auto origin, auto destination) { return {origin, corner, destination}; });
//   options.directions = directions.Origin();
class DirectionsServer
{
public:
    using Way = std::vector<Library::LONGPOSITION>;
    using Planner = std::function<Way(const Library::LONGPOSITION& origin, const Library::LONGPOSITION& destination)>;

    DirectionsServer(std::string iso, Planner planner, double kmh = 50.0);

    // Where the service is: scheme, host and port.
    std::string Origin() const;
    std::vector<MorvaTest::HttpRecordedRequest> Requests() const { return m_server.Requests(); }

    // The answer to a way, for the service's path.
    static std::string Answer(const Way& way, const std::string& iso, double kmh);

private:
    MorvaTest::HttpReply Reply(const MorvaTest::HttpRecordedRequest& request) const;

    const std::string m_iso;
    const Planner m_planner;
    const double m_dKmh;
    MorvaTest::LoopbackHttpServer m_server;
};
}  // namespace NavigationTest
