#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Search/SearchIndexBuilder.h"
#include "MapWriter/Search/SearchTrie.h"

#include <cstdint>

namespace MorvaTest
{
// A small search index of Monaco for the search tests, fuzz seeds and benchmarks, written by the map writer. Its
// languages are "und" (the plain names, the default), "fre", "ita" and "eng".
//
//   types            entries (index: name, words)
//   Postal (1)       0: 98000
//   City (2)         0: Monaco (capital)   1: Monte-Carlo   2: La Condamine
//   Street (3)       0: Boulevard des Moulins (Monte-Carlo; French and Italian names)
//                    1: Rue Grimaldi (La Condamine; Italian: Via Grimaldi)
//                    2: Avenue de la Costa (Monte-Carlo)   3: Boulevard Albert 1er (La Condamine)
//                    4: Hauptstraße (Monaco)   5: Rue de Millo (La Condamine, in the city centre)
//   PoiCategory (7)  0: Restaurant   1: Café
//   Poi (8)          0: Café de Paris (Café, Monte-Carlo, Boulevard des Moulins)
//                    1: Le Louis XV (Restaurant, Monte-Carlo)
//
// Hierarchy: Postal; City; Street below City and Postal; PoiCategory; Poi below City, Street and PoiCategory.
MapWriter::SearchIndexBuilder SampleMonacoIndex(uint32_t version = 11);
MapWriter::Bytes SampleMonacoPack(uint32_t version = 11,
                                  MapWriter::ESearchTrieFormat format = MapWriter::ESearchTrieFormat::Client);

// Positions of the sample, in 1e-5 degree.
inline constexpr int32_t kSampleMonacoX = 742500;
inline constexpr int32_t kSampleMonacoY = 4373500;
}  // namespace MorvaTest
