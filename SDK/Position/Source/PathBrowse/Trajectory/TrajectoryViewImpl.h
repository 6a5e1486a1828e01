#pragma once

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"

#include "Library/Source/Geo/LongPosition.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Position
{
// The polyline of one road part, owned by the view.
class TrajectoryViewImpl final : public ITrajectory::IView
{
public:
    explicit TrajectoryViewImpl(std::vector<Library::LONGPOSITION> points) : m_points(std::move(points)) {}

    // No bounds check.
    const Library::LONGPOSITION& operator[](size_t index) const override { return m_points[index]; }
    size_t Size() const override { return m_points.size(); }

private:
    std::vector<Library::LONGPOSITION> m_points;
};
}  // namespace Position
