#pragma once

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenter.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

// One city centre by its id. The id names the map, the Lod (the legacy country level), the type and the offset of
// the record in the level's city-centre file (CityCenterFile):
//
//   0  i32 x   4 i32 y (1e-5 degree)   8 i32 name offset, -1 for none
//
//   MapReader::ReadCityCenter(services, centre->GetId()).Then([](auto read) { Show(read.GetValue()); },
//   Library::InlineExecutor());
namespace MapReader
{
// Visits the id on the calling thread (an unset id throws std::logic_error "using invalid id") and reads on the
// services' reader pool. Null for an id of another kind, a map that is not loaded, or an offset whose record does
// not lie whole in the file (logged at Error). Fails with MapReader::no_map when the map lacks the file, with
// Library::CFile::read_error for a failed read, and with the failures of the name readers.
Library::CFuture<ICityCenter::Ptr> ReadCityCenter(const MapServicesPtr& services, const CObjectId& id);
}  // namespace MapReader
