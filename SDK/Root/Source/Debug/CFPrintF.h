#pragma once

#include "Root/Source/FileSystem/CFileStream.h"
#include "Root/Source/String/CString.h"

#include <cstddef>

// printf-style text written whole, through the file layer, to a file opened with CFileOpen; the bytes written.
//
//   void* file = CFileOpen("imgui.ini", "w");
//   CFPrintF(file, "Pos=%d,%d\n", x, y);
//   CFileClose(file);
template <typename... Args> size_t CFPrintF(void* file, const char* format, const Args&... args)
{
    Root::CString text;
    text.Format(format, args...);
    return CFileWrite(text.GetBuffer(), 1, text.GetBufferSize(), file);
}
