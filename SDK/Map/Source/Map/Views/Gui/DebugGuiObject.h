#pragma once

#include "Renderer/Source/3D/Gui/CGuiObject.h"

#include <cstdint>

namespace Renderer
{
class CGui;
}  // namespace Renderer

namespace Map
{
struct DebugGuiData;

// "Debug objects": the switches of a map view's debug data, the routing-mark and selected-mark sliders, and the
// debug layer's message of the last tap selection. The vehicle-marks choice starts at none with every new window.
class DebugGuiObject : public Renderer::CGuiObject
{
public:
    explicit DebugGuiObject(DebugGuiData& data) : m_data(data) {}

    static void Register(Renderer::CGui& gui, DebugGuiData& data);
    void Draw() override;

private:
    DebugGuiData& m_data;
    int32_t m_nVehicleMarksChoice = 0;
};
}  // namespace Map
