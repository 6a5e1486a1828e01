#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/FuelPricesReply.h"

#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"

#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"

#include <limits>
#include <optional>

namespace Online
{
namespace
{
// The service answers in whole 1e-5 degree units; a text that is no whole number ("48.15") is no position, rather
// than its leading digits placing the station near the equator.
std::optional<Library::LONGPOSITION> ReadPosition(const Root::JSONObject& station)
{
    bool longitudeRead = false;
    bool latitudeRead = false;
    const Library::LONGPOSITION position(
        Root::CStringConversion::ToInt(JsonText(&station, "Longitude"), &longitudeRead),
        Root::CStringConversion::ToInt(JsonText(&station, "Latitude"), &latitudeRead));
    if (!longitudeRead || !latitudeRead)
        return std::nullopt;
    return position;
}

std::optional<CFuelPrice::EFuelType> FuelType(Root::CString supertype)
{
    supertype.MakeLower();
    if (supertype == "diesel")
        return CFuelPrice::Diesel;
    if (supertype == "petrol")
        return CFuelPrice::Petrol;
    if (supertype == "lpg")
        return CFuelPrice::Lpg;
    if (supertype == "cng")
        return CFuelPrice::Cng;
    return std::nullopt;
}

// An empty supertype is left out quietly; an unknown one is named in the log.
std::optional<CFuelPrice> ReadPrice(const Root::JSONObject& object)
{
    const Root::CString supertype = JsonText(&object, "FuelSupertype");
    if (supertype.IsEmpty())
        return std::nullopt;
    const std::optional<CFuelPrice::EFuelType> type = FuelType(supertype);
    if (!type)
    {
        MORVA_LOG(Error) << "Unknown fuel type in FuelPriceService response data '" << object.ToCString() << "'";
        return std::nullopt;
    }
    CFuelPrice price;
    price.m_eFuelType = *type;
    const Root::JSONObject* amount = JsonMember(&object, "Price");
    price.m_fPrice = amount != nullptr ? static_cast<float>(amount->GetValueAsDouble()) : 0.0f;
    price.m_strCurrency = JsonText(&object, "Currency");
    price.m_strFuelTypeName = JsonText(&object, "FuelType");
    if (!(price.m_fPrice > 0.0f) || price.m_strCurrency.IsEmpty())
        return std::nullopt;
    return price;
}

// A station without its id, position or price list is left out; one without a usable price stays.
std::optional<CPetrolStation> ReadStation(const Root::JSONObject& object)
{
    for (const char* key : {"Latitude", "Longitude", "Id", "FuelPrices"})
    {
        if (object.GetNode(key) == nullptr)
            return std::nullopt;
    }
    CPetrolStation station;
    station.m_strId = JsonText(&object, "Id");
    const std::optional<Library::LONGPOSITION> position = ReadPosition(object);
    if (station.m_strId.IsEmpty() || !position || !position->IsValid())
        return std::nullopt;
    station.m_position = *position;
    station.m_strName = JsonText(&object, "Name");
    station.m_strBrand = JsonText(&object, "Brand");
    for (const auto& element : JsonElements(object.GetNode("FuelPrices")))
    {
        if (std::optional<CFuelPrice> price = ReadPrice(*element))
            station.m_prices.push_back(std::move(*price));
    }
    return station;
}

// The first of the nearest stations, by squared distance on the integer coordinates in single precision.
const Root::JSONObject* Nearest(const Root::JSONObject* entry, Library::LONGPOSITION point)
{
    const Root::JSONObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& station : JsonElements(entry))
    {
        const std::optional<Library::LONGPOSITION> position = ReadPosition(*station);
        if (!position)
            continue;
        const double dx = static_cast<double>(position->lX) - point.lX;
        const double dy = static_cast<double>(position->lY) - point.lY;
        const float distance = static_cast<float>(dx * dx + dy * dy);
        if (distance < best)
        {
            best = distance;
            nearest = station.get();
        }
    }
    return nearest;
}
}  // namespace

std::vector<CPetrolStation> ReadStationsNearPosition(const Root::CString& body, bool& ok)
{
    ok = false;
    Root::JSONObject root;
    if (!root.Load(body.GetBuffer(), body.GetBufferSize()))
        return {};
    ok = true;
    std::vector<CPetrolStation> stations;
    for (const auto& element : JsonElements(&root))
    {
        if (std::optional<CPetrolStation> station = ReadStation(*element))
            stations.push_back(std::move(*station));
    }
    return stations;
}

std::vector<CPetrolStation> ReadStationsAlongRoute(const Root::CString& body,
                                                   const std::vector<Library::LONGPOSITION>& points, bool& ok)
{
    ok = false;
    Root::JSONObject root;
    if (!root.Load(body.GetBuffer(), body.GetBufferSize()))
        return {};
    ok = true;
    const Root::JSONObject::ElementList& entries = JsonElements(&root);
    if (entries.size() != points.size())
    {
        MORVA_LOG(Error) << "FuelPriceService results count doesnt match requested positions count!";
        return {};
    }
    std::vector<CPetrolStation> stations;
    for (size_t i = 0; i < points.size(); ++i)
    {
        const Root::JSONObject* nearest = Nearest(entries[i].get(), points[i]);
        if (nearest == nullptr)
            continue;
        if (std::optional<CPetrolStation> station = ReadStation(*nearest))
            stations.push_back(std::move(*station));
    }
    return stations;
}
}  // namespace Online
