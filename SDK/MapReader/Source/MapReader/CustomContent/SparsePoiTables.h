#pragma once

#include "MapReader/Source/MapReader/CustomContent/Internal/VisibilityRanges.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapContent/ProviderIdentificator.h"
#include "MapReader/Source/MapReader/MapObjects/Name.h"
#include "MapReader/Source/MapReader/Poi/PoiDetail.h"
#include "Root/Source/String/CString.h"

#include <vector>

namespace MapReader::CustomSparsePoi
{
// The texts of a custom POI set, each held once, which its POIs name by index. The provider fills them before it
// hands out POIs and never changes them after; every POI shares them, so a POI kept after its provider let go of
// its data, or was destroyed, still answers.
struct CSparsePoiTables
{
    // Index 0 is the empty name.
    std::vector<Root::CString> names{Root::CString()};
    std::vector<CPoiDetail> details;
    // Index 0 is every level, the visibility of a POI without one or with a corrupted one.
    std::vector<CVisibilityRanges> visibilities{CVisibilityRanges()};
    // Who made the set, for the log.
    CProviderIdentificator identification;
    IName::Ptr emptyName = CNameImpl::CreateEmpty();

    // The empty name, with an Error log, for an index outside the table.
    IName::Ptr GetName(long long index) const;
    // The empty detail for a negative index or one past the table.
    CPoiDetail GetDetail(long long index) const;
    // True for an index outside the table.
    bool IsVisible(short index, const Lod& lod) const;
};
}  // namespace MapReader::CustomSparsePoi
