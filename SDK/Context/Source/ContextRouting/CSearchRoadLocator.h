#pragma once

#include "Routing/Source/Routing/Track/Request/IRoadLocator.h"

namespace MapReader
{
class CompactGraphs;
}  // namespace MapReader
namespace Search
{
class ISDKReverseGeocoder;
}  // namespace Search

namespace Context
{
// The road locator of compute requests answered by the search module's reverse geocoder: the road nearest to the
// position that the vehicle may use (a walkway only for a pedestrian), the point of it nearest to the position and
// the geometry index the geocoder gives that point. Given the store of the maps' compact graphs, a car's lookup
// starts the builds of the maps at the position, whose road indexes the geocoder then reads. Start-up provides it
// once the search module is initialised; the geocoder and the store must outlive it.
//
//   Routing::RoadLocatorService::Provide(std::make_shared<Context::CSearchRoadLocator>(
//       *Search::ISDKSearch::SharedInstance()->GetReverseGeocoder(), &engine.CompactGraphs()));
class CSearchRoadLocator final : public Routing::IRoadLocator
{
public:
    explicit CSearchRoadLocator(Search::ISDKReverseGeocoder& reverseGeocoder,
                                MapReader::CompactGraphs* graphs = nullptr)
        : m_reverseGeocoder(reverseGeocoder), m_pGraphs(graphs)
    {
    }

    // A null road where the geocoder finds none; a failed selection fails the future.
    Library::CFuture<Routing::RoadAtPosition> FindRoad(const Library::LONGPOSITION& position,
                                                       Routing::ERouteVehicle vehicle) override;

private:
    Search::ISDKReverseGeocoder& m_reverseGeocoder;
    MapReader::CompactGraphs* const m_pGraphs;
};
}  // namespace Context
