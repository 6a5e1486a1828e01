/*
 * Keeps both per-lane lists at one length.
 */
#include "MapReader/Source/MapReader/MapObjects/LanesDirections.h"

void CLanesDirections::Resize(uint32_t count)
{
    m_vehicleTypes.resize(count);
    m_directions.resize(count);
}

void CLanesDirections::Set(uint32_t lane, uint8_t direction, uint16_t vehicleTypes)
{
    // at throws std::out_of_range for a bad lane before either list has changed.
    m_directions.at(lane) = direction;
    m_vehicleTypes.at(lane) = vehicleTypes;
}

void CLanesDirections::Reset()
{
    m_vehicleTypes.clear();
    m_directions.clear();
}
