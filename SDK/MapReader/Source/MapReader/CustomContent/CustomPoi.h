#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/Poi/PoiDetail.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <optional>

namespace MapReader::CustomSparsePoi
{
// One POI of an application's POI set as its data source delivers it, before the provider interns its texts.
struct CCustomPoi
{
    // Unique within the set; a later POI with a taken id is dropped.
    int32_t id = 0;
    Root::CString name;
    // The name of the icon image, which the application is asked for later.
    Root::CString icon;
    Library::CIso iso;
    // Levels of detail the POI shows at, e.g. "0-2" or "1,3"; empty for all.
    Root::CString visibility;
    Library::LONGPOSITION position;
    // Where navigation to the POI ends; none for the POI's own position.
    std::optional<Library::LONGPOSITION> entryPoint;
    CPoiDetail detail;
};
}  // namespace MapReader::CustomSparsePoi
