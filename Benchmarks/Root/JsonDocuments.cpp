/*
 * Turns the output of an external tool and an installed file into JSON text, with an empty string
 * as the sign that a source gave nothing. The exported features sit in one process-wide list of
 * single-line JSON texts, which both Monaco documents draw on. One joins a selection of those
 * lines unparsed; the other parses each line with cJSON and builds new objects from the matching
 * ones.
 */
#include "JsonDocuments.h"

#include "Support/Samples/CustomPoiJson.h"
#include "Support/Samples/OsmBlobs.h"

#include <cjson/cJSON.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace JsonBench
{
namespace
{
// What "osmium export" (Debian osmium-tool) makes of the extract, one feature a line; empty without the tool.
std::vector<std::string> ExportFeatures()
{
    const std::string command = "osmium export -f geojsonseq -o - '" + MorvaTest::OsmExtractPath() + "' 2>/dev/null";
    std::vector<std::string> features;
    FILE* pipe = popen(command.c_str(), "r");
    // popen starts a shell, so a missing osmium does not show here as null but as a pipe without
    // output, which also leaves the list empty.
    if (pipe == nullptr)
        return features;
    std::string text;
    char chunk[1 << 16];
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        text.append(chunk, got);
    pclose(pipe);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        // Each record starts with the record separator of RFC 8142.
        if (!line.empty() && line.front() == '\x1E')
            line.erase(0, 1);
        if (!line.empty())
            features.push_back(std::move(line));
    }
    return features;
}

const std::vector<std::string>& MonacoFeatures()
{
    // The export runs on the first call only, and an empty result is kept as well. The list never
    // changes afterwards, so pointers to its elements stay valid.
    static const std::vector<std::string> features = ExportFeatures();
    return features;
}

// The features as a collection, one a line.
std::string FeatureCollection(const std::vector<const std::string*>& features)
{
    std::string json = R"({"type":"FeatureCollection","features":[)";
    for (size_t i = 0; i < features.size(); ++i)
    {
        json += i == 0 ? "\n" : ",\n";
        json += *features[i];
    }
    return json + "\n]}\n";
}

// The value of a string member of object, or empty.
std::string StringMember(const cJSON* object, const char* key)
{
    const cJSON* member = cJSON_GetObjectItemCaseSensitive(object, key);
    // cJSON's lookup and type check both accept null, so a null object, a missing key and a
    // non-string value all give the empty string.
    return cJSON_IsString(member) ? member->valuestring : "";
}
}  // namespace

std::string MonacoGeoJson(size_t size)
{
    const std::vector<std::string>& all = MonacoFeatures();
    size_t total = 0;
    for (const std::string& feature : all)
        total += feature.size() + 2;
    // Every step-th feature, from the middle of the first step on, until the size is reached.
    const size_t step = size == 0 || size >= total ? 1 : total / size;
    std::vector<const std::string*> taken;
    size_t bytes = 0;
    // With a total of 1000 bytes and a size of 100, step is 10 and features 5, 15, 25 and so on
    // are taken. The last one is added whole, so the result can exceed size.
    for (size_t i = step / 2; i < all.size() && (size == 0 || bytes < size); i += step)
    {
        taken.push_back(&all[i]);
        bytes += all[i].size() + 2;
    }
    return taken.empty() ? std::string() : FeatureCollection(taken);
}

std::string SubdivisionList()
{
    std::ifstream file("/usr/share/iso-codes/json/iso_3166-2.json", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string MonacoCustomPois()
{
    std::vector<MorvaTest::CustomPoiJson::CObject> pois;
    for (const std::string& feature : MonacoFeatures())
    {
        cJSON* parsed = cJSON_ParseWithLength(feature.data(), feature.size());
        const cJSON* geometry = cJSON_GetObjectItemCaseSensitive(parsed, "geometry");
        const cJSON* coordinates = cJSON_GetObjectItemCaseSensitive(geometry, "coordinates");
        const std::string name = StringMember(cJSON_GetObjectItemCaseSensitive(parsed, "properties"), "name");
        // The size check comes before the two items are dereferenced below. A line that did not
        // parse fails at the type, which is then empty.
        if (StringMember(geometry, "type") == "Point" && !name.empty() && cJSON_GetArraySize(coordinates) == 2)
        {
            const double lon = cJSON_GetArrayItem(coordinates, 0)->valuedouble;
            const double lat = cJSON_GetArrayItem(coordinates, 1)->valuedouble;
            auto poi = MorvaTest::CustomPoiJson::Poi(static_cast<int>(pois.size() + 1), name, lon, lat);
            poi.Set("details", MorvaTest::CustomPoiJson::Array({MorvaTest::CustomPoiJson::Detail("Name", name)}));
            pois.push_back(std::move(poi));
        }
        cJSON_Delete(parsed);
    }
    if (pois.empty())
        return {};
    return MorvaTest::CustomPoiJson::Document({MorvaTest::CustomPoiJson::Country("mco", pois)}).ToJson();
}
}  // namespace JsonBench
