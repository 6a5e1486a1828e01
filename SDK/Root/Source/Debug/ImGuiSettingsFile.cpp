/*
 * Moves Dear ImGui's window settings between its in-memory ini text and a file, using the CFile
 * calls for the transfer.
 */
#include "Root/Source/Debug/ImGuiSettingsFile.h"

#include "Root/Source/Debug/CFPrintF.h"
#include "Root/Source/FileSystem/CFileStream.h"

#include <imgui.h>

#include <string>

namespace Root
{
bool LoadImGuiSettings(const char* path)
{
    void* file = CFileOpen(path, "rb");
    if (file == nullptr)
        return false;
    std::string text;
    char buffer[4096];
    // Gathers the whole file first, because the settings are parsed from one block; a read of 0
    // items ends the loop.
    for (size_t got = 0; (got = CFileRead(buffer, 1, sizeof(buffer), file)) > 0;)
        text.append(buffer, got);
    CFileClose(file);
    ImGui::LoadIniSettingsFromMemory(text.data(), text.size());
    return true;
}

bool SaveImGuiSettings(const char* path)
{
    size_t size = 0;
    const char* text = ImGui::SaveIniSettingsToMemory(&size);
    void* file = CFileOpen(path, "w");
    if (file == nullptr)
        return false;
    // The item size is 1, so the count is in bytes and a short write compares unequal to size.
    const bool written = CFPrintF(file, "%s", text) == size;
    CFileClose(file);
    return written;
}
}  // namespace Root
