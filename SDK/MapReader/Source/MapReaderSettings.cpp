/*
 * Builds the reader's settings: the constructor first fills the POI type lookup from the table in
 * PoiTypes.cpp, then loads the stored section over the defaults. The registrations at the end give
 * the serialiser the enum's constants and the one member it reads, so the group lookup is never
 * stored and is always rebuilt from code.
 */
#include "MapReader/Source/MapReaderSettings.h"

#include "Library/Source/App/CSettings.h"
#include "Root/Source/Base/RTTIRegistration.h"

namespace MapReader
{
CMapReaderSettings::CMapReaderSettings()
{
    FillPoiGroups();
    Root::CSingleton<Library::CSettings>::ref().Load(Root::CString("MapReaderSettings"), *this);
}

void CMapReaderSettings::ResetToDefault()
{
    mFileHandling = Compressed;
    FillPoiGroups();
}

EPoiGroup CMapReaderSettings::GetPoiGroup(EPoiType type) const
{
    const auto found = m_mapPoiGroups.find(type);
    return found == m_mapPoiGroups.end() ? EPoiGroup::Unknown : found->second;
}

void CMapReaderSettings::FillPoiGroups()
{
    m_mapPoiGroups.clear();
    m_mapPoiGroups.max_load_factor(1.0f);
    for (const SPoiTypeGroup& entry : PoiGroupTable())
    {
        // emplace keeps an entry that is already there, so a type listed twice in the table would
        // keep its first group.
        m_mapPoiGroups.emplace(entry.m_eType, entry.m_eGroup);
    }
}
}  // namespace MapReader

// The settings text holds these constant names, so renaming one turns values already stored under
// the old name into unknown ones.
BEGIN_REGISTER_ENUM(MapReader::CMapReaderSettings::EFileHandling)
ENUM_CONST(Compressed)
ENUM_CONST(UnCompressed)
ENUM_CONST(MemoryMapped)
END_REGISTER_ENUM()

BEGIN_REGISTER_CLASS(MapReader::CMapReaderSettings, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(mFileHandling, "file_handling", Root::MfSer)
END_REGISTER_CLASS()
