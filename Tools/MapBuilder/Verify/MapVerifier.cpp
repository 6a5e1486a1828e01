/*
 * Loads one built map into an engine session and runs a fixed series of named checks on it. The
 * checks share one Verification object, which carries the built data and the engine's readers to
 * them and brings their failures and notes back. Loading has to come first, since the checks read
 * the map through that session. The result is the failure list in the order in which the checks
 * added to it.
 */
#include "MapBuilder/Verify/MapVerifier.h"

#include "MapBuilder/Verify/AddressChecks.h"
#include "MapBuilder/Verify/AreaChecks.h"
#include "MapBuilder/Verify/BrunnelChecks.h"
#include "MapBuilder/Verify/BuildingChecks.h"
#include "MapBuilder/Verify/CameraChecks.h"
#include "MapBuilder/Verify/CentreChecks.h"
#include "MapBuilder/Verify/CompactGraphChecks.h"
#include "MapBuilder/Verify/EngineSession.h"
#include "MapBuilder/Verify/GraphChecks.h"
#include "MapBuilder/Verify/LaneChecks.h"
#include "MapBuilder/Verify/PoiChecks.h"
#include "MapBuilder/Verify/RoadChecks.h"
#include "MapBuilder/Verify/SearchChecks.h"
#include "MapBuilder/Verify/SignChecks.h"

namespace MapBuilder
{
std::vector<std::string> VerifyMap(const std::filesystem::path& dataRoot, const RoadNetwork& network,
                                   const std::vector<CityCentre>& centres, const std::vector<LandArea>& areas,
                                   const std::vector<Poi>& pois, const MapBuild& map, std::vector<std::string>* notes)
{
    // Declared before the verification, which is built from its manager and facade, and so
    // destroyed after it.
    EngineSession engine(dataRoot);
    // The values are matched to members by position, so a change to the order of Verification's
    // members has to be followed here.
    Verification verification{Library::CIso(map.folder.code.c_str()),
                              network,
                              centres,
                              areas,
                              pois,
                              map,
                              engine.Manager(),
                              engine.Facade(),
                              {},
                              {}};
    // Both the load's own answer and the manager's state are asked. When either says no, no check
    // runs and notes keeps whatever the caller had in it.
    if (!engine.Manager().LoadMaps({verification.iso}) || !engine.Manager().IsLoaded(verification.iso))
        return {"the map does not load"};
    verification.Run("the roads", [&] { CheckRoads(verification); });
    verification.Run("the routing graph", [&] { CheckGraph(verification); });
    verification.Run("the restrictions", [&] { CheckRestrictions(verification); });
    verification.Run("the compact routing graph",
                     [&] { CheckCompactGraph(verification, engine.Engine().CompactGraphs()); });
    verification.Run("the city centres", [&] { CheckCityCentres(verification); });
    verification.Run("the land-use areas", [&] { CheckAreas(verification); });
    verification.Run("the buildings", [&] { CheckBuildings(verification); });
    verification.Run("the POIs", [&] { CheckPois(verification); });
    verification.Run("the search index", [&] { CheckSearchIndex(verification); });
    verification.Run("the house numbers", [&] { CheckAddresses(verification); });
    verification.Run("the bridges, tunnels and level crossings", [&] { CheckBrunnels(verification); });
    verification.Run("the speed cameras", [&] { CheckCameras(verification); });
    verification.Run("the signposts", [&] { CheckSigns(verification); });
    verification.Run("the lanes", [&] { CheckLanes(verification); });
    // Copied after the last check, since any of them may add notes. The copy replaces what the
    // caller's list held before.
    if (notes != nullptr)
        *notes = verification.notes;
    return verification.failures;
}
}  // namespace MapBuilder
