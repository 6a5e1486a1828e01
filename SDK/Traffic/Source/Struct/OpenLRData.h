/*
 * Defines the traffic records that a location reference places on the map, as a small class tree.
 * The base owns the location, its hash code and key, the provider and the update tick; derived
 * classes add an event code, delay, speed, expiration or jam factor. Readers work through the base
 * pointer: GetType tells which fields a record really has, and the getters of the others return
 * neutral defaults. Apart from the polyline record's coordinates and style, the classes offer no
 * public way to change a record after construction.
 */
#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Traffic/Source/Struct/TrafficData.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Traffic
{
// A traffic record located by an OpenLR binary location reference, or (CGeoCoordinatesData) by a list of
// positions. Immutable once made; the parser fills a polyline record's polyline and style before it shares it.
//
// The hash code is the id of the record's location and of the entry made from it: the 32-bit FNV-1 hash of the
// reference bytes, or a coordinate hash. Two references can share it, so the decoded-location cache is keyed by
// GetLocationKey, the whole location.
class COpenLRData : public CTrafficData
{
public:
    using Ptr = std::shared_ptr<COpenLRData>;

    // Record type codes (GetType).
    enum EType : int
    {
        // Every concrete class returns a code of its own, also when it derives from another
        // concrete class. A test for TmcEvent therefore misses a TmcEventWithDelay, although that
        // object is a COpenLRTMCEvent too.
        TmcEvent = 0,
        TmcEventWithDelay = 1,
        TmcEventWithDelayAndExpiration = 2,
        TmcEventWithDelayAndExpirationAndPolyline = 3,
        TmcEventWithSpeed = 4,
        TmcEventWithSpeedAndExpiration = 5,
        TrafficFlow = 6,
        TrafficFlowWithJamFactor = 7,
        GeoTmcEvent = 8,
        GeoTmcEventWithDelay = 9,
        GeoTrafficFlowWithDelayAndJamFactor = 10,
    };

    // Takes the reference by value and moves it in; bytes beyond the 255th are dropped before the
    // hash code and key are made.
    COpenLRData(std::vector<uint8_t> reference, const Library::CIso& iso, const TileId& tile,
                ETrafficProvider provider, uint32_t updateTick);

    // Has reference bytes (or, for geo-coordinate records, positions).
    virtual bool IsValid() const { return !m_vecReference.empty(); }
    // Pure, so the base cannot be created itself and a new record class has to choose its code.
    virtual EType GetType() const = 0;
    // The defaults from here on stand for fields the record type does not carry.
    virtual uint16_t GetTmcEventCode() const { return 0; }
    // -1.0 is the value CalculateDelayAndJamFactor takes as unset and replaces by an estimate.
    virtual double GetDelay() const { return -1.0; }  // seconds
    // The default 0 is not kNoSpeed, which is 255. CalculateDelayAndJamFactor reads 0 as a
    // standstill, so a record type without a speed needs kNoSpeed there.
    virtual uint8_t GetSpeed() const { return 0; }     // km/h
    virtual EJamFactor GetJamFactor() const { return JamUnknown; }
    virtual uint32_t GetExpirationTime() const { return 0; }

    // 0 for a record that is not valid.
    uint32_t GetHashCode() const { return m_nHashCode; }
    // The whole location, distinct for distinct references and coordinate lists.
    const std::string& GetLocationKey() const { return m_strLocationKey; }
    uint32_t GetUpdateTimeStamp() const { return m_nUpdateTick; }
    // Points into the record's own storage and lasts only as long as the record. The bytes have no
    // terminator: read no more than GetLocationReferenceLength of them.
    const uint8_t* GetLocationReference() const { return m_vecReference.data(); }
    // The cast loses nothing, because the constructor limits the reference to 255 bytes.
    uint8_t GetLocationReferenceLength() const { return static_cast<uint8_t>(m_vecReference.size()); }
    ETrafficProvider GetProvider() const { return m_eProvider; }

protected:
    // For derived classes whose location is not the reference bytes. Hash code and key must
    // describe the same location, so they are set together.
    void SetLocation(uint32_t hashCode, std::string key);

private:
    // Stays 0 without a location, but a hash may also come out as 0, so IsValid is the test for
    // validity.
    uint32_t m_nHashCode = 0;
    // Holds raw bytes after a one-letter prefix and may contain zeros, so it has to be used with
    // its length and not as a C string.
    std::string m_strLocationKey;
    uint32_t m_nUpdateTick = 0;
    std::vector<uint8_t> m_vecReference;  // at most 255 bytes
    ETrafficProvider m_eProvider = ProviderNone;
};

// The 32-bit FNV-1 hash: start 2166136261, per byte multiply by 16777619, then exclusive-or the byte.
uint32_t Fnv1Hash(const uint8_t* bytes, size_t length);

// Base of the event records below, which all inherit its event code. It reports neither delay nor
// speed, so those getters keep their defaults.
class COpenLRTMCEvent : public COpenLRData
{
public:
    COpenLRTMCEvent(std::vector<uint8_t> reference, const Library::CIso& iso, const TileId& tile,
                    ETrafficProvider provider, uint16_t eventCode, uint32_t updateTick)
        : COpenLRData(std::move(reference), iso, tile, provider, updateTick), m_nEventCode(eventCode)
    {
    }
    EType GetType() const override { return TmcEvent; }
    uint16_t GetTmcEventCode() const override { return m_nEventCode; }

private:
    uint16_t m_nEventCode;
};

// The delay is handed on as given; a negative one is not clamped here.
class COpenLRTMCEventWithDelay : public COpenLRTMCEvent
{
public:
    COpenLRTMCEventWithDelay(std::vector<uint8_t> reference, const Library::CIso& iso, const TileId& tile,
                             ETrafficProvider provider, uint16_t eventCode, double delay, uint32_t updateTick)
        : COpenLRTMCEvent(std::move(reference), iso, tile, provider, eventCode, updateTick), m_dDelay(delay)
    {
    }
    EType GetType() const override { return TmcEventWithDelay; }
    double GetDelay() const override { return m_dDelay; }

private:
    double m_dDelay;
};

class COpenLRTMCEventWithDelayAndExpiration : public COpenLRTMCEventWithDelay
{
public:
    COpenLRTMCEventWithDelayAndExpiration(std::vector<uint8_t> reference, const Library::CIso& iso, const TileId& tile,
                                          ETrafficProvider provider, uint16_t eventCode, double delay,
                                          uint32_t expiration, uint32_t updateTick)
        : COpenLRTMCEventWithDelay(std::move(reference), iso, tile, provider, eventCode, delay, updateTick),
          m_nExpiration(expiration)
    {
    }
    EType GetType() const override { return TmcEventWithDelayAndExpiration; }
    uint32_t GetExpirationTime() const override { return m_nExpiration; }

private:
    uint32_t m_nExpiration;
};

// Carries the polyline and style the server drew: an online map has no roads to match against.
class COpenLRTMCEventWithDelayAndExpirationAndPolyline : public COpenLRTMCEventWithDelay
{
public:
    // Leaves the polyline empty and the style at its default; both are filled in afterwards
    // through GetCoordinates and SetStyle.
    COpenLRTMCEventWithDelayAndExpirationAndPolyline(std::vector<uint8_t> reference, const Library::CIso& iso,
                                                     const TileId& tile, ETrafficProvider provider, uint16_t eventCode,
                                                     double delay, uint32_t expiration, uint32_t updateTick)
        : COpenLRTMCEventWithDelay(std::move(reference), iso, tile, provider, eventCode, delay, updateTick),
          m_nExpiration(expiration)
    {
    }
    EType GetType() const override { return TmcEventWithDelayAndExpirationAndPolyline; }
    uint32_t GetExpirationTime() const override { return m_nExpiration; }
    // The writable access is for filling the polyline before the record is shared. Nothing here
    // locks, so changing it later would race with readers.
    std::vector<Library::LONGPOSITION>& GetCoordinates() { return m_vecCoordinates; }
    const std::vector<Library::LONGPOSITION>& GetCoordinates() const { return m_vecCoordinates; }
    const CTrafficEntry::TrafficVisualStyle& GetStyle() const { return m_style; }
    void SetStyle(const CTrafficEntry::TrafficVisualStyle& style) { m_style = style; }

private:
    // Kept here because the class derives from the delay record and not from the one with an
    // expiration; a cast to COpenLRTMCEventWithDelayAndExpiration fails.
    uint32_t m_nExpiration;
    std::vector<Library::LONGPOSITION> m_vecCoordinates;
    CTrafficEntry::TrafficVisualStyle m_style;
};

// Carries a speed in place of a delay: GetDelay stays at -1.0, so the delay is open to being
// worked out from the speed.
class COpenLRTMCEventWithSpeed : public COpenLRTMCEvent
{
public:
    COpenLRTMCEventWithSpeed(std::vector<uint8_t> reference, const Library::CIso& iso, const TileId& tile,
                             ETrafficProvider provider, uint16_t eventCode, uint8_t speed, uint32_t updateTick)
        : COpenLRTMCEvent(std::move(reference), iso, tile, provider, eventCode, updateTick), m_nSpeed(speed)
    {
    }
    EType GetType() const override { return TmcEventWithSpeed; }
    uint8_t GetSpeed() const override { return m_nSpeed; }

private:
    uint8_t m_nSpeed;
};

class COpenLRTMCEventWithSpeedAndExpiration : public COpenLRTMCEventWithSpeed
{
public:
    COpenLRTMCEventWithSpeedAndExpiration(std::vector<uint8_t> reference, const Library::CIso& iso, const TileId& tile,
                                          ETrafficProvider provider, uint16_t eventCode, uint8_t speed,
                                          uint32_t expiration, uint32_t updateTick)
        : COpenLRTMCEventWithSpeed(std::move(reference), iso, tile, provider, eventCode, speed, updateTick),
          m_nExpiration(expiration)
    {
    }
    EType GetType() const override { return TmcEventWithSpeedAndExpiration; }
    uint32_t GetExpirationTime() const override { return m_nExpiration; }

private:
    uint32_t m_nExpiration;
};

// Measured flow without an event: the event code stays 0 and the delay -1.0.
class COpenLRTrafficFlow : public COpenLRData
{
public:
    COpenLRTrafficFlow(std::vector<uint8_t> reference, const Library::CIso& iso, const TileId& tile,
                       ETrafficProvider provider, uint8_t speed, uint32_t updateTick)
        : COpenLRData(std::move(reference), iso, tile, provider, updateTick), m_nSpeed(speed)
    {
    }
    EType GetType() const override { return TrafficFlow; }
    uint8_t GetSpeed() const override { return m_nSpeed; }

private:
    uint8_t m_nSpeed;
};

// Adds just the jam factor; speed comes from the flow record, and the delay still reads as unset.
class COpenLRTrafficFlowWithJamFactor : public COpenLRTrafficFlow
{
public:
    COpenLRTrafficFlowWithJamFactor(std::vector<uint8_t> reference, const Library::CIso& iso, const TileId& tile,
                                    ETrafficProvider provider, uint8_t speed, EJamFactor jam, uint32_t updateTick)
        : COpenLRTrafficFlow(std::move(reference), iso, tile, provider, speed, updateTick), m_eJamFactor(jam)
    {
    }
    EType GetType() const override { return TrafficFlowWithJamFactor; }
    EJamFactor GetJamFactor() const override { return m_eJamFactor; }

private:
    EJamFactor m_eJamFactor;
};
}  // namespace Traffic
