#pragma once

// The signed request of the parking service. The query holds "lat", "lng" (degrees with five decimals) and
// "radius"; the whole URL is lower-cased; the Authorization header is "MorvaHMAC <unix time>:<digest>", the digest
// being the SHA-1 (40 lower-case hexadecimal digits) of the secret, the Unix time and the lower-cased URL, joined
// with nothing between them: the service checks it so.
//
//   Online::CParkingRequest request = Online::SignedParkingRequest(settings, {1710674, 4814816}, 500, unixTime);
//   // request.m_strUrl "https://parking.morvamaps.com/api/search?lat=48.14816&lng=17.10674&radius=500"

#include "OnlineServices/OnlineParking/Source/ParkingImpl/COnlineParkingSettings.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Online
{
struct CParkingRequest
{
    Root::CString m_strUrl;
    Root::CString m_strAuthorization;
};

// A radius of 0 asks for the service's 100.
CParkingRequest SignedParkingRequest(const COnlineParkingSettings& settings, Library::LONGPOSITION position,
                                     unsigned int radius, uint32_t unixTime);
}  // namespace Online
