#pragma once

namespace Map
{
// What the country-name layer asks of the borders layer ("Map::BordersGroup", found by class in the view): the
// largest ground distance in metres at which borders are drawn. Country names are shown only up to it.
class IGroundDistanceLimit
{
public:
    virtual ~IGroundDistanceLimit() = default;
    virtual float GetMaxGroundDistance() const = 0;
};
}  // namespace Map
