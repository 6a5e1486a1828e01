#pragma once

#include <filesystem>
#include <string>

namespace MorvaTest
{
// The extracts kept with the sources (Data/osm) whose maps the build makes, by name and map code: the tests that
// check on map data run on each of them.
struct BuiltExtract
{
    const char* name;
    const char* code;
};
inline constexpr BuiltExtract kBuiltExtracts[] = {
    {"monaco", "mco"}, {"andorra", "and"}, {"krems", "aut"}, {"north-bayreuth", "deu"}};
// Every extract of Data/osm: the four above, then a whole country in the Alps, a US city on a grid, Ostankino in
// northern Moscow and Singapore's bay front with its left-hand traffic.
inline constexpr BuiltExtract kEveryBuiltExtract[] = {
    {"monaco", "mco"},        {"andorra", "and"},   {"krems", "aut"},  {"north-bayreuth", "deu"},
    {"liechtenstein", "lie"}, {"baltimore", "usa"}, {"moscow", "rus"}, {"singapore-bayfront", "sgp"}};

// Copies the folders of the extract's built map, and the world map of its borders when the build made one ("wcl"),
// into the maps folder (made when missing); what is there stays.
// Throws std::runtime_error when the build made no map for it.
void CopyBuiltMaps(const BuiltExtract& extract, const std::filesystem::path& maps);
// Data/osm/<name>.osm.pbf of the checkout.
std::filesystem::path ExtractFile(const BuiltExtract& extract);
}  // namespace MorvaTest
