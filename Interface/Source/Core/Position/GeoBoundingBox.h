#pragma once

// A geographic box of the public interface by its four corners: the first corner given, the two mixed ones, the
// second corner given. Made of a north-west and a south-east corner, the corners are north-west, north-east,
// south-west, south-east. The box made without corners is empty: four invalid coordinates.
//
//   const Morva::Position::GeoBoundingBox monaco({43.75, 7.40}, {43.72, 7.44});
//   monaco.Corner(2);   // south-west: 43.72, 7.40

#include "Core/Position/GeoCoordinates.h"

#include <array>
#include <cstddef>

namespace Morva::Position
{
class GeoBoundingBox
{
public:
    GeoBoundingBox() = default;
    GeoBoundingBox(const GeoCoordinates& first, const GeoCoordinates& second)
        : m_corners{first, GeoCoordinates(first.Latitude(), second.Longitude()),
                    GeoCoordinates(second.Latitude(), first.Longitude()), second}
    {
    }

    // 0 to 3.
    const GeoCoordinates& Corner(std::size_t index) const { return m_corners.at(index); }
    const GeoCoordinates& TopLeft() const { return m_corners[0]; }
    const GeoCoordinates& BottomRight() const { return m_corners[3]; }

    friend bool operator==(const GeoBoundingBox&, const GeoBoundingBox&) = default;

private:
    std::array<GeoCoordinates, 4> m_corners;
};
}  // namespace Morva::Position
