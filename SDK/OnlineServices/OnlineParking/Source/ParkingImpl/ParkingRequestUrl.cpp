#include "OnlineServices/OnlineParking/Source/ParkingImpl/ParkingRequestUrl.h"

#include "Library/Source/Crypto/CSha1.h"

namespace Online
{
namespace
{
constexpr unsigned int kServiceRadius = 100;

// 1e-5 degree units as degrees, divided in single precision as the service's other clients do.
Root::CString Degrees(int32_t component)
{
    Root::CString text;
    text.Format("%.5f", static_cast<double>(static_cast<float>(component) / 100000.0f));
    return text;
}
}  // namespace

CParkingRequest SignedParkingRequest(const COnlineParkingSettings& settings, Library::LONGPOSITION position,
                                     unsigned int radius, uint32_t unixTime)
{
    Root::CString radiusText;
    radiusText.Format("%u", radius == 0 ? kServiceRadius : radius);
    CParkingRequest request;
    request.m_strUrl = settings.m_strSearchUrl + "?lat=" + Degrees(position.lY) + "&lng=" + Degrees(position.lX) +
                       "&radius=" + radiusText;
    request.m_strUrl.MakeLower();

    Root::CString timestamp;
    timestamp.Format("%u", unixTime);
    request.m_strAuthorization.Format(
        "MorvaHMAC %s:%s", timestamp,
        Library::CSha1::GenerateHash(settings.m_strSigningSecret + timestamp + request.m_strUrl));
    return request;
}
}  // namespace Online
