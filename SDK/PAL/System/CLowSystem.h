#pragma once

#include "PAL/System/Sigslot.h"

#include <cstdarg>
#include <string>
#include <string_view>

// Facts about the host, the running-in-background flag, debug output and values kept across launches.
//
//   CLowSystem::SysDbg("maps found: %d", count);
//   CLowSystem::SysSaveValue("Library::ESetting::MapGuiVisible", "1");
//   std::string visible = CLowSystem::SysLoadValue("Library::ESetting::MapGuiVisible");
class CLowSystem
{
public:
    CLowSystem() = delete;

    // Emitted with the new flag by SysSetRunningBackground, on the caller's thread.
    static sigslot::signal<bool> ms_backgroundStateChanged;

    static int SysGetPlatformInfo();
    // Null for an identifier without a name.
    static const char* SysGetPlatformName();
    static const char* SysGetPlatformOSVersion();

    static bool SysGetRunningBackground();
    static void SysSetRunningBackground(bool background);

    // printf-style text to the system log (stderr); a text starting with "$" is dropped.
    static void SysDbg(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void SysDbgV(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));
    // The text as it is, as SysDbg("%s", text) writes it without formatting it twice.
    static void SysDbgText(std::string_view text);

    static bool SysIsRemoteSession();

    // Stores a value under "__MorvaNaviSDK__" + key; an empty value removes it. The online tokens go to
    // the store for secrets.
    static void SysSaveValue(const std::string& key, const std::string& value);
    // The stored value, or the empty string.
    static std::string SysLoadValue(const std::string& key);

    // Set by the host at start-up.
    static void SysSetApplicationId(const std::string& applicationId);
    static std::string SysGetApplicationId();
};
