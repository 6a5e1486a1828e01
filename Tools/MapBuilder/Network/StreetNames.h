#pragma once

#include <optional>
#include <string>

// Street names as people write one street: how the builder tells that an address's "addr:street" names a road near
// it although it is spelled otherwise ("Merchant st" for "Merchant Street", "Zollstr." for "Zollstrasse",
// "Quai Jean Charrles Rey" for "Quai Jean-Charles Rey").
//
//   const std::optional<int> edits = MapBuilder::SpellingEdits(MapBuilder::CompactStreetKey(address.street),
//                                                              MapBuilder::CompactStreetKey(road.names[0].text));
namespace MapBuilder
{
// A street name as the search folds it: upper-case ASCII words ("Triq is-Sur" and "TRIQ IS SUR" are one street).
std::string StreetKey(const std::string& name);

// The name without what spellings of one street differ in: folded as StreetKey folds it with a sharp s as "SS", the
// words' usual abbreviations as their long forms ("Street" for "St" and "Saint", "Strasse" for "Str", also at the
// end of a word, "Avenue" for "Ave", ...), and no spaces: "GwardaMangia Hill" and "Gwarda Mangia Hill" are alike.
std::string CompactStreetKey(const std::string& name);

// The letters by which two compact keys differ (each inserted, left out, changed, or two neighbours swapped) when
// they are spellings of one street: none for keys of up to four letters, one up to eight, two from nine on (of the
// shorter), and never in a digit ("Rua 12" is no "Rua 13"). Nothing for keys further apart.
std::optional<int> SpellingEdits(const std::string& a, const std::string& b);
}  // namespace MapBuilder
