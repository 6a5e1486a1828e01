#pragma once

#include "Map/Source/LaneAssistView/ILaneAssistView.h"

#include "Map/Source/Map/Window/C3DWindow.h"

#include <atomic>
#include <functional>

namespace Library
{
class CTimer;
}  // namespace Library

namespace Navigation
{
class INavigationSignals;
}  // namespace Navigation

namespace Position
{
class ISDKPosition;
}  // namespace Position

namespace Map
{
// What a lane-assist view is made with: the renderer's engine, the position module and navigation's lanes the 3D
// view follows, and the timer of its frames. Each must outlive the view.
struct LaneAssistViewServices
{
    Renderer::CEngine& engine;
    Position::ISDKPosition& position;
    Navigation::INavigationSignals& navigation;
    Library::CTimer& timer;
};

// The engine side of a lane-assist view: a window (with a developer GUI) whose only view is the lane-assist 3D view
// of the given generator, drawn over a transparent background every 32 ms while enabled.
//
//   CSDKMapViewManager::msViews.push_back(std::make_unique<Map::CLaneAssistView>(services, &hostView, Map::LatSimple));
//
// The renderer must have a surface for the host view (the map view manager sees to it). Engine thread only.
class CLaneAssistView : public ILaneAssistView
{
public:
    CLaneAssistView(const LaneAssistViewServices& services, PAL::Graphics::IHostView* nativeView,
                    ELaneAssistType type);
    ~CLaneAssistView() override;
    CLaneAssistView(const CLaneAssistView&) = delete;
    CLaneAssistView& operator=(const CLaneAssistView&) = delete;

    PAL::Graphics::IHostView* GetNativeView() const override { return m_pNativeView; }
    const uint32_t& GetRenderTimerId() const override { return m_dwRenderTimerId; }
    // Below 1 in either direction the renderer's surface keeps its size.
    void Resize(int width, int height) override;
    // Disabling removes the picture and draws one empty frame first.
    void Enable(bool enable) override;
    void Render(float seconds) override;
    void KeyboardEvent(int key, int character, int type) override;
    void PointerEvent(EPointerEventType type, int x, int y, int pointerId) override;

    C3DWindow& Window() { return m_Window; }

private:
    Library::CTimer& m_Timer;
    uint32_t m_dwRenderTimerId = 0;
    std::atomic<bool> m_bEnabled{true};
    PAL::Graphics::IHostView* m_pNativeView;
    Renderer::CEngine& m_Engine;
    C3DWindow m_Window;
    std::function<void()> m_fnClearView;
};
}  // namespace Map
