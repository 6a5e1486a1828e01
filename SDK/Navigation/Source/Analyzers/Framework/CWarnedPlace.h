#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <algorithm>
#include <limits>

namespace Navigation
{
// The place last warned of (a camera, a level crossing, a dangerous turn), so that it is warned of once an approach:
// not again when a run that missed it finds it again nearer, but again once it is found farther off than it has been
// since (the vehicle passed it and comes back, or drives to it on another route).
class CWarnedPlace
{
public:
    // Whether the place found `distance` metres ahead is to be warned of now; an invalid position is none found.
    bool Warn(const Library::LONGPOSITION& position, double distance)
    {
        if (!position.IsValid())
            return false;
        if (position != m_position || distance > m_nearest + kNewApproachMetres)
        {
            m_position = position;
            m_nearest = distance;
            return true;
        }
        m_nearest = std::min(m_nearest, distance);
        return false;
    }

    // A place met without a warning (a turn the vehicle is already in): not warned of on this approach.
    void Silence(const Library::LONGPOSITION& position)
    {
        if (position != m_position)
            m_nearest = std::numeric_limits<double>::infinity();
        m_position = position;
    }

private:
    // Farther than the search's distances move between two runs on one approach.
    static constexpr double kNewApproachMetres = 50.0;

    Library::LONGPOSITION m_position;
    double m_nearest = 0.0;  // metres, the nearest the place has been found since it was warned of
};
}  // namespace Navigation
