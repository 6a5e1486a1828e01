#pragma once

#include "MapReader/Source/PoiTypes.h"
#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/Base/CSingleton.h"

#include <cstdint>
#include <unordered_map>

namespace MapReader
{
// The map reader's settings, section "MapReaderSettings": how map files are opened, and the group of each POI
// type. Read once, when the process-wide object is made.
//
//   <MapReaderSettings><object name="">
//     <file_handling value="MapReader::CMapReaderSettings::EFileHandling::MemoryMapped"/>
//   </object></MapReaderSettings>
//
//   const auto& settings = Root::CSingleton<MapReader::CMapReaderSettings>::ref();
//   settings.GetPoiGroup(MapReader::EPoiType::Metro);   // EPoiGroup::Transportation
class CMapReaderSettings : public Root::CBaseObject
{
    DECLARE_CLASS(MapReader::CMapReaderSettings)

public:
    // How a map file is opened; a value outside these counts as Compressed.
    enum EFileHandling : int32_t
    {
        Compressed = 0,     // through the block-compressed map reader
        UnCompressed = 1,   // as a plain file
        MemoryMapped = 2,
    };

    // Loads the section; a missing section, key or unknown value leaves Compressed.
    CMapReaderSettings();

    // Not while another thread looks a group up.
    void ResetToDefault();
    // Unknown for a type without a group (Unknown itself, or a value that names no type).
    EPoiGroup GetPoiGroup(EPoiType type) const;

    EFileHandling mFileHandling = Compressed;

private:
    void FillPoiGroups();

    std::unordered_map<EPoiType, EPoiGroup> m_mapPoiGroups;
};
}  // namespace MapReader

DECLARE_ENUM(MapReader::CMapReaderSettings::EFileHandling)
