/*
 * Builds JSON text from the inside out: values become raw JSON strings, objects hold them by key,
 * and arrays and outer objects take the finished text of inner ones. Set stores its text
 * unchecked, so plain strings have to go through Text first, while a test may pass malformed JSON
 * on purpose. Later changes to an object do not reach an array already made from it.
 */
#include "Support/Samples/CustomPoiJson.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace MorvaTest::CustomPoiJson
{
// A replaced member keeps its place in the order; a new one goes to the end.
CObject& CObject::Set(std::string_view key, std::string rawJson)
{
    const auto found =
        std::find_if(m_members.begin(), m_members.end(), [key](const auto& m) { return m.first == key; });
    if (found != m_members.end())
        found->second = std::move(rawJson);
    else
        m_members.emplace_back(key, std::move(rawJson));
    return *this;
}

// A key that is not there changes nothing.
CObject& CObject::Drop(std::string_view key)
{
    std::erase_if(m_members, [key](const auto& member) { return member.first == key; });
    return *this;
}

std::string CObject::ToJson() const
{
    std::string json = "{";
    // The opening brace alone has size 1, so the first member gets no comma before it.
    for (const auto& [key, value] : m_members)
        json += (json.size() > 1 ? ", " : "") + Text(key) + ": " + value;
    return json + "}";
}

std::string Text(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text)
    {
        if (c == '"' || c == '\\')
            json += '\\';
        if (static_cast<unsigned char>(c) < 0x20)
        {
            char escaped[7];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
        }
        else
            json += c;
    }
    return json + "\"";
}

std::string Number(double value)
{
    char digits[32];
    // to_chars ignores the locale, so the decimal sign stays a point, and writes no terminating
    // null, so the string is built up to the returned end.
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

std::string Array(const std::vector<CObject>& objects)
{
    std::string json = "[";
    for (const CObject& object : objects)
        json += (json.size() > 1 ? ", " : "") + object.ToJson();
    return json + "]";
}

CObject Poi(int id, std::string_view name, double lon, double lat, std::string_view icon)
{
    CObject poi;
    poi.Set("id", std::to_string(id)).Set("name", Text(name)).Set("lon", Number(lon)).Set("lat", Number(lat));
    return poi.Set("icon", Text(icon));
}

CObject Detail(std::string_view type, std::string_view value)
{
    // Set returns a reference to the temporary, which is copied into the result before the
    // temporary goes.
    return CObject().Set("type", Text(type)).Set("value", Text(value));
}

CObject Country(std::string_view iso, const std::vector<CObject>& pois)
{
    return CObject().Set("iso", Text(iso)).Set("pois", Array(pois));
}

CObject Document(const std::vector<CObject>& countries)
{
    return CObject()
        .Set("name", Text("cafes"))
        .Set("vendor", Text("Morva"))
        .Set("version", Text("1.0"))
        .Set("data", Array(countries));
}
}  // namespace MorvaTest::CustomPoiJson
