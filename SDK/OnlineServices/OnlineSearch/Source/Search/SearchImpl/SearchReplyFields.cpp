#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/SearchReplyFields.h"

#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace Online
{
namespace
{
const std::unordered_map<Root::CString, Search::SearchData::Type>& typeValues()
{
    static const std::unordered_map<Root::CString, Search::SearchData::Type> values = []
    {
        std::unordered_map<Root::CString, Search::SearchData::Type> map;
        for (size_t i = 0; i < Search::SearchData::kTypeCount; ++i)
            map.emplace(typeKeys()[i], static_cast<Search::SearchData::Type>(i));
        return map;
    }();
    return values;
}
}  // namespace

const KindTexts& typeKeys()
{
    static const KindTexts keys = {"country",      "postal_code",    "city",
                                   "street",       "address_point",  "postal_address",
                                   "poi_category_group", "poi_category", "poi"};
    return keys;
}

bool parseType(const Root::JSONObject& object, Search::SearchData::Type& kind)
{
    const Root::JSONObject* type = JsonMember(&object, "type");
    if (type == nullptr || !type->Exists())
        return false;
    const auto found = typeValues().find(type->GetValueAsString());
    if (found == typeValues().end())
        return false;
    kind = found->second;
    return true;
}

bool parseTypeStringArray(const char* key, const Root::JSONObject& object, KindTexts& out)
{
    const Root::JSONObject* sub = JsonMember(&object, key);
    if (sub == nullptr)
        return false;
    bool bAllEmpty = true;
    for (size_t i = 0; i < out.size(); ++i)
    {
        const Root::JSONObject* text = JsonMember(sub, typeKeys()[i].GetBuffer());
        if (text == nullptr)
            continue;
        out[i] = text->GetValueAsString();
        bAllEmpty = bAllEmpty && out[i].IsEmpty();
    }
    return !bAllEmpty;
}

bool ReadScaledDegrees(const Root::JSONObject* node, const char* key, int32_t& value)
{
    const Root::JSONObject* member = JsonMember(node, key);
    const double degrees = member != nullptr ? member->GetValueAsDouble() : 0.0;
    const double scaled = std::trunc(degrees * 100000.0);
    if (!std::isfinite(scaled) || scaled < std::numeric_limits<int32_t>::min() ||
        scaled > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(scaled);
    return true;
}

Library::LONGPOSITION parsePositionEntry(const Root::JSONObject* entry)
{
    Library::LONGPOSITION position;
    if (!ReadScaledDegrees(entry, "lon", position.lX) || !ReadScaledDegrees(entry, "lat", position.lY))
        return Library::LONGPOSITION::Invalid;
    return position;
}

void parseWords(const Root::JSONObject* array, std::vector<Root::CString>& out)
{
    for (const auto& element : JsonElements(array))
        out.push_back(element->GetValueAsString());
}

Library::CIso ReadIso(const Root::JSONObject& object)
{
    const Root::JSONObject* iso = JsonMember(&object, "iso");
    if (iso == nullptr)
        return Library::CIso();
    try
    {
        return Library::CIso(iso->GetValueAsString().GetBuffer());
    }
    catch (const std::invalid_argument&)
    {
        // A code the engine does not know names no country: the result keeps the empty code.
        return Library::CIso();
    }
}
}  // namespace Online
