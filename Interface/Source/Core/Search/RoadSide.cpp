#include "Core/Search/Internal/RoadSide.h"

#include "Library/Source/Geo/Heading.h"

namespace Morva::Search
{
bool LiesLeftOfRoad(const std::vector<Library::LONGPOSITION>& geometry, int snapIndex,
                    const Library::LONGPOSITION& onRoad, const Library::LONGPOSITION& position)
{
    if (geometry.size() < 2 || onRoad == position)
        return false;
    size_t end = geometry.size() - 1;
    if (snapIndex <= 0)
        end = 1;
    else if (static_cast<size_t>(snapIndex) < geometry.size())
        end = static_cast<size_t>(snapIndex);
    const Library::Heading road = geometry[end - 1].GetHeading(geometry[end]);
    const Library::Heading towardsPosition = onRoad.GetHeading(position);
    if (!road.IsValid() || !towardsPosition.IsValid())
        return false;
    // Bearings count clockwise from north: a negative turn from the road towards the position is to the left.
    return towardsPosition - road < 0.0f;
}
}  // namespace Morva::Search
