#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapFileType.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Library
{
class CFile;
}  // namespace Library

namespace MapReader
{
// The files of one map by its code among the maps of a map manager, for modules that read a map's files themselves
// (the full-text search). It holds no map: every call looks the map up again, so a bundle outlives loads and unloads
// and finds nothing while its map is not loaded.
//
//   const MapReader::MapFileBundle bundle(manager, Library::CIso("deu"));
//   if (std::shared_ptr<Library::CFile> index = bundle.GetFileHandle(MfpFtsFile))
//       Search(*index);
class MapFileBundle
{
public:
    MapFileBundle(MapServicesPtr services, const Library::CIso& iso) : m_services(std::move(services)), m_iso(iso) {}

    const Library::CIso& GetIso() const { return m_iso; }
    // The file of that kind, opened on first use; null when the map is not loaded or has no such file. Holding
    // the file keeps it open after the map has been unloaded.
    std::shared_ptr<Library::CFile> GetFileHandle(EMapFileType type) const;
    // The text of the name record at offset of the map's name file, waiting for the read; false, out unchanged,
    // when the map is not loaded or the record cannot be read.
    bool GetName(int32_t offset, Root::CString& out) const;

private:
    const MapServicesPtr m_services;
    const Library::CIso m_iso;
};
}  // namespace MapReader
