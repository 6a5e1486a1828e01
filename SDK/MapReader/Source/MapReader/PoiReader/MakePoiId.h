#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

namespace MapReader::PoiReader
{
// The id of the POI whose record lies at offset of the current-format POI tree file of the map iso loaded in the
// services: the
// maps' own provider, iso, offset, and the multilingual table offset of the tile that holds the record (the tile of
// the greatest offset not above it, among the leaves of both trees). The trees are read once per map; then one read:
// the tile header. Fails with MapReader::no_map or no_file_handle without the map or the file, Library::CFile::
// read_error when a read fails or the trees' extents do not lie in the file as whole words of odd counts, and
// std::invalid_argument "POI offset is out of range" when no tile lies at or below offset.
//
//   PoiReader::MakePoiId(services, iso, recordOffset).Then([](auto id) { ... facade->GetPoi(id.GetValue()) ... },
//   Library::InlineExecutor());
Library::CFuture<CObjectId> MakePoiId(IMapServices& services, const Library::CIso& iso, unsigned int offset);
}  // namespace MapReader::PoiReader
