/*
 * Shows the interpolation's state in a developer window and lets the user record it to a file.
 * Register gives the GUI a factory for the window; Draw then runs the whole interaction, starting
 * a recording when the box is ticked and saving it when the box is cleared. The file name is
 * settled at the start of a recording and kept until the save, so the name on display is the one
 * written to.
 */
#include "Map/Source/Map/Groups/VehicleGuiObject.h"

#include "Position/Source/Position/Interpolation/VehicleInterpolator/IInterpolationDiagnostics.h"

#include "Library/Source/App/CStorageFolders.h"
#include "PAL/Filesystem/CLowIO.h"
#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"
#include "Root/Source/Log/Log.h"

#include <string>

namespace Map
{
namespace
{
constexpr const char* kWindowName = "Vehicle";
constexpr int32_t kNumberedLogs = 20;

Root::CFilePath InCacheFolder(const std::string& name)
{
    return Library::CStorageFolders::GetPath(Library::CStorageFolders::PathCaches, Root::CFilePath(name.c_str()));
}
}  // namespace

// The factory captures the diagnostics by reference, so they must live as long as the GUI may call
// it.
void VehicleGuiObject::Register(Renderer::CGui& gui, Position::Diagnostics::IInterpolationDiagnostics& diagnostics)
{
    gui.RegisterGui(Root::CString(kWindowName),
                    [&diagnostics] { return std::make_unique<VehicleGuiObject>(diagnostics); });
}

Root::CFilePath VehicleGuiObject::FindNextLogFilename()
{
    // The counter stays on the number it returns, so a recording that was never saved leaves its
    // name free for the next one. With files 1 and 2 present the result is interpolation_3.xml;
    // once the counter reaches 20 the loop is skipped and the unnumbered name is used.
    for (; m_nNextLogNumber < kNumberedLogs; ++m_nNextLogNumber)
    {
        Root::CFilePath path = InCacheFolder("interpolation_" + std::to_string(m_nNextLogNumber) + ".xml");
        if (!CLowIO::LowFileExists(path.GetBuffer()))
            return path.SimplifyPath();
    }
    return InCacheFolder("interpolation.xml");
}

void VehicleGuiObject::Draw()
{
    // ImGui wants End for each Begin, even when Begin reports that the window is collapsed or
    // hidden.
    if (!Renderer::ImGuiAdapter::BeginWindow(kWindowName, 0))
    {
        ImGui::End();
        return;
    }
    ImGui::Text("state: %s", m_diagnostics.GetStateName().GetBuffer());
    ImGui::Text("info:\n%s", m_diagnostics.GetInfo().GetBuffer());
    // True only in the frame of the click, with m_bRecording already switched to its new value.
    if (ImGui::Checkbox("enable recording", &m_bRecording))
    {
        if (m_bRecording)
        {
            m_diagnostics.StartPositionRecording();
            m_logFile = FindNextLogFilename();
        }
        else
        {
            StopRecording();
        }
    }
    if (m_bRecording)
        ImGui::Text("log filename: %s", m_logFile.GetFileName().GetBuffer());
    ImGui::End();
}

void VehicleGuiObject::StopRecording()
{
    // Recording stops even when there turns out to be nothing to save; the records are moved out
    // of the diagnostics' hands first and judged afterwards.
    Position::Diagnostics::PositionRecordVector records;
    m_diagnostics.StopPositionRecording(records);
    if (records.IsEmpty())
    {
        MORVA_LOG(Debug) << "Vehicle Interpolation Diagnostics, log has not been saved because is empty";
        return;
    }
    // A failed write is logged by the save itself; the window does not claim it was saved.
    if (records.Save(m_logFile))
        MORVA_LOG(Debug) << "Vehicle Interpolation Diagnostics, log saved in " << m_logFile;
}
}  // namespace Map
