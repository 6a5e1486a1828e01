#include "MapReader/Source/MapReader/Poi/Poi.h"

#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/Poi/PoiDetailReader.h"
#include "MapReader/Source/MapReader/Poi/PoiRecord.h"
#include "MapReader/Source/MapReaderSettings.h"
#include "Root/Source/Base/CSingleton.h"

#include <utility>
#include <vector>

namespace MapReader
{
CPoi::CPoi(MapServicesPtr services, short providerId, const Library::LONGPOSITION& position,
           const Library::LONGPOSITION& entryPoint, EPoiType category, int offset, int multilangTableOffset,
           int nameOffset, int brandNameOffset, int detailOffset, const Library::CIso& iso, bool deprecated)
    : m_pServices(std::move(services)), m_position(position), m_entryPoint(entryPoint), m_eCategory(category),
      m_nOffset(offset), m_nMultilangTableOffset(multilangTableOffset), m_nNameOffset(nameOffset),
      m_nBrandNameOffset(brandNameOffset), m_nDetailOffset(detailOffset), m_iso(iso),
      m_id(CPoiIdImpl::Create(providerId, iso, offset, multilangTableOffset, deprecated)),
      m_iconId(CPoiIconIdImpl::Create(providerId, category)), m_bDeprecated(deprecated)
{
}

CPoi::CPoi(MapServicesPtr services, const TPoiRecord& record, short providerId, int offset, int multilangTableOffset,
           const Library::CIso& iso, bool entryPointAsMainPosition, bool deprecated)
    : CPoi(std::move(services), providerId, {}, {}, record.category, offset, multilangTableOffset, record.nameOffset,
           record.brandNameOffset, record.detailOffset, iso, deprecated)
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

Library::CFuture<IName::Ptr> CPoi::ReadName(int nameOffset) const
{
    if (!m_bDeprecated)
        return Name::ReadPoiName(m_pServices, m_iso, m_nMultilangTableOffset, nameOffset);
    return ReadDeprecatedPoiName(m_pServices, m_iso, nameOffset);
}

Library::CFuture<CPoiDetail> CPoi::GetDetail() const
{
    return ReadPoiDetail(m_pServices, m_iso, m_nDetailOffset, m_nMultilangTableOffset, m_bDeprecated);
}
}  // namespace MapReader
