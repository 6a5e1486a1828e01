/*
 * Implements the parts of a map POI that need more than its stored fields. Names and detail are
 * read on each call through the services of the shared source, and ids are built from the source
 * and the record's offsets. Nothing fetched is kept in the POI.
 */
#include "MapReader/Source/MapReader/Poi/Poi.h"

#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/Poi/PoiDetailReader.h"
#include "MapReader/Source/MapReader/Poi/PoiRecord.h"
#include "MapReader/Source/MapReaderSettings.h"
#include "Root/Source/Base/CSingleton.h"

namespace MapReader
{
// Delegates with empty positions and then fills in both, so that PoiPlacesOf runs once for the
// pair.
CPoi::CPoi(const TPoiSource& source, const TPoiRecord& record, int offset, bool entryPointAsMainPosition)
    : CPoi(source, {}, {}, record.category, offset, record.nameOffset, record.brandNameOffset, record.detailOffset)
{
    const TPoiPlaces places = PoiPlacesOf(record, entryPointAsMainPosition);
    m_position = places.position;
    m_entryPoint = places.entryPoint;
}

EPoiGroup CPoi::GetGroup() const
{
    // The settings hold the table the facade answers from; asking them directly keeps a POI usable while the
    // facade is not up.
    return Root::CSingleton<CMapReaderSettings>::ref().GetPoiGroup(m_eCategory);
}

Library::CFuture<IName::Ptr> CPoi::GetName() const
{
    return ReadName(m_nNameOffset);
}

Library::CFuture<IName::Ptr> CPoi::GetBrandName() const
{
    return ReadName(m_nBrandNameOffset);
}

// Serves names and brand names alike. The older format takes no multilingual table, and its reader
// checks that the map is loaded before it reads.
Library::CFuture<IName::Ptr> CPoi::ReadName(int nameOffset) const
{
    const TPoiSource& source = *m_pSource;
    if (!source.deprecated)
        return Name::ReadPoiName(source.services, source.iso, source.multilangTableOffset, nameOffset);
    return ReadDeprecatedPoiName(source.services, source.iso, nameOffset);
}

Library::CFuture<CPoiDetail> CPoi::GetDetail() const
{
    const TPoiSource& source = *m_pSource;
    return ReadPoiDetail(source.services, source.iso, m_nDetailOffset, source.multilangTableOffset, source.deprecated);
}

CObjectId CPoi::GetId() const
{
    const TPoiSource& source = *m_pSource;
    return CPoiIdImpl::Create(source.providerId, source.iso, m_nOffset, source.multilangTableOffset, source.deprecated);
}

CObjectId CPoi::IconId() const
{
    // Built from provider and category alone, so POIs of one category from one provider ask for
    // the same icon.
    return CPoiIconIdImpl::Create(m_pSource->providerId, m_eCategory);
}
}  // namespace MapReader
