#pragma once

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CString.h"

#include <cstdarg>

namespace Root
{

// Developer output. The static part writes to the system debug output, only while ms_bMorvaDebug is set, and
// is usable from the earliest static initialisers on, so the class registry can report before logging exists.
// The objects are named channels that each write printf-style text to a file of their own once it is opened.
// The switches are reflected, so a settings object can turn them on.
//
//   Root::CDebug::ms_bMorvaDebug = true;
//   Root::CDebug::OutputPrint("Loaded %d classes\r\n", count);
//   if (Root::CDebug::OpenGL.Open("gl_caps.txt"))
//       Root::CDebug::OpenGL.Print("GL_VERSION %s\n", version);
class CDebug : public CBaseObject
{
    DECLARE_CLASS(Root::CDebug)

public:
    CDebug() = default;
    ~CDebug() override;
    CDebug(const CDebug&) = delete;
    CDebug& operator=(const CDebug&) = delete;

    // Creates the file through the file layer; true at once when one is open already.
    bool Open(const CString& path);
    void Close();
    bool Exist() const;
    // False, writing nothing, without a file. The text is cut at 8191 bytes.
    bool Print(char const* format, ...) __attribute__((format(printf, 2, 3)));
    void PrintChar(char c);

    static void OutputPrint(char const* format, ...) __attribute__((format(printf, 1, 2)));
    static void OutputPrintV(char const* format, va_list arguments) __attribute__((format(printf, 1, 0)));
    static void ReportFreeRAM(char const* label);

    // Read without a lock; written only during start-up or while a settings object is loaded.
    static bool ms_bMorvaDebug;
    static bool ms_bSetRouteVisualDebug;

    // The process-wide channels; each is written from one place.
    static CDebug Global;
    static CDebug Inputs;
    static CDebug Cpu;
    static CDebug Route;
    static CDebug Time;
    static CDebug Comm;
    static CDebug Timers;
    static CDebug OpenGL;
    static CDebug Traffic;
    static CDebug MorvaSync;

private:
    void* m_hFile = InvalidFile();

    static void* InvalidFile();
};

}  // namespace Root
