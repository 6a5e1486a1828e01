#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Traffic/Source/Struct/TileId.h"
#include "Traffic/Source/Struct/TrafficTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Traffic
{
// The base of every received traffic record: the tile and the country it came with.
class CTrafficData
{
public:
    CTrafficData(const TileId& tile, const Library::CIso& iso) : m_tile(tile), m_iso(iso) {}
    virtual ~CTrafficData() = default;

    const TileId& GetTileId() const { return m_tile; }
    const Library::CIso& GetIso() const { return m_iso; }

private:
    TileId m_tile;
    Library::CIso m_iso;
};

// One TMC message as received. The TMC country code, table number, location code and direction make the id of the
// entry decoded from it (CTmcMessageParser::MakeCompositeId).
class CTmcMessage : public CTrafficData
{
public:
    using CTrafficData::CTrafficData;

    uint8_t m_nCountryCode = 0;  // the TMC country code, 0 to 15
    uint8_t m_nTableNumber = 0;
    uint16_t m_nLocationCode = 0;
    uint8_t m_nDirection = 0;
    uint16_t m_nEventCode = 0;
    uint8_t m_nExtent = 0;   // location steps the message spans; 2 and more expand it along its path
    double m_dDelay = -1.0;  // seconds; -1 unknown
    EJamFactor m_eJamFactor = JamUnknown;
    int32_t m_nStartOffset = 0;  // metres cut from the start of the located path; negative counts as 0
    int32_t m_nEndOffset = 0;
    uint32_t m_nUpdateTick = 0;  // CLowTime::TimeGetTickApp of the parse
    bool m_bFlow = false;        // the event code was made from a speed
    ETrafficProvider m_eProvider = ProviderNone;
};

// The records of one reply under one tile id, on their way to the traffic manager.
struct TileTrafficData
{
    TileTrafficData(const TileId& tile, std::vector<std::shared_ptr<CTrafficData>>&& records)
        : m_tile(tile), m_records(std::move(records))
    {
    }

    TileId m_tile;
    std::vector<std::shared_ptr<CTrafficData>> m_records;
};
}  // namespace Traffic
