#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MorvaTest::CustomPoiJson
{
// A JSON object of a custom POI document, its members kept in order as raw JSON text, so that a test can give any
// key any value or leave it out, and so write broken documents as easily as good ones.
//
//   auto poi = CustomPoiJson::Poi(7, "Sacher", 16.37, 48.2);
//   poi.Set("details", CustomPoiJson::Array({CustomPoiJson::Detail("Phone", "+43 1")})).Drop("icon");
//   const std::string text = CustomPoiJson::Document({CustomPoiJson::Country("aut", {poi})}).ToJson();
class CObject
{
public:
    // Replaces the member's value, or appends the member.
    CObject& Set(std::string_view key, std::string rawJson);
    CObject& Drop(std::string_view key);
    std::string ToJson() const;

private:
    std::vector<std::pair<std::string, std::string>> m_members;
};

// A JSON string of text.
std::string Text(std::string_view text);
// The shortest text that reads back as value.
std::string Number(double value);
std::string Array(const std::vector<CObject>& objects);

// With every required key: "id", "name", "lon", "lat" and "icon" ("cup" unless given).
CObject Poi(int id, std::string_view name, double lon, double lat, std::string_view icon = "cup");
CObject Detail(std::string_view type, std::string_view value);
CObject Country(std::string_view iso, const std::vector<CObject>& pois);
// A set named "cafes" by vendor "Morva", version "1.0".
CObject Document(const std::vector<CObject>& countries);
}  // namespace MorvaTest::CustomPoiJson
