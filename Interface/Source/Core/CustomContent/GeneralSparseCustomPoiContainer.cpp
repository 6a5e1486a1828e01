/*
 * Turns a set of POIs into map content and search records, and takes both back. Load fills a new
 * provider aside and puts it in place only once the provider has accepted the source. Init then
 * has that provider set up its POIs under the provider id and adds their search records, and
 * DeInit undoes both. Load has to come before registration, because Init sets a flag that makes
 * later loads fail. One mutex guards the provider, the record ids, the provider id and that flag.
 */
#include "Core/CustomContent/GeneralSparseCustomPoiContainer.h"

#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Search/ContentSearchRecords.h"
#include "Core/Search/SearchData.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/File/CFile.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/CustomContent/JSONPoiDataSource.h"
#include "Root/Source/Log/Log.h"

#include <utility>

namespace Morva::CustomContent
{
namespace
{
using MapReader::CustomSparsePoi::CCustomSparsePoiProvider;

// One record of each POI, in the provider's order, its payload the POI's id.
std::vector<Search::CustomPoiData> RecordsOf(const CCustomSparsePoiProvider::Pois& pois)
{
    std::vector<Search::CustomPoiData> records;
    records.reserve(pois.size());
    for (const auto& [id, poi] : pois)
    {
        auto payload = std::make_shared<Search::ObjectIdPayload>();
        payload->objectId.bytes = poi->GetId().Serialize().GetBytes();
        Search::CustomPoiData record;
        record.title = poi->GetName().GetValue()->ToString().GetBuffer();
        record.position = TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>()(poi->GetPosition());
        record.payload = std::move(payload);
        records.push_back(std::move(record));
    }
    return records;
}
}  // namespace

bool GeneralSparseCustomPoiContainer::Load(const MapReader::CustomSparsePoi::ISparsePoiDataSource& source)
{
    Context::CEngineContext* const engine = Context::CEngineContext::Current();
    if (!engine)
    {
        MORVA_LOG(Error) << "Custom poi: no engine runs to serve the content";
        return false;
    }
    auto provider = std::make_unique<CCustomSparsePoiProvider>(
        [this](const std::set<Root::CString>& iconNames,
               std::shared_ptr<MapReader::CustomSparsePoi::IImageProvider> imageProvider)
        { return RequestIcons(iconNames, std::move(imageProvider)); },
        engine->CommonPool());
    // Filled before the lock is taken, so a refused source leaves the current POIs in place and a
    // long load holds up no other call.
    if (!provider->InsertData(source))
        return false;
    const std::lock_guard lock(m_mutex);
    // Tested under the same lock as the swap below, so Init cannot run between the two and have
    // its provider replaced while it serves.
    if (m_bRegistered)
    {
        MORVA_LOG(Error) << "Custom poi: the content was registered; load other POIs into a new container";
        return false;
    }
    m_pProvider = std::move(provider);
    return true;
}

bool GeneralSparseCustomPoiContainer::LoadJsonFile(const Root::CFilePath& path)
{
    std::vector<uint8_t> text = Library::CFile::GetFileContents(path);
    if (text.empty())
    {
        MORVA_LOG(Warn) << "Cannot load custom poi content from file " << path.GetBuffer();
        return false;
    }
    // The reader takes a C string, so the bytes need a closing zero: 5 bytes of text become 6. It
    // is added after the empty check, which would otherwise never hold.
    text.push_back(0);
    MapReader::CustomSparsePoi::CJSONPoiDataSource source;
    if (source.Load(reinterpret_cast<const char*>(text.data())) !=
        MapReader::CustomSparsePoi::CJSONPoiDataSource::LoadResult::Loaded)
        return false;
    return Load(source);
}

bool GeneralSparseCustomPoiContainer::Init(short providerId)
{
    const std::lock_guard lock(m_mutex);
    // Set even when the start below fails, and DeInit does not clear it: from here on the
    // container takes no new POIs.
    m_bRegistered = true;
    if (!m_pProvider || !m_pProvider->Init(providerId))
        return false;
    m_nProviderId = providerId;
    // Read after the provider's Init, since the record payloads carry the ids the POIs get there.
    if (const std::shared_ptr<const CCustomSparsePoiProvider::Pois> pois = m_pProvider->GetPois())
        m_recordIds = Search::AddContentPois(RecordsOf(*pois));
    return true;
}

void GeneralSparseCustomPoiContainer::DeInit()
{
    std::vector<int> ids;
    {
        const std::lock_guard lock(m_mutex);
        if (m_pProvider)
            m_pProvider->DeInit();
        m_nProviderId = -1;
        // Moving the ids out leaves the member empty, so a second DeInit has no records left to
        // remove. The search is called after the lock is released.
        ids = std::exchange(m_recordIds, {});
    }
    Search::RemoveContentPois(ids);
}

MapReader::IPoiProvider* GeneralSparseCustomPoiContainer::GetPoiProvider()
{
    const std::lock_guard lock(m_mutex);
    // The container keeps ownership. After registration Load no longer swaps the provider, so the
    // pointer then stays valid as long as the container lives.
    return m_pProvider.get();
}

short GeneralSparseCustomPoiContainer::RegisteredId() const
{
    const std::lock_guard lock(m_mutex);
    return m_nProviderId;
}
}  // namespace Morva::CustomContent
