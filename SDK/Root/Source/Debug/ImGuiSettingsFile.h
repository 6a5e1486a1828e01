#pragma once

namespace Root
{
// The developer GUI's window settings ("imgui.ini") read and written through the file layer rather than by
// the GUI library itself, which is then given no file name of its own. Both need a current ImGui context.
//
//   ImGui::GetIO().IniFilename = nullptr;
//   Root::LoadImGuiSettings(settingsPath);
//   ...
//   Root::SaveImGuiSettings(settingsPath);
// False when the file cannot be read; the settings stay as they were.
bool LoadImGuiSettings(const char* path);
// False when the file cannot be written whole.
bool SaveImGuiSettings(const char* path);
}  // namespace Root
