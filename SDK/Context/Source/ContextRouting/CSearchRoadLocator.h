#pragma once

#include "Routing/Source/Routing/Track/Request/IRoadLocator.h"

namespace Search
{
class ISDKReverseGeocoder;
}  // namespace Search

namespace Context
{
// The road locator of compute requests answered by the search module's reverse geocoder: the road nearest to the
// position that the vehicle may use (a walkway only for a pedestrian), the point of it nearest to the position and
// the geometry index the geocoder gives that point. Start-up
// provides it once the search module is initialised; the geocoder must outlive it.
//
//   Routing::RoadLocatorService::Provide(
//       std::make_shared<Context::CSearchRoadLocator>(*Search::ISDKSearch::SharedInstance()->GetReverseGeocoder()));
class CSearchRoadLocator final : public Routing::IRoadLocator
{
public:
    explicit CSearchRoadLocator(Search::ISDKReverseGeocoder& reverseGeocoder) : m_reverseGeocoder(reverseGeocoder) {}

    // A null road where the geocoder finds none; a failed selection fails the future.
    Library::CFuture<Routing::RoadAtPosition> FindRoad(const Library::LONGPOSITION& position,
                                                       Routing::ERouteVehicle vehicle) override;

private:
    Search::ISDKReverseGeocoder& m_reverseGeocoder;
};
}  // namespace Context
