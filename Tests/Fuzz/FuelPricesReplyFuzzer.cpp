// Feeds arbitrary text to both readers of the fuel-prices service's answers: they never throw, stations come only
// with a usable answer, each with an id, a valid position and prices above 0 with a currency, and along a route
// never more stations than points.
#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/FuelPricesReply.h"

#include <cstdint>
#include <cstdlib>

namespace
{
void Check(const std::vector<Online::CPetrolStation>& stations, bool ok)
{
    if (!ok && !stations.empty())
        std::abort();
    for (const Online::CPetrolStation& station : stations)
    {
        if (station.m_strId.IsEmpty() || !station.m_position.IsValid())
            std::abort();
        for (const Online::CFuelPrice& price : station.m_prices)
        {
            if (!(price.m_fPrice > 0.0f) || price.m_strCurrency.IsEmpty() ||
                price.m_eFuelType > Online::CFuelPrice::Lpg)
                std::abort();
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Root::CString body(reinterpret_cast<const char*>(data), static_cast<int>(size));
    bool ok = false;
    Check(Online::ReadStationsNearPosition(body, ok), ok);
    const std::vector<Library::LONGPOSITION> points = {{1710674, 4814816}, {1713000, 4815000}};
    const std::vector<Online::CPetrolStation> along = Online::ReadStationsAlongRoute(body, points, ok);
    Check(along, ok);
    if (along.size() > points.size())
        std::abort();
    return 0;
}
