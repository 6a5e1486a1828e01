#pragma once

#include "Library/Source/Geo/DoublePosition.h"

#include <cstdint>

namespace Map
{
// What every object of the map model has: where it stands (1e-5 degree), its drawing order, whether it is shown, the
// id the model gave it (0 until it is added) and its kind (user objects 0 to 4; the view's accuracy circle 5).
struct CMapObject
{
    Library::DOUBLEPOSITION m_Position = Library::DOUBLEPOSITION::Invalid;
    int32_t m_nZIndex = 0;
    bool m_bVisible = true;
    int32_t m_nId = 0;
    int32_t m_nObjectType = 0;
};

// A circle of the map model: a radius in metres, a line width and two colours (red in the lowest byte, alpha in the
// highest).
struct CMapCircle : CMapObject
{
    static constexpr int32_t kAccuracyCircle = 5;

    CMapCircle() { m_nObjectType = kAccuracyCircle; }

    double m_dRadius = 100.0;
    double m_dLineWidth = 1.0;
    uint32_t m_dwColor = 0x789B8282u;
    uint32_t m_dwBorderColor = 0x78FFE6E6u;
};
}  // namespace Map
