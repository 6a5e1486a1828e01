#pragma once

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"
#include "Navigation/Source/Analyzers/Results/CStreetInfo.h"

#include "Position/Source/Position/Location/CLocationBundle.h"

#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <vector>

namespace Navigation
{
// Names the road under the vehicle: each run reverse-geocodes the latest fix, tells from the road's geometry whether
// the vehicle travels against it (which swaps the sides of the house numbers) and publishes the street when it
// changed. With or without a route.
class CCurrentStreetAnalyzer : public CBaseAnalyzer
{
public:
    using CBaseAnalyzer::CBaseAnalyzer;

    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;
    void AnalyzerTask() override;
    void NotifyWithLastValue(bool reset) override;

    // Whether a course runs against the road's geometry at the snap index (the point that ends the matched segment):
    // more than 135 degrees off the segment's heading. A geometry of fewer than two points has no heading: forward.
    static bool TravelsBackward(const std::vector<Library::LONGPOSITION>& geometry, int32_t snapIndex,
                                Library::Heading course);

private:
    // Publication from the dispatcher, always a turn later; the run ends.
    void Notify(const CStreetInfo& info);

    CStreetInfo m_lastInfo;
    Position::CLocationBundle m_location;
};
}  // namespace Navigation
