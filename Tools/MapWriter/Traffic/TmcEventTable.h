#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The TMC event table "data/tmce.xml": the events by code (their phrase codes joined by ".") and, per TMC country
// code and location table number, the country whose map holds the table.
//
//   <Root><object name="Traffic::CTmcMessageParser">
//     <special_events size="1"><data><key value="101"/><value><id value="101"/><phrase_codes value="A1"/>
//       <avoid value="false"/><row value="0"/><update_class value="1"/><description value="..."/></value></data>
//     </special_events>
//     <country_codes size="1"><data><key value="5"/><value><nr_to_iso size="1">
//       <data><key value="17"/><value value="mco"/></data></nr_to_iso></value></data></country_codes>
//   </object></Root>
//
//   MapWriter::TmcEventTable table;
//   table.events.push_back({101, "A1", false, 0, 1, "stationary traffic"});
//   table.countries[5][17] = "mco";
//   MapWriter::WriteFile(resources + "/data/tmce.xml", MapWriter::EncodeTmcEventTable(table));
namespace MapWriter
{
struct TmcEvent
{
    uint16_t id = 0;
    std::string phrases;
    bool avoid = false;
    uint16_t row = 0;
    uint8_t updateClass = 0;
    std::string description;
};

struct TmcEventTable
{
    std::vector<TmcEvent> events;
    std::map<uint16_t, std::map<uint16_t, std::string>> countries;  // TMC country code, table number: country code
};

std::string EncodeTmcEventTable(const TmcEventTable& table);
}  // namespace MapWriter
