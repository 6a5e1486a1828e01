#pragma once

// What a floating-car-data message carries besides its records, for the message service's REST interface: the
// shared-access-signature token of the "Authorization" header
//   SharedAccessSignature sr=<host>&sig=<HMAC-SHA-256, Base64, percent-encoded>&se=<expiry>&skn=<key name>
// over "<host>\n<expiry>" keyed with the key text itself, the session id that partitions the messages
// ("BrokerProperties" {"PartitionKey":"<id>"}), and the device's properties, each value in double quotes.
//
//   CFCDUploader::Headers headers = Online::FcdMessageHeaders(token, sessionId, Online::FcdDevice::OfThisDevice());

#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataUploader/CFCDUploader.h"

#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Online
{
// The device's properties as the messages name them.
struct FcdDevice
{
    Root::CString m_strDeviceId;     // "d", the device identifier
    Root::CString m_strPlatform;     // "p"
    Root::CString m_strModel;        // "m"
    Root::CString m_strOsVersion;    // "o"
    Root::CString m_strAdvertising;  // "t", the advertising identifier

    static FcdDevice OfThisDevice();
};

// Unix seconds about ten years after the engine time now (seconds since 2001): its UTC fields ten years on, read as
// local time.
uint32_t SharedAccessExpiry(uint32_t now);
// The token for the host (no scheme, no path); the signature is empty for an empty key.
Root::CString SharedAccessSignatureToken(const Root::CString& host, const Root::CString& keyName,
                                         const Root::CString& key, uint32_t expiry);
// 32 lower-case hexadecimal digits: 16 bytes of a Mersenne Twister seeded with the engine time now (seconds since
// 2001) and the hash of the device identifier.
Root::CString GenerateFcdSessionId(uint32_t now, const Root::CString& deviceId);
CFCDUploader::Headers FcdMessageHeaders(const Root::CString& token, const Root::CString& sessionId,
                                        const FcdDevice& device);
}  // namespace Online
