// What the host tells about itself: model, processor, language, screen scale, features, and the device
// layer's load and unload.

#include "PAL/Device/CLowDevice.h"

#include "PAL/Device/CLowGps.h"
#include "PAL/Device/Internal/CpuInfoReader.h"
#include "PAL/Filesystem/CMorvaWritable.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <sstream>
#include <sys/utsname.h>
#include <thread>

namespace
{
constexpr int kSupportedFeatures[] = {1, 9, 13, 14, 15, 16, 18, 24, 25, 26, 29, 30};

std::mutex g_deviceMutex;
char _glpszDevice[64];
std::atomic<bool> _gbMultitasking{false};

std::string FileText(const char* path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// 0 when the frequency driver does not tell.
uint32_t MaxClockMHz(uint32_t core)
{
    const std::string path = "/sys/devices/system/cpu/cpu" + std::to_string(core) + "/cpufreq/cpuinfo_max_freq";
    const unsigned long kiloHertz = std::strtoul(FileText(path.c_str()).c_str(), nullptr, 10);
    return static_cast<uint32_t>(std::min(kiloHertz / 1000, 1000000ul));
}

// "en_GB.UTF-8" or "de_DE@euro" to "en-gb" and "de-de"; empty for the C locale.
std::string LanguageOfLocale(std::string_view locale)
{
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return {};
    std::string language(locale);
    for (char& c : language)
        c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return language;
}

const char* Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

// A positive finite scale from the variable, else none.
std::optional<float> ScaleFrom(const char* name)
{
    const char* text = Environment(name);
    if (text == nullptr)
        return std::nullopt;
    const float scale = std::strtof(text, nullptr);
    return std::isfinite(scale) && scale > 0.0f ? std::optional<float>(scale) : std::nullopt;
}

// Removes what is inside the folder, never the folder itself; symbolic links are removed, not followed, and
// a folder that is itself a link is left alone.
void EmptyFolder(const std::string& folder)
{
    std::error_code error;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder, error)))
        return;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        std::filesystem::remove_all(item.path(), error);
}
}  // namespace

const char* CLowDevice::DeviceGetName()
{
    std::lock_guard lock(g_deviceMutex);
    utsname host{};
    if (uname(&host) == 0)
    {
        std::strncpy(_glpszDevice, host.machine, sizeof(_glpszDevice) - 1);
        _glpszDevice[sizeof(_glpszDevice) - 1] = '\0';
    }
    return _glpszDevice;
}

bool CLowDevice::DeviceGetCpuInfo(CCpuInfo* info)
{
    if (info == nullptr)
        return false;
    info->m_bFilled = true;
    const char* model = DeviceGetName();
    CpuInfoReader::Read(FileText("/proc/cpuinfo"), *info);
    if (info->m_szName[0] == '\0')
    {
        std::strncpy(info->m_szName, model, sizeof(info->m_szName) - 1);
        info->m_szName[sizeof(info->m_szName) - 1] = '\0';
    }
    if (info->m_dwCores == 0)
        info->m_dwCores = std::max(1u, std::thread::hardware_concurrency());
    // Some processors (ARM) tell their clock rate only through the frequency driver.
    for (uint32_t core = 0; core < std::min<uint32_t>(info->m_dwCores, std::size(info->m_dwCoreMHz)); ++core)
    {
        if (info->m_dwCoreMHz[core] == 0)
            info->m_dwCoreMHz[core] = MaxClockMHz(core);
    }
    return true;
}

bool CLowDevice::DeviceGetSystemLanguage(std::string& language)
{
    // The locale of messages decides whether there is a language at all; LANGUAGE lists the preferred ones.
    const char* locale = Environment("LC_ALL");
    locale = locale ? locale : Environment("LC_MESSAGES");
    locale = locale ? locale : Environment("LANG");
    language = LanguageOfLocale(locale ? locale : "");
    const char* preferred = Environment("LANGUAGE");
    if (preferred != nullptr && !language.empty())
    {
        const std::string_view list(preferred);
        const std::string first = LanguageOfLocale(list.substr(0, list.find(':')));
        language = first.empty() ? language : first;
    }
    return true;
}

float CLowDevice::DeviceGetScaleFactor()
{
    return ScaleFrom("GDK_SCALE").value_or(ScaleFrom("QT_SCALE_FACTOR").value_or(1.0f));
}

bool CLowDevice::DeviceSupportFeature(EFeature feature)
{
    if (feature == FeatureMultitasking)
        return _gbMultitasking;
    return std::find(std::begin(kSupportedFeatures), std::end(kSupportedFeatures), feature) !=
           std::end(kSupportedFeatures);
}

bool CLowDevice::DeviceLoad(const char*, const char*)
{
    _gbMultitasking = true;
    // Only the application's own folder: a shared temporary folder holds other programs' files.
    const std::string temporary = CMorvaWritable::realMorvaPath("tmp", EPathDestination::Writable);
    if (!temporary.empty())
        EmptyFolder(temporary);
    GpsCreate();
    return true;
}

void CLowDevice::DeviceUnload()
{
    GpsDestroy();
}
