#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/DetailReply.h"

#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/SearchReplyFields.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"

#include "Root/Source/String/CStringConversion.h"

#include <utility>

namespace Online
{
namespace
{
// An absent member reads as 0.
int ReadInt(const Root::JSONObject& object, const char* key)
{
    const Root::JSONObject* member = JsonMember(&object, key);
    return member != nullptr ? member->GetValueAsInt() : 0;
}

bool ReadFlag(const Root::JSONObject& object, const char* key)
{
    const Root::JSONObject* flag = JsonMember(&object, key);
    return flag != nullptr && flag->GetValueAsBool();
}

// The members of "poi_detail" by attribute number; a key that is no decimal number names no attribute.
void ReadPoiAttributes(const Root::JSONObject* details, MapReader::CPoiDetail& out)
{
    if (details == nullptr || !details->Exists())
        return;
    for (const auto& [key, texts] : details->GetMap())
    {
        bool ok = false;
        const int attribute = Root::CStringConversion::ToInt(key, &ok);
        if (!ok)
            continue;
        for (const auto& text : JsonElements(texts.get()))
            out.SetAttribute(static_cast<MapReader::EPoiAttribute>(attribute), text->GetValueAsString());
    }
}

std::vector<std::shared_ptr<Search::CDetailPoi>> parsePoiArray(const Root::JSONObject& reply)
{
    std::vector<std::shared_ptr<Search::CDetailPoi>> pois;
    for (const auto& element : JsonElements(JsonMember(&reply, "pois")))
    {
        std::shared_ptr<Search::CDetailPoi> poi = parseDetailPoi(*element);
        if (const Root::JSONObject* position = JsonMember(element.get(), "position"))
            poi->setPosition(parsePositionEntry(position));
        pois.push_back(std::move(poi));
    }
    return pois;
}

std::shared_ptr<Search::CMapSearchResultDetail> ReadKindFields(Search::SearchData::Type kind,
                                                               const Root::JSONObject& reply)
{
    switch (kind)
    {
    case Search::SearchData::Country:
        return std::make_shared<Search::CDetailCountry>();
    case Search::SearchData::Postal:
    {
        auto postal = std::make_shared<Search::CDetailPostal>();
        parseWords(JsonMember(&reply, "city_names"), postal->m_cityNames);
        return postal;
    }
    case Search::SearchData::City:
    {
        auto city = std::make_shared<Search::CDetailCity>();
        city->m_bCapital = ReadFlag(reply, "city_is_capital");
        city->m_bBuiltup = ReadFlag(reply, "city_is_builtup");
        return city;
    }
    case Search::SearchData::Street:
        return std::make_shared<Search::CDetailStreet>();
    case Search::SearchData::AddressPoint:
    {
        auto address = std::make_shared<Search::CDetailAddressPoint>();
        address->m_entryPosition = parsePositionEntry(JsonMember(&reply, "entry_offset"));
        address->m_matchedName = JsonText(&reply, "matched_name");
        return address;
    }
    case Search::SearchData::PostalAddress:
        return std::make_shared<Search::CDetailPostalAddress>();
    case Search::SearchData::PoiCategoryGroup:
    {
        auto group = std::make_shared<Search::CDetailPoiCategoryGroup>();
        group->m_pois = parsePoiArray(reply);
        return group;
    }
    case Search::SearchData::PoiCategory:
    {
        auto category = std::make_shared<Search::CDetailPoiCategory>();
        category->m_pois = parsePoiArray(reply);
        return category;
    }
    case Search::SearchData::Poi:
        break;
    }
    return parseDetailPoi(reply);
}

// The edges in degrees, each × 100000 truncated toward zero; a rectangle with an edge out of range is not set.
void ReadBoundary(const Root::JSONObject* boundary, Search::CMapSearchResultDetail& detail)
{
    Library::LONGRECT rectangle;
    if (ReadScaledDegrees(boundary, "left", rectangle.lLeft) && ReadScaledDegrees(boundary, "top", rectangle.lTop) &&
        ReadScaledDegrees(boundary, "right", rectangle.lRight) &&
        ReadScaledDegrees(boundary, "bottom", rectangle.lBottom))
        detail.setRectangle(rectangle);
}
}  // namespace

std::shared_ptr<Search::CDetailPoi> parseDetailPoi(const Root::JSONObject& object)
{
    auto poi = std::make_shared<Search::CDetailPoi>();
    poi->m_nCategory = static_cast<uint16_t>(ReadInt(object, "category"));
    poi->m_nGroup = static_cast<uint32_t>(ReadInt(object, "group"));
    if (const Root::JSONObject* entry = JsonMember(&object, "entry_offset"))
        poi->m_entryPoint = parsePositionEntry(entry);
    if (const Root::JSONObject* name = JsonMember(&object, "poi_name"))
        poi->m_name = name->GetValueAsString();
    ReadPoiAttributes(JsonMember(&object, "poi_detail"), poi->m_details);
    poi->m_iso = ReadIso(object);
    return poi;
}

Search::CGeocoderDetailResult ReadDetailBody(const Root::CString& body)
{
    Root::JSONObject reply;
    if (!reply.Load(body.GetBuffer(), body.GetBufferSize()))
        return {Search::OnlineError4, nullptr};
    Search::SearchData::Type kind = Search::SearchData::Country;
    if (!parseType(reply, kind))
        return {Search::Success, nullptr};
    std::shared_ptr<Search::CMapSearchResultDetail> detail = ReadKindFields(kind, reply);
    if (const Root::JSONObject* position = JsonMember(&reply, "position"))
        detail->setPosition(parsePositionEntry(position));
    if (const Root::JSONObject* boundary = JsonMember(&reply, "boundary"))
        ReadBoundary(boundary, *detail);
    return {Search::Success, std::move(detail)};
}
}  // namespace Online
