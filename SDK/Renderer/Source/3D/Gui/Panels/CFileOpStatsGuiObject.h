#pragma once

#include "Renderer/Source/3D/Gui/CGuiObject.h"

#include <cstddef>

namespace Renderer
{
class CGui;

// "File operations": the online map chunks received by kind of map data and by level of detail (the current level
// in yellow), with a button that resets them, the chunks read and requested, the request peak and latency, and a
// 60 Hz graph of the pending requests over the last 512 samples (100 fill it).
class CFileOpStatsGuiObject : public CGuiObject
{
public:
    static constexpr size_t kSamples = 512;

    CFileOpStatsGuiObject();
    static void Register(CGui& gui);
    void Draw() override;

private:
    float m_arrSamples[kSamples] = {};
    size_t m_nIndex = 0;
    double m_dLastSample;
};
}  // namespace Renderer
