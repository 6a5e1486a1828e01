#pragma once

// Real JSON documents for the parser benchmarks, made when first asked, so that no large file is checked in:
// GeoJSON that osmium exports from the Monaco extract, the ISO 3166-2 subdivision list of the iso-codes package,
// and a custom POI document of the extract's named points. A document whose source is missing is empty.

#include <cstddef>
#include <string>

namespace JsonBench
{
// A FeatureCollection of about size bytes (all of the export for 0), its features taken evenly over the export, so
// that points, roads and areas mix as they do in the whole.
std::string MonacoGeoJson(size_t size);
// "iso_3166-2.json" as the package ships it.
std::string SubdivisionList();
// Every named point of the extract as a custom POI of the country "mco".
std::string MonacoCustomPois();
}  // namespace JsonBench
