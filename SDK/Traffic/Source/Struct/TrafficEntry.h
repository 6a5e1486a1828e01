#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/RoadOrientation.h"
#include "Root/Source/String/CString.h"
#include "Traffic/Source/Struct/TrafficTypes.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

namespace Traffic
{
// One traffic event laid on the road network. Its producer fills it; once it is shared only the valid flag changes
// (a newer entry for the same location supersedes it), and that flag is atomic.
//
//   auto entry = std::make_shared<Traffic::CTrafficEntry>();
//   entry->m_nEventCode = 101;
//   entry->SetRoadInfo(std::move(roads), std::move(orientations));
//   entry->SetValid(true);
class CTrafficEntry
{
public:
    // How the map's traffic layer draws the entry.
    struct TrafficVisualStyle
    {
        TrafficVisualStyle() = default;
        TrafficVisualStyle(uint32_t roadClassDetail, EJamFactor jam, bool centre)
            : m_nRoadClassDetail(roadClassDetail), m_eJamFactor(jam), m_bCentre(centre)
        {
        }
        bool operator==(const TrafficVisualStyle&) const = default;

        uint32_t m_nRoadClassDetail = 9;  // 1 to 9, the smallest of the roads'
        EJamFactor m_eJamFactor = JamUnknown;
        bool m_bCentre = true;  // drawn on the centre line: every road one-way, none closed
    };

    using Roads = std::list<std::shared_ptr<MapReader::IRoadExtended>>;
    using Orientations = std::list<MapReader::ERoadOrientation>;

    CTrafficEntry();
    CTrafficEntry(const CTrafficEntry& other);
    CTrafficEntry& operator=(const CTrafficEntry&) = delete;

    bool IsValid() const { return m_bValid.load(std::memory_order_acquire); }
    void SetValid(bool valid) { m_bValid.store(valid, std::memory_order_release); }
    bool IsEqual(const CTrafficEntry* other) const { return other && other->m_nId == m_nId; }
    bool operator==(const CTrafficEntry& other) const { return m_nId == other.m_nId; }
    bool IsAutoAvoid() const { return IsValid() && m_bAutoAvoid; }
    // Never below 0: an unknown delay counts as none.
    double GetDelay() const { return m_dDelay > 0 ? m_dDelay : 0.0; }
    // Metres along the polyline, at least 1; cached unless recompute.
    double GetLength(bool recompute = false);
    // Metres of length per second of delay; 0 without a delay.
    double GetAverageSpeed();
    void GetBoundaryRectangle(Library::LONGRECT& out) const { out = m_rcBoundary; }
    const TrafficVisualStyle& GetStyle() const { return m_style; }
    TrafficVisualStyle& GetStyle() { return m_style; }
    // Takes the roads over and derives the style's road class detail and centre flag from them.
    void SetRoadInfo(Roads&& roads, Orientations&& orientations);

    double m_dLength = 0;  // cache of GetLength; 0 not computed
    uint32_t m_nTimeCreated = 0;
    uint32_t m_nId = 0;
    uint8_t m_nExtent = 0;
    double m_dDelay = -1.0;  // seconds; -1 unknown
    uint16_t m_nEventCode = 0;
    uint32_t m_nUpdateTime = 0;
    bool m_bShow = false;
    bool m_bAutoAvoid = false;
    Root::CString m_strLocationText;
    Root::CString m_strSecondText;
    Library::CIso m_iso;
    bool m_bFlow = false;
    ETrafficProvider m_eProvider = ProviderNone;
    std::vector<int> m_vecInfoTypes;  // from the TMC event table, without repeats
    Roads m_lstRoads;
    Orientations m_lstOrientations;
    std::vector<Library::LONGPOSITION> m_vecPolyline;
    Library::LONGRECT m_rcBoundary{1, -1, -1, 1};  // empty
    int32_t m_nStartOffset = -1;  // metres; -1 none
    int32_t m_nEndOffset = -1;

private:
    std::atomic<bool> m_bValid{false};
    TrafficVisualStyle m_style;
};
}  // namespace Traffic
