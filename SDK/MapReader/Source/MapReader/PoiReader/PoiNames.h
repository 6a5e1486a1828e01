#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapObjects/Name.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"
#include "Root/Source/Containers/IEnumerator.h"

namespace MapReader::PoiReader
{
// The names of the map POIs of one map found through the services, one per POI in enumeration order, read in one batch
// by the name readers: through the POIs' common multilingual table in the POI tree file, or, when deprecated, from the
// POI name file. The enumerator is reset and run to its end on the calling thread; an empty pointer holds no POIs. A
// POI that is no map POI (it carries no name offset) gets the empty name. Fails with MapReader::no_map or
// no_file_handle without the map or the file the format needs, with MapReader::multilang_mismatch when map POIs of
// the current format name different tables, and with the failures of the name readers.
//
//   PoiReader::GetPoiNames(services, pois, iso, /*deprecated=*/false).Then([](auto names) { ... },
//   Library::InlineExecutor());
Library::CFuture<Root::Enumerator<IName::Ptr>> GetPoiNames(const MapServicesPtr& services,
                                                           Root::Enumerator<IPoi::Ptr>& pois, const Library::CIso& iso,
                                                           bool deprecated);
}  // namespace MapReader::PoiReader
