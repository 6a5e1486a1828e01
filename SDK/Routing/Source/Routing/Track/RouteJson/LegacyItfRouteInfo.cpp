/*
 * Turns the legs of a legacy itinerary into compute requests and routing settings, kept as two
 * vectors of equal length. For each leg a settings object is built first, with the legacy enum
 * numbers checked before they are cast, and then the leg's positions become requests. The first
 * leg supplies the opening waypoint as well as its own end. Options that cannot be carried over
 * only produce a warning.
 */
#include "Routing/Source/Routing/Track/RouteJson/LegacyItfRouteInfo.h"

#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include "Root/Source/Log/Log.h"

#include <array>

namespace Routing::RouteSerialize
{
namespace
{
// The vehicles by their legacy number.
constexpr std::array<ERouteVehicle, 9> kLegacyVehicles{CarBasic,   PublicBus,      Taxi,          HighOccupancyVehicle,
                                                       Pedestrian, TransportTruck, DeliveryTruck, EmergencyVehicle,
                                                       Bicycle};

void Ignored(const char* option)
{
    MORVA_LOG(Warn) << "LegacyItfRouteInfo - ITF conversion: " << option;
}

// Accepts a stored number only when it is one of the listed kinds, so an unlisted one is not cast
// as it stands but becomes 0.
CAvoids::ECountryAvoid KnownAvoid(int32_t kind)
{
    switch (kind)
    {
    case CAvoids::tolls:
    case CAvoids::ferries:
    case CAvoids::highways:
    case CAvoids::specialarea:
    case CAvoids::country:
    case CAvoids::unpaved:
        return static_cast<CAvoids::ECountryAvoid>(kind);
    default:
        return static_cast<CAvoids::ECountryAvoid>(0);
    }
}

CRoutingSettings SettingsOf(const Library::LegacyItf::ItfLeg& leg)
{
    CRoutingSettings settings(true);
    const Library::LegacyItf::ItfRouteComuteSettings& legacy = leg.settings;
    // A compute type outside Shortest to Economic leaves the value the constructor set.
    if (legacy.mComputeType >= Shortest && legacy.mComputeType <= Economic)
    {
        settings.m_eRouteComputeType = static_cast<ERouteComputeType>(legacy.mComputeType);
    }
    // The number indexes the table, so 4 gives Pedestrian, while 9 or -1 keeps the constructor's
    // vehicle.
    if (legacy.mVehicle >= 0 && legacy.mVehicle < int32_t(kLegacyVehicles.size()))
    {
        settings.m_eVehicle = kLegacyVehicles[size_t(legacy.mVehicle)];
    }
    if (legacy.mAvoidUTurns)
        Ignored("mAvoidUTurns ignored");
    if (legacy.mRouteUserInput != 1)
        Ignored("mRouteUserInput ignored");
    if (legacy.mIgnoreOneWays)
        Ignored("mIgnoreOneWays ignored");
    if (legacy.mIgnoreProhibited)
        Ignored("mIgnoreProhibited ignored");
    settings.m_bAvoidFerries = leg.avoidFerries;
    settings.m_bAvoidTollRoads = leg.avoidTollRoads;
    settings.m_bAvoidMotorways = leg.avoidMotorways;
    settings.m_bAvoidSpecialArea = leg.avoidSpecialAreas;
    settings.m_bAvoidUnPavedRoads = leg.avoidUnpavedRoads;
    for (const auto& [iso, avoid] : leg.countryAvoids)
    {
        // Entries with the same key collect in one set; an unknown kind still creates the key and
        // adds the value 0.
        settings.m_mapCountryAvoids[iso].insert(KnownAvoid(avoid.kind));
    }
    if (!leg.roadAvoids.empty())
        Ignored("ignoring road avoids");
    return settings;
}
}  // namespace

bool LegacyItfRouteInfo::FromItf(const Library::LegacyItf::Itf& itf, std::vector<CComputeRequest>& requests,
                                 std::vector<CRoutingSettings>& settings)
{
    requests.clear();
    settings.clear();
    for (const Library::LegacyItf::ItfLeg& leg : itf.legs)
    {
        const CRoutingSettings legSettings = SettingsOf(leg);
        // Only the first leg's start is read; later legs are taken to begin where the one before
        // ended. Legs A-B and B-C give requests A, B, C and the settings of legs 1, 1, 2.
        if (requests.empty())
        {
            requests.push_back(CComputeRequest::CreateFromPosition(leg.Start(), CarBasic, Exact));
            settings.push_back(legSettings);
        }
        requests.push_back(CComputeRequest::CreateFromPosition(leg.End(), CarBasic, Exact));
        settings.push_back(legSettings);
    }
    return true;
}
}  // namespace Routing::RouteSerialize
