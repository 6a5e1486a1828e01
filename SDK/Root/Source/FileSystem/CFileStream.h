#pragma once

#include <cstddef>
#include <cstdint>

// The file layer in the shape of the C stream calls, for the XML and GUI libraries' file hooks. A file is a
// file-layer handle; null means none.
//
//   void* file = CFileOpen("settings.xml", "rb");
//   size_t items = CFileRead(buffer, 1, sizeof(buffer), file);
//   CFileClose(file);
extern "C"
{
    // "w" creates or empties, "a" appends (creating a missing file), anything else reads; of "w" and "a" the
    // last one counts. Null on failure.
    void* CFileOpen(const char* path, const char* mode);
    // Whole items moved; 0 when any argument is 0 or null.
    size_t CFileRead(void* buffer, size_t itemSize, size_t itemCount, void* file);
    size_t CFileWrite(const void* buffer, size_t itemSize, size_t itemCount, void* file);
    // 0xFFFFFFFF for a null file.
    uint32_t CFileGetPos(void* file);
    // whence as fseek: 0 from the start, 1 from the current position, 2 from the end. Returns 0.
    int CFileSetPointer(void* file, long offset, int whence);
    // 0, or 0xFFFFFFFF for a null file.
    uint32_t CFileClose(void* file);
}
