#pragma once

#include "Renderer/Source/3D/Gui/CGuiObject.h"
#include "Renderer/Source/3D/Gui/CGuiSettings.h"

#include "Library/Source/Input/EInput.h"
#include "Library/Source/Screen/CRect.h"
#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

struct ImGuiContext;

namespace Renderer
{
class CGuiGeometryObject;

// The developer GUI of one map window: a Dear ImGui context of its own, the named windows with the factories that
// make them, the window's pointer and key events turned into GUI input, and the shown state and open windows kept
// across runs. Everything starts with the "Dialogs" window, a check box a registered window.
//
//   Renderer::CGui gui;
//   gui.RegisterGui("Log", [&] { return std::make_unique<CLogGuiObject>(&log); });
//   gui.SetActive(true);
//   gui.Input(Library::InputPointerDown, 40, 30);        // any time between frames
//   gui.NewFrame(viewport, frameSeconds);                // by the engine, at the start of its frame
//   ...                                                  // the frame's geometry
//   gui.FinishFrame();                                   // by the engine, before the swap
//
// A press reaches the GUI at once and a release only at the next frame, so a tap between two frames is a click.
// Key codes are the host's (Tab 9, Backspace 8, Enter 13, Escape 27, arrows 16 to 19, Home 20, End 21, Delete
// 127); 14, 15, 22, 24, 25 and 26 stand for Ctrl+A, C, V, X, Y and Z. Engine thread only.
class CGui : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CGui)

public:
    using Factory = std::function<std::unique_ptr<CGuiObject>()>;

    struct Record
    {
        Factory m_Factory;
        // Empty while the window is closed.
        std::unique_ptr<CGuiObject> m_pWindow;
    };

    CGui();
    ~CGui() override;
    CGui(const CGui&) = delete;
    CGui& operator=(const CGui&) = delete;

    // Saves the settings and destroys every window (the registry empties) and the geometry object.
    void Shutdown();
    bool IsActive() const { return m_Settings.IsActive(); }
    void SetActive(bool active) { m_Settings.SetActive(active); }

    // Begins the GUI frame over the viewport (x0, y0, x1, y1) with the last frame's time, then draws "Dialogs".
    void NewFrame(const Library::CRect& viewport, float frameSeconds);
    void DrawSelectionWindow();
    // A name registered before keeps its first factory. A window saved as open is made at once.
    void RegisterGui(const Root::CString& name, Factory factory);
    // Draws the open windows, nothing else.
    void Process();
    // Events of unknown kinds, key codes outside 0 to 255 and characters outside 1 to 65535 are ignored with a
    // log line; all input is ignored while the GUI is hidden.
    void Input(Library::EInput kind, int a, int b);
    bool IsWindowOpen(const Root::CString& name) const;
    // Draws the open windows and the GUI over the frame; nothing when no GUI frame was begun.
    void FinishFrame();

    CGuiGeometryObject* GetGeometryObject() const { return m_pGeometryObject.get(); }
    const CGuiSettings& GetSettings() const { return m_Settings; }

private:
    struct ContextDeleter
    {
        void operator()(ImGuiContext* context) const;
    };

    void MakeCurrent() const;
    void DrawOpenWindows();

    uint8_t m_arrMouseButtons[5] = {};
    uint8_t m_arrKeys[256] = {};
    std::map<Root::CString, Record> m_mapWindows;
    CGuiSettings m_Settings;
    std::unique_ptr<ImGuiContext, ContextDeleter> m_pContext;
    std::unique_ptr<CGuiGeometryObject> m_pGeometryObject;
    // Between the NewFrame that began a GUI frame and the FinishFrame that ends it.
    bool m_bFrameBegun = false;
};
}  // namespace Renderer
