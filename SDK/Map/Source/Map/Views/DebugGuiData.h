#pragma once

#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Map
{
// The debug settings of one map view: edited by the "Debug objects" window, read by the layers that draw debug
// output, and the debug layer's report of the marks a tap selected.
struct DebugGuiData
{
    // What the last tap that hit debug marks selected; emptied when a mark set is removed.
    Root::CString m_strMessage;
    // The routing-graph level whose routing marks are shown: -1 none, m_nGraphLevelMax all.
    int32_t m_nGraphLevel = -1;
    int32_t m_nGraphLevelMax = 0;
    // The selected mark the debug layer frames: -1 all, up to m_nSelectedMarkMax (-1 with one mark selected).
    int32_t m_nSelectedMark = -1;
    int32_t m_nSelectedMarkMax = -1;
    bool m_bDrawMarkerClickableRects = false;
    bool m_bDrawMarkerRects = false;
    bool m_bDrawCollectionsRects = false;
    bool m_bDrawCollectionsGrid = false;
    // Every label is drawn: the label regions take rectangles without testing for collisions.
    bool m_bDrawAllCollections = false;
    bool m_bDrawVisibleRect = false;
    // 0 none, 1 the trajectory, 2 the interpolated positions.
    int32_t m_nVehicleMarks = 0;
};
}  // namespace Map
