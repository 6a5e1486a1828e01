#pragma once

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"
#include "Navigation/Source/Analyzers/PoiOnRoute/PoiTileReads.h"
#include "Navigation/Source/Analyzers/Results/CPoiInfo.h"

#include "MapReader/Source/MapReader/Poi/IPoi.h"
#include "Position/Source/Position/Location/CLocation.h"
#include "Root/Source/Containers/IEnumerator.h"

#include "Library/Source/Async/CFuture.h"

#include <memory>
#include <vector>

namespace Navigation
{
// The places of the watched categories near the vehicle (schools and kindergartens unless the warning settings say
// otherwise), with or without a route: each run reads the POI tiles around the vehicle, keeps the watched ones
// within the distance (in map units, 1e-5 degree, as the settings give it), reads their names and publishes the
// list when it changed. The order is the tiles' and, within a tile, the reader's; nothing is sorted or merged.
class CPoisAnalyzer : public CBaseAnalyzer
{
public:
    using CBaseAnalyzer::CBaseAnalyzer;

    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;
    void AnalyzerTask() override;
    void NotifyWithLastValue(bool reset) override;

private:
    // The watched POIs within the distance of the vehicle, in the order read; then their names, then the list.
    Library::CFuture<Library::CVoid> Select(std::vector<PoiRead> tiles);
    // Publication a dispatcher turn later; the run ends.
    void Notify(std::vector<CPoiInfo> pois);

    std::vector<CPoiInfo> m_lastValue;
    Position::CLocation m_location;
};
}  // namespace Navigation
