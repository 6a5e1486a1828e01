#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataUploader/FcdMessage.h"

#include "Library/Source/Codecs/Uri.h"
#include "Library/Source/Crypto/CSha2.h"
#include "PAL/Device/CLowDevice.h"
#include "PAL/System/CLowSystem.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/String/CStringConversion.h"

#include <array>
#include <random>

namespace Online
{
namespace
{
// Platform values of the platform-name table.
constexpr int kPlatformNames = 12;

Root::CString Quoted(const Root::CString& text)
{
    Root::CString quoted;
    quoted.Format("\"%s\"", text);
    return quoted;
}

Root::CString Text(const char* text)
{
    return text != nullptr ? Root::CString(text) : Root::CString();
}
}  // namespace

FcdDevice FcdDevice::OfThisDevice()
{
    FcdDevice device;
    device.m_strDeviceId = Text(CLowDevice::DeviceGetId(CLowDevice::IdDevice));
    const int platform = CLowSystem::SysGetPlatformInfo();
    device.m_strPlatform = platform >= 0 && platform < kPlatformNames ? Text(CLowSystem::SysGetPlatformName()) : "";
    device.m_strModel = Text(CLowDevice::DeviceGetName());
    device.m_strOsVersion = Text(CLowSystem::SysGetPlatformOSVersion());
    device.m_strAdvertising = Text(CLowDevice::DeviceGetId(CLowDevice::IdAdvertising));
    return device;
}

uint32_t SharedAccessExpiry(uint32_t now)
{
    uint32_t year = 0;
    uint8_t month = 0, day = 0, hour = 0, minute = 0, second = 0;
    CLowTime::TimeGetTime(now, year, month, day, hour, minute, second, nullptr, /*utc=*/true);
    uint32_t expiry = now;
    CLowTime::TimeConvertTime(expiry, year + 10, month, day, hour, minute, second);
    return CLowTime::TimeToUnixTime(expiry);
}

Root::CString SharedAccessSignatureToken(const Root::CString& host, const Root::CString& keyName,
                                         const Root::CString& key, uint32_t expiry)
{
    const Root::CString resource = Library::Uri::EncodeURIComponent(host);
    Root::CString toSign;
    toSign.Format("%s\n%u", resource, expiry);
    const Root::CString signature =
        key.IsEmpty() ? Root::CString() : Library::CSha2::GenerateHMACSHA256HashBase64(key, toSign);
    Root::CString token;
    token.Format("SharedAccessSignature sr=%s&sig=%s&se=%u&skn=%s", resource,
                 Library::Uri::EncodeURIComponent(signature), expiry, keyName);
    return token;
}

Root::CString GenerateFcdSessionId(uint32_t now, const Root::CString& deviceId)
{
    std::mt19937 generator(now ^ deviceId.GetIntHash());
    std::uniform_int_distribution<int> byte(0, 255);
    std::array<unsigned char, 16> bytes{};
    for (unsigned char& value : bytes)
        value = static_cast<unsigned char>(byte(generator));
    return Root::CStringConversion::ToHexString(bytes.data(), static_cast<int>(bytes.size()));
}

CFCDUploader::Headers FcdMessageHeaders(const Root::CString& token, const Root::CString& sessionId,
                                        const FcdDevice& device)
{
    Root::CString broker;
    broker.Format("{\"PartitionKey\":\"%s\"}", sessionId);
    return {
        {"Authorization", token},
        {"BrokerProperties", broker},
        {"#", Quoted("2")},
        {"d", Quoted(device.m_strDeviceId)},
        {"a", Quoted("sdk")},
        {"v", Quoted("1.0")},
        {"p", Quoted(device.m_strPlatform)},
        {"i", Quoted("")},
        {"m", Quoted(device.m_strModel)},
        {"o", Quoted(device.m_strOsVersion)},
        {"t", Quoted(device.m_strAdvertising)},
        {"g", Quoted("")},
    };
}
}  // namespace Online
