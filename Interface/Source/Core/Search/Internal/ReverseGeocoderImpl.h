#pragma once

#include "Core/Search/ReverseGeocoder.h"

namespace Morva::Search
{
// Each request runs on the engine thread as one future chain over the engine's reverse geocoder: the road, then
// its description, converted and emitted on the main thread; any failure on the way ends in the common pool's
// failure handler, which logs it and answers with an empty list. Nothing cancels a chain.
class ReverseGeocoderImpl final : public ReverseGeocoder
{
public:
    void Search(const Position::GeoCoordinates& coordinate) override;
};
}  // namespace Morva::Search
