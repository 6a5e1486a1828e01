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
// Engine modules branch on this identifier; they are written for 7.
constexpr int kPlatformIdentifier = 7;
constexpr const char* kPlatformNames[] = {"unknow",  "win32", "wince", "pocketpc", "linux",      "android",
                                          "symbian", "ios",   "bada",  "winphone", "blackberry", "QNX"};

std::atomic<bool> g_runningBackground{false};

std::mutex g_versionMutex;
char g_osVersion[64];

std::mutex g_applicationIdMutex;
std::string g_applicationId;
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

    // Short lines on the stack, longer ones on the heap, per call: a buffer kept per thread would already be gone
    // when a thread's last destructors log (at exit, the main thread's run before the static destructors).
    std::array<char, 512> onStack;
    std::vector<char> onHeap;
    char* buffer = onStack.data();
    if (static_cast<size_t>(length) + 2 > onStack.size())
    {
        onHeap.resize(static_cast<size_t>(length) + 2);
        buffer = onHeap.data();
    }
    va_list formatting;
    va_copy(formatting, arguments);
    std::vsnprintf(buffer, static_cast<size_t>(length) + 1, format, formatting);
    va_end(formatting);
    if (buffer[0] == '$')
        return;

    // One write per line, so that lines of different threads do not interleave.
    size_t size = static_cast<size_t>(length);
    if (size == 0 || buffer[size - 1] != '\n')
        buffer[size++] = '\n';
    std::fwrite(buffer, 1, size, stderr);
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
