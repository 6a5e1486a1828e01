#include "Root/Source/Debug/CDebug.h"

#include "PAL/System/CLowMem.h"
#include "PAL/System/CLowSystem.h"

namespace Root
{

bool CDebug::ms_bMorvaDebug = false;

void CDebug::OutputPrint(char const* format, ...)
{
    if (!ms_bMorvaDebug)
        return;
    va_list arguments;
    va_start(arguments, format);
    CLowSystem::SysDbgV(format, arguments);
    va_end(arguments);
}

void CDebug::OutputPrintV(char const* format, va_list arguments)
{
    if (ms_bMorvaDebug)
        CLowSystem::SysDbgV(format, arguments);
}

void CDebug::ReportFreeRAM(char const* label)
{
    OutputPrint("Free RAM %s %d kB\r\n", label, static_cast<int>(CLowMem::MemGetFreeRam(false) / 1024));
}

}  // namespace Root
