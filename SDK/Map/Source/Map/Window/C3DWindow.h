#pragma once

#include "Renderer/Source/3D/UI/CWindow.h"

#include "Root/Source/String/CFilePath.h"

#include <memory>

namespace Renderer
{
class CEngine;
class CGui;
}  // namespace Renderer

// The window that hosts one drawable view (a map view): one engine frame per update (start, the view's update and
// drawing, finish and present), an optional developer GUI that gets the window's pointer input, and a screenshot
// asked for the next frame.
//
//   C3DWindow window(engine, /*withGui=*/true);
//   window.SetMainView(Library::CSize{800, 480}, view);
//   window.SaveScreenshot(Root::CFilePath("frame.bmp"));
//   window.Update(frameSeconds);                 // draws, and writes the screenshot
//
// Engine thread only.
class C3DWindow : public Renderer::CWindow
{
public:
    C3DWindow(Renderer::CEngine& engine, bool withGui);
    // The main view goes before the GUI.
    ~C3DWindow() override;
    C3DWindow(const C3DWindow&) = delete;
    C3DWindow& operator=(const C3DWindow&) = delete;

    // Nothing while the window has no size; a screenshot asked for waits for a frame that is drawn.
    void Update(float elapsed) override;
    void Resize(const Library::CSize& size) override;
    // Press, move, release and the camera-distance event reach the GUI at the position less the view's margin
    // offset; a cancel is a release at (-1, -1).
    void OnPointerEvent(const Library::CPointerEventArgs& event) override;

    void SetGuiVisible(bool visible);
    bool GetGuiVisible() const;
    // The BMP file of the next frame drawn; an empty path is the engine's default.
    void SaveScreenshot(const Root::CFilePath& file);
    bool HasPendingScreenshot() const { return m_bScreenshot; }
    Renderer::CGui* GetGui() const { return m_pGui.get(); }

private:
    Renderer::CEngine& m_Engine;
    std::unique_ptr<Renderer::CGui> m_pGui;
    Root::CFilePath m_ScreenshotFile;
    bool m_bScreenshot = false;
};
