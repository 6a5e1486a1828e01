/*
 * Traffic records that carry their location as positions, for TMC events with or without a delay
 * and for measured flow. The shared base stores the positions and gives the record its hash code
 * and location key on construction; the classes below it add their payload and answer the virtual
 * getters for it. Getters they leave alone return the defaults of COpenLRData.
 */
#pragma once

#include "Traffic/Source/Struct/OpenLRData.h"

namespace Traffic
{
// A record located by a plain list of positions instead of reference bytes. Its hash code starts at 17 and takes
// each position as h = (h + longitude) * 37 + latitude, in unsigned 32-bit arithmetic.
class CGeoCoordinatesData : public COpenLRData
{
public:
    // Passes an empty reference to the base, so the hash code and key come from the positions
    // alone. An empty list leaves the hash code 0 and the key empty.
    CGeoCoordinatesData(const std::vector<Library::LONGPOSITION>& coordinates, const Library::CIso& iso,
                        const TileId& tile, ETrafficProvider provider, uint32_t updateTick);

    // The inherited test looks at the reference bytes, which are empty in these records, so it has
    // to be replaced.
    bool IsValid() const override { return !m_vecCoordinates.empty(); }
    const std::vector<Library::LONGPOSITION>& GetGeoCoordinates() const { return m_vecCoordinates; }

private:
    std::vector<Library::LONGPOSITION> m_vecCoordinates;
};

// Has no delay of its own: GetDelay stays at -1.0, which CalculateDelayAndJamFactor treats as
// unset.
class CGeoCoordinatesTMCEvent : public CGeoCoordinatesData
{
public:
    CGeoCoordinatesTMCEvent(const std::vector<Library::LONGPOSITION>& coordinates, const Library::CIso& iso,
                            const TileId& tile, ETrafficProvider provider, uint16_t eventCode, uint32_t updateTick)
        : CGeoCoordinatesData(coordinates, iso, tile, provider, updateTick), m_nEventCode(eventCode)
    {
    }
    EType GetType() const override { return GeoTmcEvent; }
    uint16_t GetTmcEventCode() const override { return m_nEventCode; }

private:
    uint16_t m_nEventCode;
};

// Adds the reported delay but no speed, so GetSpeed stays at the default 0, which here does not
// mean a standstill.
class CGeoCoordinatesTMCEventWithDelay : public CGeoCoordinatesTMCEvent
{
public:
    CGeoCoordinatesTMCEventWithDelay(const std::vector<Library::LONGPOSITION>& coordinates, const Library::CIso& iso,
                                     const TileId& tile, ETrafficProvider provider, uint16_t eventCode, double delay,
                                     uint32_t updateTick)
        : CGeoCoordinatesTMCEvent(coordinates, iso, tile, provider, eventCode, updateTick), m_dDelay(delay)
    {
    }
    EType GetType() const override { return GeoTmcEventWithDelay; }
    double GetDelay() const override { return m_dDelay; }

private:
    double m_dDelay;
};

// Derives from the position base and not from the event classes, so its event code stays 0.
class CGeoCoordinatesTrafficFlowWithDelayAndJamFactor : public CGeoCoordinatesData
{
public:
    CGeoCoordinatesTrafficFlowWithDelayAndJamFactor(const std::vector<Library::LONGPOSITION>& coordinates,
                                                    const Library::CIso& iso, const TileId& tile,
                                                    ETrafficProvider provider, uint8_t speed, double delay,
                                                    EJamFactor jam, uint32_t updateTick)
        : CGeoCoordinatesData(coordinates, iso, tile, provider, updateTick),
          m_nSpeed(speed),
          m_dDelay(delay),
          m_eJamFactor(jam)
    {
    }
    EType GetType() const override { return GeoTrafficFlowWithDelayAndJamFactor; }
    uint8_t GetSpeed() const override { return m_nSpeed; }
    double GetDelay() const override { return m_dDelay; }
    EJamFactor GetJamFactor() const override { return m_eJamFactor; }

private:
    uint8_t m_nSpeed;
    double m_dDelay;
    EJamFactor m_eJamFactor;
};
}  // namespace Traffic
