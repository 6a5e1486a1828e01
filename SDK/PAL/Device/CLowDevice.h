#pragma once

#include <cstdint>
#include <string>

// The processor as DeviceGetCpuInfo reports it.
struct CCpuInfo
{
    uint32_t m_dwCores = 0;
    uint32_t m_dwCoreMHz[32] = {};  // clock rate of core i in MHz, 0 when this host does not tell
    char m_szName[1024] = {};
    bool m_bFilled = false;
};

// What the engine knows of the device: its identifiers, hardware model and processor, the user's language,
// the screen scale and a fixed set of feature answers. Identifier texts are owned here and stay valid for the
// life of the process.
//
//   const char* device = CLowDevice::DeviceGetId(CLowDevice::IdDevice);  // "I...", 19 to 35 characters
//   std::string language;
//   CLowDevice::DeviceGetSystemLanguage(language);                        // "en-gb"
class CLowDevice
{
public:
    CLowDevice() = delete;

    enum EIdType
    {
        IdDevice = 0,       // built from the vendor identifier, the same on every launch
        IdMemory = 1,       // a fixed text, the same on every device
        IdNone = 2,         // always empty
        IdAdvertising = 3,  // empty: this host has no advertising identifier
        IdFresh = 4,        // 16 new random bytes on every call, no terminating zero
    };

    // Feature numbers 1 to 30.
    enum EFeature : int
    {
        FeatureFirst = 1,
        FeatureMultitasking = 17,
        FeatureLast = 30,
    };

    // Null for an unknown kind.
    static const char* DeviceGetId(EIdType type);
    // The hardware model as the system names it (the machine name of uname, e.g. x86_64), cut to 63 bytes.
    static const char* DeviceGetName();
    // Cores, their clock rates and the processor's name from /proc/cpuinfo; false for a null record.
    static bool DeviceGetCpuInfo(CCpuInfo* info);
    // The user's first preferred language from the locale environment, lower case ("en-gb"); empty when the
    // locale names none (unset, C or POSIX). Always true.
    static bool DeviceGetSystemLanguage(std::string& language);
    // The desktop's scale (GDK_SCALE, else QT_SCALE_FACTOR), else 1.
    static float DeviceGetScaleFactor();
    static bool DeviceSupportFeature(EFeature feature);

    // Records multitasking, empties the application's temporary folder (the folder "tmp" of the writable
    // root) and creates the location object without starting it. The arguments are not used; always true.
    static bool DeviceLoad(const char* sdkRoot, const char* appRoot);
    // Releases the location object.
    static void DeviceUnload();
};

// The device identifier, built anew into the buffer (size bytes cleared first); false when it does not fit.
bool GetDeviceId(char* buffer, unsigned size);
// The advertising identifier; false (and an empty text) on this host, which has none.
bool DeviceGetAdvertisingId(char* buffer, unsigned size);
// The memory identifier, the rest of the buffer cleared; false for a buffer of less than 13 bytes.
bool DeviceGetMemoryId(const wchar_t* unused, char* buffer, unsigned size);
// Null: the device has no such number.
const char* DeviceGetImei();
