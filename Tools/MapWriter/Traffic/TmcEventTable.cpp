#include "MapWriter/Traffic/TmcEventTable.h"

namespace MapWriter
{
namespace
{
std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text)
    {
        switch (c)
        {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Value(const std::string& name, const std::string& value)
{
    return "<" + name + " value=\"" + Escaped(value) + "\"/>";
}
}  // namespace

std::string EncodeTmcEventTable(const TmcEventTable& table)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n<object name=\"Traffic::CTmcMessageParser\">\n";
    xml += "<special_events size=\"" + std::to_string(table.events.size()) + "\">\n";
    for (const TmcEvent& event : table.events)
    {
        xml += "<data>" + Value("key", std::to_string(event.id)) + "<value>" + Value("id", std::to_string(event.id)) +
               Value("phrase_codes", event.phrases) + Value("avoid", event.avoid ? "true" : "false") +
               Value("row", std::to_string(event.row)) + Value("update_class", std::to_string(event.updateClass)) +
               Value("description", event.description) + "</value></data>\n";
    }
    xml += "</special_events>\n<country_codes size=\"" + std::to_string(table.countries.size()) + "\">\n";
    for (const auto& [countryCode, tables] : table.countries)
    {
        xml += "<data>" + Value("key", std::to_string(countryCode)) + "<value><nr_to_iso size=\"" +
               std::to_string(tables.size()) + "\">";
        for (const auto& [number, iso] : tables)
            xml += "<data>" + Value("key", std::to_string(number)) + Value("value", iso) + "</data>";
        xml += "</nr_to_iso></value></data>\n";
    }
    return xml + "</country_codes>\n</object>\n</Root>\n";
}
}  // namespace MapWriter
