/*
 * Runs the developer GUI on an ImGui context of its own. NewFrame opens an ImGui frame and draws a
 * window of checkboxes, one for each registered name; FinishFrame draws the windows that are open
 * and renders the result. A window exists only while its box is ticked: its factory makes it,
 * unticking destroys it, and the state is kept in the settings for the next run. Input may arrive
 * between frames and is held in arrays of the class until ImGui has seen it. Methods that touch
 * ImGui from outside a frame first make this context current, since ImGui works on one global
 * context.
 */
#include "Renderer/Source/3D/Gui/CGui.h"

#include "Renderer/Source/3D/Gui/CGuiGeometryObject.h"
#include "Renderer/Source/3D/Gui/CGuiRenderer.h"
#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"

#include "Library/Source/App/CStorageFolders.h"
#include "PAL/Device/CLowDevice.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Debug/ImGuiSettingsFile.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>

namespace Renderer
{
namespace
{
struct TKeyCode
{
    ImGuiKey m_eKey;
    int m_nCode;
};
// Ties ImGui's keys to the codes that Input receives and uses as indexes into KeysDown. The
// letters are there for ImGui's editing shortcuts.
constexpr TKeyCode kKeyMap[] = {
    {ImGuiKey_Tab, 9},        {ImGuiKey_LeftArrow, 16}, {ImGuiKey_RightArrow, 17}, {ImGuiKey_UpArrow, 18},
    {ImGuiKey_DownArrow, 19}, {ImGuiKey_Home, 20},      {ImGuiKey_End, 21},        {ImGuiKey_Delete, 127},
    {ImGuiKey_Backspace, 8},  {ImGuiKey_Enter, 13},     {ImGuiKey_Escape, 27},     {ImGuiKey_A, 14},
    {ImGuiKey_C, 15},         {ImGuiKey_V, 22},         {ImGuiKey_X, 24},          {ImGuiKey_Y, 25},
    {ImGuiKey_Z, 26},
};
// The codes that stand for a whole Ctrl combination.
bool IsShortcut(int code)
{
    // These are the codes of A, C, V, X, Y and Z in kKeyMap. Both lists must change together: a
    // letter missing here would reach ImGui without Ctrl and not act as a shortcut.
    return code == 14 || code == 15 || code == 22 || code == 24 || code == 25 || code == 26;
}
// What ImGui is given when the engine has no frame time yet: it refuses a frame of no time.
constexpr float kFallbackFrameSeconds = 1.0f / 60.0f;

// The context that was current when the first GUI was made.
ImGuiContext*& DefaultContext()
{
    static ImGuiContext* s_context = nullptr;
    return s_context;
}

// ImGui keeps the log file's name, so the two paths live for the process.
const Root::CString& SettingsPath()
{
    static const Root::CString s_path =
        Library::CStorageFolders::GetPath(Library::CStorageFolders::PathBin, Root::CFilePath("imgui.ini"));
    return s_path;
}
const Root::CString& LogPath()
{
    static const Root::CString s_path =
        Library::CStorageFolders::GetPath(Library::CStorageFolders::PathBin, Root::CFilePath("imgui_log.txt"));
    return s_path;
}
}  // namespace

void CGui::ContextDeleter::operator()(ImGuiContext* context) const
{
    ImGuiAdapter::DestroyContext(context, DefaultContext());
}

CGui::CGui()
{
    m_Settings.Load();
    // Must run before CreateContext, while the earlier context is still the current one. The
    // static initialiser runs once in the process, so a second GUI does not overwrite the
    // remembered context.
    static const bool s_remembered = (DefaultContext() = ImGui::GetCurrentContext(), true);
    (void)s_remembered;
    m_pContext.reset(ImGuiAdapter::CreateContext());
    // This and the calls below work on whichever context is current, so CreateContext is relied on
    // to leave the new one current.
    ImGuiIO& io = ImGui::GetIO();
    for (const TKeyCode& entry : kKeyMap)
        io.KeyMap[entry.m_eKey] = entry.m_nCode;
    // The settings go through the file layer (Root::LoadImGuiSettings), not through ImGui's own file access.
    io.IniFilename = nullptr;
    io.LogFilename = LogPath().GetBuffer();
    Root::LoadImGuiSettings(SettingsPath().GetBuffer());
    // Sizes are given for a scale of 1 and grow with the device: at 2 the scrollbar is 40 wide and
    // a double click may stray by 20.
    const float scale = CLowDevice::DeviceGetScaleFactor();
    io.MouseDoubleClickMaxDist = 10.0f * scale;
    ImGuiStyle& style = ImGui::GetStyle();
    style.ScrollbarSize = 20.0f * scale;
    style.WindowRounding = 0.0f;
    style.FrameRounding = 0.0f;
    style.ScrollbarRounding = 0.0f;
    m_pGeometryObject = std::make_unique<CGuiGeometryObject>();
}

// The windows and the geometry object go before the context, which they may still use while being
// destroyed. MakeCurrent comes before the save because SaveImGuiSettings gets only a path and must
// find the state through the current context.
CGui::~CGui()
{
    m_Settings.Save();
    MakeCurrent();
    Root::SaveImGuiSettings(SettingsPath().GetBuffer());
    m_mapWindows.clear();
    m_pGeometryObject.reset();
    m_pContext.reset();
}

// Saves and releases as the destructor does but keeps the context, which the destructor still
// needs. FinishFrame uses the geometry object, so no active frame may be finished after this.
void CGui::Shutdown()
{
    m_Settings.Save();
    MakeCurrent();
    Root::SaveImGuiSettings(SettingsPath().GetBuffer());
    m_mapWindows.clear();
    m_pGeometryObject.reset();
}

void CGui::MakeCurrent() const { ImGui::SetCurrentContext(m_pContext.get()); }

void CGui::NewFrame(const Library::CRect& viewport, float frameSeconds)
{
    if (!IsActive())
        return;
    MakeCurrent();
    // A frame that was never finished is closed first, as ImGui does not accept a new frame inside
    // an open one.
    if (m_bFrameBegun)
        ImGui::EndFrame();
    ImGuiIO& io = ImGui::GetIO();
    // Zero, negative, infinite and NaN times all fall back to 1/60 s.
    io.DeltaTime = frameSeconds > 0.0f && std::isfinite(frameSeconds) ? frameSeconds : kFallbackFrameSeconds;
    io.DisplaySize = ImVec2(static_cast<float>(std::max(0, viewport.right - viewport.left)),
                            static_cast<float>(std::max(0, viewport.bottom - viewport.top)));
    // ImGui requires a built font atlas when a frame begins.
    ImGuiAdapter::EnsureFontAtlasBuilt(*io.Fonts);
    ImGui::NewFrame();
    m_bFrameBegun = true;
    DrawSelectionWindow();
    // After NewFrame: releases take effect at the next frame, so a press and release between two frames click.
    for (size_t button = 0; button < std::size(m_arrMouseButtons); ++button)
        io.MouseDown[button] = m_arrMouseButtons[button] != 0;
    for (size_t key = 0; key < std::size(m_arrKeys); ++key)
        io.KeysDown[key] = m_arrKeys[key] != 0;
}

void CGui::DrawSelectionWindow()
{
    if (!IsActive())
        return;
    if (ImGuiAdapter::BeginWindow("Dialogs", ImGuiWindowFlags_AlwaysAutoResize))
    {
        for (auto& [name, record] : m_mapWindows)
        {
            // The box shows whether the window object exists; there is no separate flag. Checkbox
            // returns true only in the frame in which it is clicked, so untouched entries are
            // skipped.
            bool open = record.m_pWindow != nullptr;
            if (!ImGui::Checkbox(name.GetBuffer(), &open))
                continue;
            if (open)
                record.m_pWindow = record.m_Factory();
            else
                record.m_pWindow.reset();
            m_Settings.ChangeWindowState(name, open);
        }
    }
    // ImGui wants End after every Begin, even when the window is collapsed and Begin returned
    // false.
    ImGui::End();
}

// The first registration of a name wins, and a repeated one is ignored together with its factory.
// A window that the settings remember as open is made at once.
void CGui::RegisterGui(const Root::CString& name, Factory factory)
{
    if (m_mapWindows.count(name) != 0)
        return;
    Record record{std::move(factory), nullptr};
    // The factory is called through the record, because the parameter has been moved from.
    if (m_Settings.GetWindowState(name))
        record.m_pWindow = record.m_Factory();
    m_mapWindows.emplace(name, std::move(record));
}

void CGui::DrawOpenWindows()
{
    for (auto& [name, record] : m_mapWindows)
        if (record.m_pWindow != nullptr)
            record.m_pWindow->Draw();
}

void CGui::Process() { DrawOpenWindows(); }

bool CGui::IsWindowOpen(const Root::CString& name) const
{
    const auto found = m_mapWindows.find(name);
    return found != m_mapWindows.end() && found->second.m_pWindow != nullptr;
}

// The meaning of a and b depends on the kind: a position for pointer events, otherwise a is a key
// code, a wheel direction or a character.
void CGui::Input(Library::EInput kind, int a, int b)
{
    if (!IsActive())
        return;
    MakeCurrent();
    ImGuiIO& io = ImGui::GetIO();
    const ImVec2 position(static_cast<float>(a), static_cast<float>(b));
    const bool key = kind == Library::InputKeyDown || kind == Library::InputKeyUp;
    // The code is used as an index into two arrays below, so it is checked before the switch.
    if (key && (a < 0 || a > 255))
    {
        MORVA_LOG(Debug).Format("developer GUI: key code %d ignored", a);
        return;
    }
    switch (kind)
    {
    case Library::InputPointerDown:
    case Library::InputSecondaryDown:
    {
        const int button = kind == Library::InputPointerDown ? 0 : 1;
        // A press goes to ImGui at once and into the array, a release only into the array. For a
        // click between two frames MouseDown is therefore still true when NewFrame starts, and the
        // 0 from the array is copied in afterwards. Keys work the same way.
        io.MouseDown[button] = true;
        m_arrMouseButtons[button] = 1;
        io.MousePos = position;
        return;
    }
    case Library::InputPointerUp:
    case Library::InputSecondaryUp:
        m_arrMouseButtons[kind == Library::InputPointerUp ? 0 : 1] = 0;
        io.MousePos = position;
        return;
    case Library::InputWheel:
        // Only the sign counts: 240 moves the wheel by 1 and -240 by -1. Steps add up until ImGui
        // takes them at the next frame.
        io.MouseWheel += a > 0 ? 1.0f : -1.0f;
        return;
    case Library::InputPointerMove:
        io.MousePos = position;
        return;
    case Library::InputKeyDown:
        // The code stands for the whole combination, so Ctrl is set here for ImGui to recognise
        // the shortcut.
        if (IsShortcut(a))
            io.KeyCtrl = true;
        io.KeysDown[a] = true;
        m_arrKeys[a] = 1;
        return;
    case Library::InputKeyUp:
        if (IsShortcut(a))
            io.KeyCtrl = false;
        m_arrKeys[a] = 0;
        return;
    case Library::InputChar:
        // Zero, negative values and anything above 16 bits are dropped with a log entry.
        if (a >= 1 && a <= 65535)
            io.AddInputCharacter(static_cast<unsigned int>(a));
        else
            MORVA_LOG(Debug).Format("developer GUI: character %d ignored", a);
        return;
    }
    MORVA_LOG(Debug).Format("developer GUI: input kind %d ignored", static_cast<int>(kind));
}

void CGui::FinishFrame()
{
    if (!m_bFrameBegun)
        return;
    MakeCurrent();
    // Cleared before anything else, so a second call without a NewFrame in between does nothing.
    m_bFrameBegun = false;
    // The GUI may have been switched off since NewFrame; the open frame is then closed without
    // being rendered.
    if (!IsActive())
    {
        ImGui::EndFrame();
        return;
    }
    // The windows must be submitted while the frame is still open, so they come before Render.
    DrawOpenWindows();
    static_cast<CGuiRenderer*>(m_pGeometryObject->GetObjectRenderer())->Render(nullptr,
                                                                               m_pGeometryObject->GetEffect());
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CGui, Root::CBaseObject)
END_REGISTER_CLASS()
