/*
 * Keeps the recent fixes as three parallel lists with a running path length, all guarded by one
 * shared mutex. Each writer changes the lists and the length under a single exclusive lock, so the
 * lists never differ in length for a reader. Readers share the lock and return copies, which later
 * writes cannot touch.
 */
#include "Position/Source/Position/MapMatching/Filter/LocationHistory.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <mutex>

namespace Position::MapMatching
{
LocationHistory::LocationHistory(units::length::meter_t lengthLimit) : m_lengthLimit(lengthLimit) {}

void LocationHistory::Add(const Library::DOUBLEPOSITION& position, units::length::meter_t accuracy,
                          Library::Timestamp::Runtime_t timeStamp)
{
    std::unique_lock lock(m_mutex);
    // Measured before the push, while back() is still the previous fix; the first fix adds no
    // length.
    if (!m_coordinates.empty())
        m_dLength += Library::Geometry::HaversineDistance(m_coordinates.back(), position);
    m_coordinates.push_back(position);
    m_accuracies.push_back(accuracy);
    m_timeStamps.push_back(timeStamp);
    // The newest step always stays, however long: a single fix is no trace to match, and a vehicle that covers more
    // than the limit between two fixes (a fast car, a receiver of slow rate) would never be matched.
    if (m_dLength > m_lengthLimit.value() && m_coordinates.size() > 2)
    {
        // Subtracted before the erase, which shifts the indices. With a limit of 100 m and steps
        // of 60, 30 and 20 m, the sum of 110 drops to 50.
        m_dLength -= Library::Geometry::HaversineDistance(m_coordinates[0], m_coordinates[1]);
        m_coordinates.erase(m_coordinates.begin());
        m_accuracies.erase(m_accuracies.begin());
        m_timeStamps.erase(m_timeStamps.begin());
    }
}

std::vector<Library::DOUBLEPOSITION> LocationHistory::GetCoordinates() const
{
    std::shared_lock lock(m_mutex);
    return m_coordinates;
}

std::vector<units::length::meter_t> LocationHistory::GetAccuracies() const
{
    std::shared_lock lock(m_mutex);
    return m_accuracies;
}

std::vector<Library::Timestamp::Runtime_t> LocationHistory::GetTimeStamps() const
{
    std::shared_lock lock(m_mutex);
    return m_timeStamps;
}

uint64_t LocationHistory::Size() const
{
    std::shared_lock lock(m_mutex);
    return m_coordinates.size();
}

bool LocationHistory::Empty() const
{
    std::shared_lock lock(m_mutex);
    return m_coordinates.empty();
}

units::length::meter_t LocationHistory::Length() const
{
    std::shared_lock lock(m_mutex);
    return units::length::meter_t(m_dLength);
}

void LocationHistory::Clear()
{
    std::unique_lock lock(m_mutex);
    m_coordinates.clear();
    m_accuracies.clear();
    m_timeStamps.clear();
    // Without this reset the next trace would start with the old length and be trimmed too early.
    m_dLength = 0.0;
}

void LocationHistory::RemoveOldest(uint64_t count)
{
    std::unique_lock lock(m_mutex);
    // Clamped while still unsigned, so a huge count becomes the list size rather than a negative
    // offset.
    const auto removed = static_cast<std::ptrdiff_t>(std::min<uint64_t>(count, m_coordinates.size()));
    // Each removed fix takes the step to its successor with it, and the newest fix has none.
    // Removing 2 of 4 fixes subtracts steps 0-1 and 1-2 and leaves 2-3.
    for (std::ptrdiff_t i = 0; i < removed && i + 1 < static_cast<std::ptrdiff_t>(m_coordinates.size()); ++i)
        m_dLength -= Library::Geometry::HaversineDistance(m_coordinates[i], m_coordinates[i + 1]);
    m_coordinates.erase(m_coordinates.begin(), m_coordinates.begin() + removed);
    m_accuracies.erase(m_accuracies.begin(), m_accuracies.begin() + removed);
    m_timeStamps.erase(m_timeStamps.begin(), m_timeStamps.begin() + removed);
    // Subtracting leaves rounding behind; a single fix has no length at all.
    if (m_coordinates.size() < 2)
        m_dLength = 0.0;
}
}  // namespace Position::MapMatching
