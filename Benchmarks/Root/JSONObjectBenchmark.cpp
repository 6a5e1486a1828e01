// Loading JSON into a Root::JSONObject beside parsing and freeing the same text with cJSON and with RapidJSON's DOM
// (the distance to a fast parser). The documents: GeoJSON that osmium exports from the Monaco extract, from 4 KiB
// to the whole export of about 20 MiB; the ISO 3166-2 subdivision list; a custom POI document of the extract's named
// points; and generated routing replies of about 4 KiB, 64 KiB and 1 MiB.
#include "JsonDocuments.h"
#include "Root/Source/Json/JSONObject.h"

#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace
{
// A fixed-seed generator, so that every run and every build measures the same text.
class CSequence
{
public:
    uint32_t Next(uint32_t bound)
    {
        m_nState = m_nState * 6364136223846793005ULL + 1442695040888963407ULL;
        return uint32_t(m_nState >> 33) % bound;
    }

private:
    uint64_t m_nState = 42;
};

const char* const kStreets[] = {
    "Boulevard Albert 1er",
    "Avenue de la Costa",
    "Rue Grimaldi",
    "Quai Antoine 1er",
    // The hex escape ends where the literal does, before the letters that follow it.
    ("Stra\xC3\x9F"
     "e des 17. Juni"),
    "Caf\xC3\xA9 de Paris \\u00e9",
    "Tunnel \\\"Louis II\\\"",
    "Chemin des Val\\u00e9es\\/Nord",
};
const char* const kManeuvers[] = {"turn", "new name", "depart", "arrive", "merge", "roundabout", "fork"};
const char* const kModifiers[] = {"left", "right", "slight left", "straight", "uturn"};

void AppendCoordinate(CSequence& sequence, std::string& out)
{
    char text[64];
    std::snprintf(text, sizeof text, "[7.%06u,43.%06u]", sequence.Next(1000000), sequence.Next(1000000));
    out += text;
}

void AppendNumber(uint32_t number, std::string& out)
{
    out += std::to_string(number);
}

// One step of a route as a routing service answers it.
void AppendStep(CSequence& sequence, std::string& out)
{
    out += R"({"distance":)";
    AppendNumber(sequence.Next(5000), out);
    out += '.';
    AppendNumber(sequence.Next(10), out);
    out += R"(,"duration":)";
    AppendNumber(sequence.Next(600), out);
    out += R"(,"name":")";
    out += kStreets[sequence.Next(8)];
    out += R"(","mode":"driving","maneuver":{"type":")";
    out += kManeuvers[sequence.Next(7)];
    out += R"(","modifier":")";
    out += kModifiers[sequence.Next(5)];
    out += R"(","bearing_before":)";
    AppendNumber(sequence.Next(360), out);
    out += R"(,"bearing_after":)";
    AppendNumber(sequence.Next(360), out);
    out += R"(,"location":)";
    AppendCoordinate(sequence, out);
    out += R"(},"intersections":[)";
    const uint32_t intersections = 1 + sequence.Next(3);
    for (uint32_t i = 0; i < intersections; ++i)
    {
        out += i == 0 ? R"({"out":)" : R"(,{"out":)";
        AppendNumber(sequence.Next(4), out);
        out += R"(,"entry":[true,false,true],"bearings":[)";
        AppendNumber(sequence.Next(360), out);
        out += ',';
        AppendNumber(sequence.Next(360), out);
        out += R"(],"location":)";
        AppendCoordinate(sequence, out);
        out += R"(,"classes":null})";
    }
    out += R"(],"geometry":{"type":"LineString","coordinates":[)";
    const uint32_t points = 2 + sequence.Next(6);
    for (uint32_t i = 0; i < points; ++i)
    {
        out += i == 0 ? "" : ",";
        AppendCoordinate(sequence, out);
    }
    out += R"(]},"weight":)";
    out += std::to_string(sequence.Next(100000) * 1e-2);
    out += '}';
}

