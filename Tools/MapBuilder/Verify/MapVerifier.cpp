#include "MapBuilder/Verify/MapVerifier.h"

#include "MapBuilder/Verify/AreaChecks.h"
#include "MapBuilder/Verify/CentreChecks.h"
#include "MapBuilder/Verify/EngineSession.h"
#include "MapBuilder/Verify/GraphChecks.h"
#include "MapBuilder/Verify/PoiChecks.h"
#include "MapBuilder/Verify/RoadChecks.h"
#include "MapBuilder/Verify/SearchChecks.h"

namespace MapBuilder
{
std::vector<std::string> VerifyMap(const std::filesystem::path& dataRoot, const RoadNetwork& network,
                                   const std::vector<CityCentre>& centres, const std::vector<LandArea>& areas,
                                   const std::vector<Poi>& pois, const MapBuild& map)
{
    EngineSession engine(dataRoot);
    Verification verification{Library::CIso(map.folder.code.c_str()), network, centres, areas, pois, map, {}};
    if (!engine.Manager().LoadMaps({verification.iso}) || !engine.Manager().IsLoaded(verification.iso))
        return {"the map does not load"};
    CheckRoads(verification);
    CheckGraph(verification);
    CheckRestrictions(verification);
    CheckCityCentres(verification);
    CheckAreas(verification);
    CheckPois(verification);
    CheckSearchIndex(verification);
    return verification.failures;
}
}  // namespace MapBuilder
