// Identifiers of the device.

#include "PAL/Device/CLowDevice.h"

#include "PAL/Device/Internal/DeviceIdentifier.h"

#include <cstring>
#include <mutex>

namespace
{
// Any fixed text of 12 lower-case hexadecimal digits: it only has to be the same everywhere.
constexpr char kMemoryId[] = "5f3a9c0e71b2";

std::mutex g_bufferMutex;
char _glpszDeviceId[128];
char _glpszMemoryId[128];
char _glpszAltDeviceId[256];
char _glpszAdvertisingId[128];
uint8_t _glpszGuid[16];

// Copies the text with its terminator; false (and nothing copied) when it does not fit.
bool CopyText(const std::string& text, char* buffer, unsigned size)
{
    if (text.size() >= size)
        return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}
}  // namespace

const char* CLowDevice::DeviceGetId(EIdType type)
{
    std::lock_guard lock(g_bufferMutex);
    switch (type)
    {
    case IdDevice:
        if (_glpszDeviceId[0] == '\0')
            GetDeviceId(_glpszDeviceId, sizeof(_glpszDeviceId));
        return _glpszDeviceId;
    case IdMemory:
        DeviceGetMemoryId(nullptr, _glpszMemoryId, sizeof(_glpszMemoryId));
        return _glpszMemoryId;
    case IdNone:
        std::memset(_glpszAltDeviceId, 0, sizeof(_glpszAltDeviceId));
        return _glpszAltDeviceId;
    case IdAdvertising:
        if (_glpszAdvertisingId[0] == '\0')
            DeviceGetAdvertisingId(_glpszAdvertisingId, sizeof(_glpszAdvertisingId));
        return _glpszAdvertisingId;
    case IdFresh:
    {
        const std::optional<DeviceIdentifier::Uuid> uuid = DeviceIdentifier::NewUuid();
        if (!uuid)
            return nullptr;
        std::memcpy(_glpszGuid, uuid->data(), sizeof(_glpszGuid));
        return reinterpret_cast<const char*>(_glpszGuid);
    }
    }
    return nullptr;
}

bool GetDeviceId(char* buffer, unsigned size)
{
    if (buffer == nullptr)
        return false;
    std::memset(buffer, 0, size);
    const std::string vendorIdentifier = DeviceIdentifier::VendorIdentifier();
    const std::string identifier =
        vendorIdentifier.empty() ? std::string{} : DeviceIdentifier::FromVendorIdentifier(vendorIdentifier);
    return !identifier.empty() && CopyText(identifier, buffer, size);
}

bool DeviceGetAdvertisingId(char* buffer, unsigned size)
{
    if (buffer != nullptr)
        std::memset(buffer, 0, size);
    return false;
}

bool DeviceGetMemoryId(const wchar_t*, char* buffer, unsigned size)
{
    if (buffer == nullptr)
        return false;
    std::memset(buffer, 0, size);
    return CopyText(kMemoryId, buffer, size);
}

const char* DeviceGetImei()
{
    return nullptr;
}
