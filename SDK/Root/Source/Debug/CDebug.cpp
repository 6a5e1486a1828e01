/*
 * Writes developer text to two places: a file per channel object, through the file layer, and the
 * system debug output, through CLowSystem. Open gives a channel its handle, Print and PrintChar
 * write while Exist holds, and Close puts the invalid handle back. The static print functions
 * touch no channel and depend on ms_bMorvaDebug.
 */
#include "Root/Source/Debug/CDebug.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include "PAL/System/CLowMem.h"
#include "PAL/System/CLowString.h"
#include "PAL/System/CLowSystem.h"

namespace Root
{

namespace
{
constexpr int kPrintBufferSize = 8192;

// The channels close their files when the process ends, so the file layer's state must be made before them
// (and so outlive them).
const bool s_bFileLayerFirst = (Library::Filesystem::GetSdkRootPath(), true);
}  // namespace

// Both are constant-initialised, so they already hold false when the first dynamic initialiser
// runs.
bool CDebug::ms_bMorvaDebug = false;
bool CDebug::ms_bSetRouteVisualDebug = false;

CDebug CDebug::Global;
CDebug CDebug::Inputs;
CDebug CDebug::Cpu;
CDebug CDebug::Route;
CDebug CDebug::Time;
CDebug CDebug::Comm;
CDebug CDebug::Timers;
CDebug CDebug::OpenGL;
CDebug CDebug::Traffic;
CDebug CDebug::MorvaSync;

void* CDebug::InvalidFile()
{
    return Library::Filesystem::InvalidFileHandle();
}

CDebug::~CDebug()
{
    Close();
}

bool CDebug::Open(const CString& path)
{
    // An open channel keeps its file and ignores the new path: after Open("a.txt"), Open("b.txt")
    // gives true and text still goes to a.txt.
    if (Exist())
        return true;
    m_hFile = Library::Filesystem::FileCreate(path, /*mode=*/2);
    return Exist();
}

void CDebug::Close()
{
    if (!Exist())
        return;
    Library::Filesystem::FileClose(m_hFile);
    // Keeps the destructor or a second Close from closing the same handle again, and lets Open
    // start a new file.
    m_hFile = InvalidFile();
}

bool CDebug::Exist() const
{
    return m_hFile != InvalidFile();
}

bool CDebug::Print(char const* format, ...)
{
    if (format == nullptr || !Exist())
        return false;
    // Zero-filled here and terminated by hand below, so that StrLenA stops inside the buffer
    // whatever StrVSPrintf leaves there.
    char buffer[kPrintBufferSize] = {};
    va_list arguments;
    va_start(arguments, format);
    CLowString::StrVSPrintf(buffer, kPrintBufferSize, format, arguments);
    va_end(arguments);
    buffer[kPrintBufferSize - 1] = '\0';
    const size_t length = CLowString::StrLenA(buffer);
    if (length > 0)
        Library::Filesystem::FileWrite(m_hFile, buffer, static_cast<uint32_t>(length), nullptr);
    return true;
}

void CDebug::PrintChar(char c)
{
    if (Exist())
        Library::Filesystem::FileWrite(m_hFile, &c, 1, nullptr);
}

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
    // The amount is divided down before the cast so that it fits %d: 52428800 gives 51200.
    OutputPrint("Free RAM %s %d kB\r\n", label, static_cast<int>(CLowMem::MemGetFreeRam(false) / 1024));
}

}  // namespace Root

BEGIN_REGISTER_CLASS(Root::CDebug, Root::CBaseObject)
REGISTER_STATIC_MEMBER(ms_bMorvaDebug, 0)
REGISTER_STATIC_MEMBER(ms_bSetRouteVisualDebug, 0)
END_REGISTER_CLASS()