// A map package as a content server lists it.
void AppendPackage(CSequence& sequence, std::string& out)
{
    const uint32_t id = sequence.Next(100000);
    out += R"({"id":)";
    AppendNumber(id, out);
    out += R"(,"name":"Region )";
    AppendNumber(id, out);
    out += R"(","url":"https:\/\/maps.example.org\/packages\/)";
    AppendNumber(id, out);
    out += R"(.map?v=24","size":)";
    AppendNumber(sequence.Next(1u << 31), out);
    out += R"(,"version":"24.)";
    AppendNumber(sequence.Next(12), out);
    out += R"(","checksum":"9f86d081884c7d659a2feaa0c55ad015","free":)";
    out += sequence.Next(2) == 0 ? "true" : "false";
    for (const char* side : {R"(,"bounds":{"north":43.)", R"(,"south":43.)", R"(,"east":7.)", R"(,"west":7.)"})
    {
        out += side;
        AppendNumber(sequence.Next(1000000), out);
    }
    out += R"(},"description":"Line one\nLine two \u2013 \"quoted\""})";
}

// A reply of at least size bytes: route steps and map packages in turn, below a small header.
std::string Reply(size_t size)
{
    CSequence sequence;
    std::string steps;
    std::string packages;
    while (steps.size() + packages.size() < size)
    {
        steps += steps.empty() ? "" : ",";
        AppendStep(sequence, steps);
        packages += packages.empty() ? "" : ",";
        AppendPackage(sequence, packages);
    }
    std::string reply = R"({"code":"Ok","result":0,"data":{"routes":[{"legs":[{"steps":[)";
    reply += steps;
    reply += R"(]}],"weight_name":"routability"}],"maps":[)";
    reply += packages;
    reply += "]}}";
    return reply;
}

void Measure(benchmark::State& state, const std::string& text, bool (*load)(const std::string&))
{
    if (text.empty())
    {
        state.SkipWithError("the document could not be made");
        return;
    }
    int64_t failures = 0;
    for (auto _ : state)
    {
        failures += load(text) ? 0 : 1;
    }
    state.counters["failures"] = double(failures);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

bool LoadJSONObject(const std::string& text)
{
    Root::JSONObject document;
    const bool loaded = document.Load(text.data(), text.size());
    benchmark::DoNotOptimize(document);
    return loaded;
}

bool ParseAndDeleteCJson(const std::string& text)
{
    cJSON* document = cJSON_ParseWithLength(text.data(), text.size());
    benchmark::DoNotOptimize(document);
    cJSON_Delete(document);
    return document != nullptr;
}

bool ParseRapidJson(const std::string& text)
{
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    benchmark::DoNotOptimize(document);
    return !document.HasParseError();
}

// Each document is made once, when its first benchmark runs.
struct TDocument
{
    const char* name;
    std::string (*make)();
};

template <size_t kSize> std::string GeoJson()
{
    return JsonBench::MonacoGeoJson(kSize);
}

template <size_t kSize> std::string RoutingReply()
{
    return Reply(kSize);
}

const TDocument kDocuments[] = {
    {"GeoJson4KiB", &GeoJson<4 << 10>},
    {"GeoJson64KiB", &GeoJson<64 << 10>},
    {"GeoJson1MiB", &GeoJson<1 << 20>},
    {"GeoJsonWholeMonaco", &GeoJson<0>},
    {"SubdivisionList", &JsonBench::SubdivisionList},
    {"CustomPois", &JsonBench::MonacoCustomPois},
    {"Reply4KiB", &RoutingReply<4 << 10>},
    {"Reply64KiB", &RoutingReply<64 << 10>},
    {"Reply1MiB", &RoutingReply<1 << 20>},
};

const std::string& Text(const TDocument& document)
{
    static std::map<std::string, std::string> made;
    const auto found = made.find(document.name);
    return found != made.end() ? found->second : made.emplace(document.name, document.make()).first->second;
}

// Every document under each parser, named Document/Parser: a document's three lines stand together.
const int kRegistered = []
{
    const std::pair<const char*, bool (*)(const std::string&)> parsers[] = {
        {"JSONObjectLoad", &LoadJSONObject},
        {"CJsonParseAndDelete", &ParseAndDeleteCJson},
        {"RapidJsonParse", &ParseRapidJson},
    };
    for (const TDocument& document : kDocuments)
        for (const auto& [parser, load] : parsers)
            benchmark::RegisterBenchmark((std::string(document.name) + "/" + parser).c_str(),
                                         [&document, load = load](benchmark::State& state)
                                         { Measure(state, Text(document), load); })
                ->Unit(benchmark::kMicrosecond);
    return 0;
}();
}  // namespace
