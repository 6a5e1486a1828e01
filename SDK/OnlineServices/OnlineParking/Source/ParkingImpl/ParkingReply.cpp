#include "OnlineServices/OnlineParking/Source/ParkingImpl/ParkingReply.h"

#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"

#include "Root/Source/String/CStringConversion.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Online
{
namespace
{
// From the high free-space level on, a place counts as having many free spaces (percent of the total).
constexpr float kHighFreePercent = 98.0f;
constexpr float kMediumFreePercent = 75.0f;

int ReadInt(const Root::JSONObject* node, const char* key)
{
    return Root::CStringConversion::ToInt(JsonText(node, key), nullptr);
}

double ReadDouble(const Root::JSONObject* node, const char* key)
{
    const Root::JSONObject* member = JsonMember(node, key);
    return member != nullptr ? member->GetValueAsDouble() : 0.0;
}

// Degrees × 100000 truncated toward zero; a degree that is no finite number in the 32-bit range reads as invalid.
int32_t ReadScaledDegrees(const Root::JSONObject* node, const char* key)
{
    const double scaled = std::trunc(ReadDouble(node, key) * 100000.0);
    if (!std::isfinite(scaled) || scaled <= std::numeric_limits<int32_t>::min() ||
        scaled > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(scaled);
}

// The addresses joined with ", "; false when the element has no "addresses".
bool ReadAddress(const Root::JSONObject& element, CParkingData& record)
{
    const Root::JSONObject* addresses = JsonMember(&element, "addresses");
    if (addresses == nullptr)
        return false;
    for (const auto& line : JsonElements(addresses))
    {
        if (!record.m_strAddress.IsEmpty())
            record.m_strAddress += ", ";
        record.m_strAddress += line->GetValueAsString();
    }
    return true;
}

// The first image with an address; false when the element has no "images".
bool ReadImage(const Root::JSONObject& element, CParkingData& record)
{
    const Root::JSONObject* images = JsonMember(&element, "images");
    if (images == nullptr)
        return false;
    for (const auto& image : JsonElements(images))
    {
        record.m_strImageUrl = JsonText(image.get(), "url");
        if (!record.m_strImageUrl.IsEmpty())
            break;
    }
    return true;
}

// False when a price entry has no "costs".
bool ReadPriceSchema(const Root::JSONObject& element, CParkingData& record)
{
    const Root::JSONObject* schema = JsonMember(&element, "priceschema");
    const Root::JSONObject* prices = JsonMember(schema, "prices");
    if (prices == nullptr)
        return true;
    const Root::CString currency = JsonText(schema, "currency_code");
    if (currency.IsEmpty())
        return true;
    for (const auto& price : JsonElements(prices))
    {
        if (!ReadParkingPrices(currency, *price, record))
            return false;
    }
    return true;
}

// "rt": a state the service decided, or the free share of the total, which the service's own indicator overrides.
void ReadAvailability(const Root::JSONObject& element, CParkingData& record)
{
    const Root::JSONObject* rt = JsonMember(&element, "rt");
    switch (ReadInt(rt, "state"))
    {
    case 2:
        record.m_eFreeSpace = CParkingData::High;
        return;
    case 3:
        record.m_eFreeSpace = CParkingData::Low;
        return;
    case 4:
        record.m_nAvailableSpaces = ReadInt(rt, "avail");
        record.m_eFreeSpace = CParkingData::Medium;
        return;
    default:
        break;
    }
    record.m_nAvailableSpaces = ReadInt(rt, "avail");
    const int total = ReadInt(rt, "total");
    if (!JsonText(rt, "total").IsEmpty() && total > 0)
    {
        const float percent = static_cast<float>(record.m_nAvailableSpaces) * 100.0f / static_cast<float>(total);
        record.m_eFreeSpace = percent >= kHighFreePercent    ? CParkingData::High
                              : percent > kMediumFreePercent ? CParkingData::Medium
                                                             : CParkingData::Low;
    }
    const Root::CString indicator = JsonText(rt, "indicator");
    if (indicator == "high")
        record.m_eFreeSpace = CParkingData::High;
    else if (indicator == "mid")
        record.m_eFreeSpace = CParkingData::Medium;
    else if (indicator == "low")
        record.m_eFreeSpace = CParkingData::Low;
}

CParkingData::EParkType ReadType(const Root::JSONObject& element)
{
    const Root::CString tag = JsonText(JsonMember(&element, "icon"), "tag");
    if (tag == "carpark")
        return CParkingData::CarPark;
    if (tag == "meter")
        return CParkingData::Meter;
    if (tag == "private")
        return CParkingData::Private;
    if (tag == "street")
        return CParkingData::Street;
    return CParkingData::Other;
}

// False when one of the arrays read is missing.
bool ReadPlace(const Root::JSONObject& element, CParkingData& record)
{
    record.m_position = Library::LONGPOSITION(ReadScaledDegrees(&element, "lng"), ReadScaledDegrees(&element, "lat"));
    record.m_strId = JsonText(&element, "id") + "#" + Root::CStringConversion::ToString(record.m_position.lX) + "#" +
                     Root::CStringConversion::ToString(record.m_position.lY);
    if (!ReadAddress(element, record))
        return false;
    record.m_strInformation = JsonText(&element, "info");
    record.m_strPhone = JsonText(&element, "phone");
    if (!ReadPriceSchema(element, record) || !ReadImage(element, record))
        return false;
    record.m_strName = JsonText(&element, "name");
    ReadAvailability(element, record);
    record.m_eType = ReadType(element);
    return true;
}
}  // namespace

std::vector<CParkingData> ReadParkingReply(const Root::CString& body, bool& ok)
{
    ok = false;
    Root::JSONObject root;
    if (!root.Load(body.GetBuffer(), body.GetBufferSize()))
        return {};
    const Root::JSONObject* result = JsonMember(&root, "result");
    const Root::JSONObject* spaces = JsonMember(result, "spaces");
    if (spaces == nullptr)
        return {};
    std::vector<CParkingData> places;
    for (const auto& element : JsonElements(spaces))
    {
        CParkingData record;
        if (!ReadPlace(*element, record))
            return {};
        places.push_back(std::move(record));
    }
    ok = true;
    return places;
}

bool ReadParkingPrices(const Root::CString& currency, const Root::JSONObject& price, CParkingData& record)
{
    const Root::JSONObject* costs = JsonMember(&price, "costs");
    if (costs == nullptr)
        return false;
    Root::CString previousHours;
    for (const auto& cost : JsonElements(costs))
    {
        // A new span of hours, or the first, has a price.
        const Root::CString hours = JsonText(cost.get(), "hours");
        if (previousHours.IsEmpty() || hours != previousHours)
            record.m_ePriceLevel = CParkingData::Priced;
        previousHours = hours;

        double amount = ReadDouble(cost.get(), "amount");
        Root::CString duration = JsonText(cost.get(), "dur_text");
        const double minutes = ReadDouble(cost.get(), "dur");
        if (duration.IsEmpty())
            continue;
        Root::CString text;
        if (amount == 0.0)
        {
            record.m_ePriceLevel = CParkingData::Free;
        }
        else
        {
            if (minutes != 0.0 && minutes != 60.0)
            {
                duration = "1 hour";
                amount = amount * 60.0 / minutes;
            }
            record.m_ePriceLevel = CParkingData::Priced;
            text.Format("%.2f%s / %s", amount, currency, duration);
        }
        // The price per hour wins over the first one shown.
        if (record.m_strPrice.IsEmpty() || duration == "1 hour")
            record.m_strPrice = text;
    }
    return true;
}
}  // namespace Online
