#pragma once

#include <cstdarg>

namespace Root
{

// Developer messages to the system debug output, written only while ms_bMorvaDebug is set. Usable from the
// earliest static initialisers on, so the class registry can report before logging exists.
//
//   Root::CDebug::ms_bMorvaDebug = true;
//   Root::CDebug::OutputPrint("Loaded %d classes\r\n", count);
class CDebug
{
public:
    CDebug() = delete;

    // Read without a lock; written only during start-up or while a settings object is loaded.
    static bool ms_bMorvaDebug;

    static void OutputPrint(char const* format, ...) __attribute__((format(printf, 1, 2)));
    static void OutputPrintV(char const* format, va_list arguments) __attribute__((format(printf, 1, 0)));
    static void ReportFreeRAM(char const* label);
};

}  // namespace Root
