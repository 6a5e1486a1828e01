/*
 * Parses the object options of the map command, given as words, as a text file of points or as a
 * JSON list, into a MapObjectList. Each reader fills local objects first and appends them to the
 * caller's list only after its whole input has passed, so a refusal leaves that list unchanged.
 * Words and text lines get their coordinates checked by ReadDegreesWord, JSON numbers by
 * IsLatitude and IsLongitude, with the same bounds for both.
 */
#include "MorvaHost/Words/MapObjectArguments.h"

#include "MorvaHost/Words/ArgumentWords.h"

#include "Root/Source/Json/CJson.h"

#include <cmath>
#include <memory>
#include <sstream>

namespace MorvaHost
{
namespace
{
// The latitudes the map view shows.
constexpr double kMaxLatitude = 85;
// The largest circle radius, for the word and the JSON form alike. The JSON refusals spell out
// this limit and the latitude limit as text, so change them together.
constexpr double kMostMetres = 1e6;

// "LAT, LON" and what follows a further comma (empty without one, the spaces after that comma left out).
bool SplitPointAndRest(const std::string& word, double& latitude, double& longitude, std::string& rest, bool& hasRest)
{
    // For "43.7384, 7.4246, Harbour, old" the commas are at 7 and 15: the first 15 characters are
    // the point, and the rest is "Harbour, old" with its own comma kept.
    const size_t first = word.find(',');
    const size_t second = first == std::string::npos ? std::string::npos : word.find(',', first + 1);
    hasRest = second != std::string::npos;
    // Without a second comma the length is npos, and substr gives the whole word.
    if (!ReadDegreesWord(word.substr(0, second), kMaxLatitude, latitude, longitude))
        return false;
    if (hasRest)
    {
        const size_t start = word.find_first_not_of(' ', second + 1);
        // substr throws when its start is past the end, so a rest of spaces alone is turned into
        // an empty string here.
        rest = start == std::string::npos ? std::string() : word.substr(start);
    }
    return true;
}

// JSON numbers do not pass through ReadDegreesWord, so their bounds are checked by this and
// IsLongitude.
bool IsLatitude(double value)
{
    return std::isfinite(value) && std::fabs(value) <= kMaxLatitude;
}

bool IsLongitude(double value)
{
    return std::isfinite(value) && std::fabs(value) <= 180;
}

// Deleting the root frees the whole tree. The items fetched from it are borrowed pointers and must
// not be deleted or kept beyond it.
struct JsonDeleter
{
    void operator()(Root::CJson* json) const { cJSON_Delete(json); }
};

// The number of the named field; false when it is missing or no number.
bool NumberField(const cJSON* object, const char* name, double& value)
{
    const cJSON* field = cJSON_GetObjectItemCaseSensitive(object, name);
    // cJSON gives null for a missing field, and its type checks answer false for null, so a
    // missing and a mistyped field take the same way out.
    if (!cJSON_IsNumber(field))
        return false;
    value = static_cast<const Root::CJson*>(field)->valuedouble;
    return true;
}

// The object's "lat" and "lon"; why not otherwise.
std::string ReadJsonPoint(const cJSON* object, double& latitude, double& longitude)
{
    if (!NumberField(object, "lat", latitude) || !IsLatitude(latitude))
        return "\"lat\" is no latitude within ±85 degrees";
    if (!NumberField(object, "lon", longitude) || !IsLongitude(longitude))
        return "\"lon\" is no longitude within ±180 degrees";
    return {};
}

// Adds one JSON object to the list, or gives the reason without adding anything.
std::string ReadJsonObject(const cJSON* object, MapObjectList& objects)
{
    if (!cJSON_IsObject(object))
        return "it is no object";
    const cJSON* type = cJSON_GetObjectItemCaseSensitive(object, "type");
    // A missing or non-string type becomes an empty kind, which matches no branch and gets the
    // refusal at the end.
    const std::string kind =
        cJSON_IsString(type) ? static_cast<const Root::CJson*>(type)->GetValueString().GetBuffer() : std::string();
    if (kind == "marker")
    {
        HostMarker marker;
        if (std::string refused = ReadJsonPoint(object, marker.latitude, marker.longitude); !refused.empty())
            return refused;
        const cJSON* text = cJSON_GetObjectItemCaseSensitive(object, "text");
        // The text may be left out, but when present it must be a string: a JSON null is an item
        // of its own and is refused.
        if (text != nullptr && !cJSON_IsString(text))
            return "\"text\" is no string";
        if (text != nullptr)
            marker.text = static_cast<const Root::CJson*>(text)->GetValueString().GetBuffer();
        objects.markers.push_back(marker);
        return {};
    }
    if (kind == "circle")
    {
        HostCircle circle;
        if (std::string refused = ReadJsonPoint(object, circle.latitude, circle.longitude); !refused.empty())
            return refused;
        // 0 is refused and 1000000 accepted.
        if (!NumberField(object, "metres", circle.metres) || !(circle.metres > 0 && circle.metres <= kMostMetres))
            return "\"metres\" is no radius above 0 and at most 1000000";
        objects.circles.push_back(circle);
        return {};
    }
    if (kind == "polyline")
    {
        const cJSON* points = cJSON_GetObjectItemCaseSensitive(object, "points");
        if (!cJSON_IsArray(points) || cJSON_GetArraySize(points) < 2)
            return "\"points\" is no list of at least two [LAT, LON] points";
        HostPolyline polyline;
        for (int i = 0; i < cJSON_GetArraySize(points); ++i)
        {
            const cJSON* point = cJSON_GetArrayItem(points, i);
            const cJSON* latitude = cJSON_GetArrayItem(point, 0);
            const cJSON* longitude = cJSON_GetArrayItem(point, 1);
            // The order of these tests matters: the two items are null when the point is too
            // short, and the number checks keep valuedouble from being read through null. The size
            // must be exactly 2, so [43.7, 7.4, 12] is refused.
            if (!cJSON_IsArray(point) || cJSON_GetArraySize(point) != 2 || !cJSON_IsNumber(latitude) ||
                !cJSON_IsNumber(longitude) || !IsLatitude(latitude->valuedouble) ||
                !IsLongitude(longitude->valuedouble))
                return "point " + std::to_string(i + 1) + " is no [LAT, LON] within ±85 and ±180 degrees";
            polyline.points.emplace_back(latitude->valuedouble, longitude->valuedouble);
        }
        objects.polylines.push_back(std::move(polyline));
        return {};
    }
    return "\"type\" is none of \"marker\", \"circle\" and \"polyline\"";
}
}  // namespace

std::string ReadMarkerWord(const std::string& word, MapObjectList& objects)
{
    HostMarker marker;
    bool hasText = false;
    // The text goes straight into the marker. hasText is not looked at, since a point alone and a
    // point with a trailing comma both give an unlabelled marker.
    if (!SplitPointAndRest(word, marker.latitude, marker.longitude, marker.text, hasText))
        return "cannot read --marker " + word;
    objects.markers.push_back(marker);
    return {};
}

std::string ReadCircleWord(const std::string& word, MapObjectList& objects)
{
    HostCircle circle;
    std::string radius;
    bool hasRadius = false;
    // ReadNumberWord includes its lower bound, so a radius of 0 passes it and needs the separate
    // test. The radius is the whole rest: "43.7, 7.4, 120, x" is refused.
    if (!SplitPointAndRest(word, circle.latitude, circle.longitude, radius, hasRadius) || !hasRadius ||
        !ReadNumberWord(radius, 0, kMostMetres, circle.metres) || circle.metres <= 0)
        return "cannot read --circle " + word;
    objects.circles.push_back(circle);
    return {};
}

std::string ReadPolylineFile(const std::string& file, MapObjectList& objects)
{
    std::string text;
    if (!ReadWholeFile(file, text))
        return "cannot read the polyline file " + file;
    return ReadPolylineText(text, file, objects);
}

std::string ReadPolylineText(const std::string& text, const std::string& file, MapObjectList& objects)
{
    HostPolyline polyline;
    std::istringstream lines(text);
    std::string line;
    // The number counts skipped lines too, so a refusal names the line as it stands in the file.
    for (int number = 1; std::getline(lines, line); ++number)
    {
        // getline leaves the carriage return of a Windows line ending in place, and the whole-word
        // check of the longitude would refuse the line for it.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The blank test must stay first: it keeps npos from being used as an index. A '#' after
        // leading spaces or tabs also makes a comment line.
        if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#')
            continue;
        double latitude = 0;
        double longitude = 0;
        if (!ReadDegreesWord(line, kMaxLatitude, latitude, longitude))
            return file + " line " + std::to_string(number) + ": \"" + line + "\" is no \"LAT, LON\"";
        polyline.points.emplace_back(latitude, longitude);
    }
    if (polyline.points.size() < 2)
        return file + ": a polyline needs at least two points, the file holds " +
               std::to_string(polyline.points.size());
    objects.polylines.push_back(std::move(polyline));
    return {};
}

std::string ReadObjectsFile(const std::string& file, MapObjectList& objects)
{
    std::string text;
    if (!ReadWholeFile(file, text))
        return "cannot read the objects file " + file;
    return ReadObjectsText(text, file, objects);
}

std::string ReadObjectsText(const std::string& text, const std::string& file, MapObjectList& objects)
{
    // The parser gets the length, so it does not depend on a terminating null. The pointer owns
    // the tree and frees it on each return below.
    const std::unique_ptr<Root::CJson, JsonDeleter> list(
        static_cast<Root::CJson*>(cJSON_ParseWithLength(text.data(), text.size())));
    if (!list)
        return file + " is no JSON";
    if (!cJSON_IsArray(list.get()))
        return file + " is no list of objects";
    // Objects are collected here first: when the third of three is refused, the two before it are
    // dropped as well. An empty list is accepted and adds nothing.
    MapObjectList read;
    for (int i = 0; i < cJSON_GetArraySize(list.get()); ++i)
    {
        if (std::string refused = ReadJsonObject(cJSON_GetArrayItem(list.get(), i), read); !refused.empty())
            return file + " object " + std::to_string(i + 1) + ": " + refused;
    }
    // New objects go behind those of earlier options. File order is kept within each kind, but not
    // between markers, circles and polylines.
    objects.markers.insert(objects.markers.end(), read.markers.begin(), read.markers.end());
    objects.circles.insert(objects.circles.end(), read.circles.begin(), read.circles.end());
    objects.polylines.insert(objects.polylines.end(), read.polylines.begin(), read.polylines.end());
    return {};
}
}  // namespace MorvaHost
