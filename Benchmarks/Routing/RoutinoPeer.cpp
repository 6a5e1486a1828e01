/*
 * Builds a routing database by running the planetsplitter program through the shell, then answers
 * nearest-point and quickest-route queries on it through the Routino library. The constructor does
 * all the preparation in a fixed order, each step needing the one before, and throws at the first
 * that fails. Both queries then reuse the one loaded database and its motorcar profile.
 */
#include "RoutinoPeer.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace RoutingBenchmark
{
namespace
{
// Where the routino-common package installs its profiles.
constexpr const char* kProfiles = "/usr/share/routino/profiles.xml";
// Names the database files for both planetsplitter and Routino_LoadDatabase, which must agree to
// find them.
constexpr const char* kPrefix = "peer";

void Require(bool ok, const std::string& what)
{
    if (!ok)
        throw std::runtime_error("Routino: " + what + " (error " + std::to_string(Routino_errno) +
                                 "; install it with scripts/install-deps.sh)");
}
}  // namespace

void RoutinoPeer::WaypointDeleter::operator()(Routino_Waypoint* waypoint) const
{
    // The library allocates waypoints in C, so they go back through free, not delete.
    std::free(waypoint);
}

RoutinoPeer::RoutinoPeer(const std::filesystem::path& osmFile, EStraightNodes straightNodes)
{
    // The paths are the peer's own folder and a file of the build: nothing from outside reaches the shell.
    const std::string pruning = straightNodes == EStraightNodes::Kept ? " --prune-straight=0" : "";
    const std::string command = "planetsplitter --dir='" + m_folder.Path() + "' --prefix=" + kPrefix + pruning + " '" +
                                osmFile.string() + "' > '" + m_folder.Path("planetsplitter.log") + "' 2>&1";
    // std::system returns only once the shell command has ended, so the database files are
    // complete before they are loaded.
    Require(std::system(command.c_str()) == 0, "planetsplitter failed on " + osmFile.string());
    Require(Routino_CheckAPIVersion() == ROUTINO_ERROR_NONE, "the library's version differs from its header's");
    m_pDatabase = Routino_LoadDatabase(m_folder.Path().c_str(), kPrefix);
    Require(m_pDatabase != nullptr, "cannot load the database");
    Require(Routino_ParseXMLProfiles(kProfiles) == 0, std::string("cannot read ") + kProfiles);
    m_pProfile = Routino_GetProfile("motorcar");
    // Validation checks the profile against the database, so it has to follow both loads.
    Require(m_pProfile != nullptr && Routino_ValidateProfile(m_pDatabase, m_pProfile) == 0,
            "no motorcar profile for the database");
}

RoutinoPeer::~RoutinoPeer()
{
    // Members are destroyed after this body, so the database is unloaded while m_folder still
    // exists.
    if (m_pDatabase != nullptr)
        Routino_UnloadDatabase(m_pDatabase);
    Routino_FreeXMLProfiles();
}

RoutinoPeer::Waypoint RoutinoPeer::FindWaypoint(double latitude, double longitude) const
{
    return Waypoint(Routino_FindWaypoint(m_pDatabase, m_pProfile, latitude, longitude));
}

bool RoutinoPeer::FastestRoute(Routino_Waypoint& from, Routino_Waypoint& to) const
{
    Routino_Waypoint* waypoints[] = {&from, &to};
    // Without an output format the route is found and kept in the library; the answer is only its error.
    Routino_Output* output = Routino_CalculateRoute(m_pDatabase, m_pProfile, Routino_GetTranslation(nullptr), waypoints,
                                                    2, ROUTINO_ROUTE_QUICKEST, nullptr);
    if (output != nullptr)
        Routino_DeleteRoute(output);
    return Routino_errno == ROUTINO_ERROR_NONE;
}
}  // namespace RoutingBenchmark
