// Feeds arbitrary text to the reader of the parking service's answers: it never throws, places come only with a
// usable answer, and every place's levels are among their constants.
#include "OnlineServices/OnlineParking/Source/ParkingImpl/ParkingReply.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bool ok = false;
    const std::vector<Online::CParkingData> places =
        Online::ReadParkingReply(Root::CString(reinterpret_cast<const char*>(data), static_cast<int>(size)), ok);
    if (!ok && !places.empty())
        std::abort();
    for (const Online::CParkingData& place : places)
    {
        if (place.m_ePriceLevel > Online::CParkingData::Priced || place.m_eFreeSpace > Online::CParkingData::High ||
            place.m_eType > Online::CParkingData::Street)
            std::abort();
    }
    return 0;
}
