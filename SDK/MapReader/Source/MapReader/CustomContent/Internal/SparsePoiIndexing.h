#pragma once

#include "MapReader/Source/MapReader/CustomContent/CustomSparsePoi.h"
#include "MapReader/Source/MapReader/CustomContent/SparsePoiDataSource.h"

#include <map>
#include <memory>
#include <vector>

namespace MapReader::CustomSparsePoi
{
// A data source's POIs by id, their texts each held once in the tables they share, and the icon names by icon
// index.
struct CIndexedPois
{
    std::map<long long, std::shared_ptr<CCustomSparsePoi>> pois;
    std::vector<Root::CString> iconNames;
};

// Copies every POI of source. A POI whose id is taken is dropped (Warn log); a corrupted visibility text makes its
// POI visible at every level (Error log), and so do the distinct texts beyond the 16-bit visibility indices.
CIndexedPois IndexPois(const ISparsePoiDataSource& source);
}  // namespace MapReader::CustomSparsePoi
