#include "PAL/System/CLowSystem.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <sys/utsname.h>
#include <vector>

sigslot::signal<bool> CLowSystem::ms_backgroundStateChanged;

namespace
{
// The system this layer runs on: Linux, 4 in the table of names below. The compatibility table is skipped on it as
// on iOS (7); online clients send its name.
constexpr int kPlatformIdentifier = 4;
constexpr const char* kPlatformNames[] = {"unknow",  "win32", "wince", "pocketpc", "linux",      "android",
                                          "symbian", "ios",   "bada",  "winphone", "blackberry", "QNX"};

std::atomic<bool> g_runningBackground{false};

std::mutex g_versionMutex;
char g_osVersion[64];

std::mutex g_applicationIdMutex;
std::string g_applicationId;

// One line of debug output: short lines on the stack, longer ones on the heap, per call: a buffer kept per thread
// would already be gone when a thread's last destructors log (at exit, the main thread's run before the static
// destructors).
class CLineBuffer
{
public:
    // Room for length bytes of text, and a line end or terminating zero after them.
    explicit CLineBuffer(size_t length) : m_nLength(length)
    {
        if (length + 2 > m_onStack.size())
            m_onHeap.resize(length + 2);
    }
    CLineBuffer(const CLineBuffer&) = delete;
    CLineBuffer& operator=(const CLineBuffer&) = delete;

    char* Data() { return m_onHeap.empty() ? m_onStack.data() : m_onHeap.data(); }

    // Drops a text starting with "$"; ends the line unless the text does. One write per line, so that lines of
    // different threads do not interleave.
    void Write()
    {
        char* const text = Data();
        if (m_nLength > 0 && text[0] == '$')
            return;
        size_t size = m_nLength;
        if (size == 0 || text[size - 1] != '\n')
            text[size++] = '\n';
        std::fwrite(text, 1, size, stderr);
    }

private:
    std::array<char, 512> m_onStack;
    std::vector<char> m_onHeap;
    const size_t m_nLength;
};
}  // namespace

int CLowSystem::SysGetPlatformInfo()
{
    return kPlatformIdentifier;
}

const char* CLowSystem::SysGetPlatformName()
{
    const int identifier = SysGetPlatformInfo();
    if (identifier < 0 || identifier >= static_cast<int>(std::size(kPlatformNames)))
        return nullptr;
    return kPlatformNames[identifier];
}

const char* CLowSystem::SysGetPlatformOSVersion()
{
    std::lock_guard lock(g_versionMutex);
    utsname host{};
    if (g_osVersion[0] == '\0' && uname(&host) == 0 && std::strlen(host.release) < sizeof(g_osVersion))
        std::strcpy(g_osVersion, host.release);
    return g_osVersion;
}

bool CLowSystem::SysGetRunningBackground()
{
    return g_runningBackground;
}

void CLowSystem::SysSetRunningBackground(bool background)
{
    g_runningBackground = background;
    ms_backgroundStateChanged.emit(background);
}

void CLowSystem::SysDbg(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    SysDbgV(format, arguments);
    va_end(arguments);
}

void CLowSystem::SysDbgV(const char* format, va_list arguments)
{
    if (format == nullptr)
        return;
    va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length < 0)
        return;

    CLineBuffer line(static_cast<size_t>(length));
    va_list formatting;
    va_copy(formatting, arguments);
    std::vsnprintf(line.Data(), static_cast<size_t>(length) + 1, format, formatting);
    va_end(formatting);
    line.Write();
}

void CLowSystem::SysDbgText(std::string_view text)
{
    CLineBuffer line(text.size());
    std::memcpy(line.Data(), text.data(), text.size());
    line.Write();
}

bool CLowSystem::SysIsRemoteSession()
{
    return false;
}

void CLowSystem::SysSetApplicationId(const std::string& applicationId)
{
    std::lock_guard lock(g_applicationIdMutex);
    g_applicationId = applicationId;
}

std::string CLowSystem::SysGetApplicationId()
{
    std::lock_guard lock(g_applicationIdMutex);
    return g_applicationId.empty() ? "Application id is not set!" : g_applicationId;
}
