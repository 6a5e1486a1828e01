/*
 * Keeps an application's POI set behind shared pointers and answers requests from copies of those
 * pointers. A mutex covers only the copying and replacing of the pointers, so walks and lookups
 * run unlocked, and a request that already holds its copy is unaffected by DeInit. InsertData has
 * to come before Init, since Init gives ids to the POIs present at that moment. Rectangle and icon
 * requests run on the pool, while a lookup by id is answered on the calling thread. Icons take a
 * round trip: ids become names for the application, and the delivered names become ids again.
 */
#include "MapReader/Source/MapReader/CustomContent/CustomSparsePoiProvider.h"

#include "Library/Source/Async/Async.h"
#include "MapReader/Source/MapReader/CustomContent/Canceler.h"
#include "MapReader/Source/MapReader/CustomContent/CustomSparsePoiTile.h"
#include "MapReader/Source/MapReader/CustomContent/Internal/SparsePoiIndexing.h"
#include "MapReader/Source/MapReader/MapObjects/CustomPoiObjectIdImpl.h"
#include "Root/Source/Containers/CContainerEnumerator.h"
#include "Root/Source/Log/Log.h"

#include <cstring>
#include <functional>
#include <utility>

namespace MapReader::CustomSparsePoi
{
namespace
{
// Countries in the order of their codes' text.
struct CIsoOrder
{
    bool operator()(const Library::CIso& left, const Library::CIso& right) const
    {
        // Compares the text, so countries with equal codes are one key and their POIs end up in
        // one tile.
        return std::strcmp(left.GetText(), right.GetText()) < 0;
    }
};

using PoisOfCountries = std::map<Library::CIso, std::vector<std::shared_ptr<CCustomSparsePoi>>, CIsoOrder>;

// The POIs of rect visible at lod by country, each country's in ascending id order; what was found when the
// request was cancelled.
PoisOfCountries Filter(const std::map<long long, std::shared_ptr<CCustomSparsePoi>>& pois,
                       const Library::LONGRECT& rect, const Lod& lod, const CCanceler& canceler)
{
    PoisOfCountries found;
    for (const auto& [id, poi] : pois)
    {
        // Checked before each POI, so after a cancel at most the POI in hand is still added.
        if (canceler.IsCancelled())
            break;
        // The POI's own position decides, not its entry point: a POI outside rect is left out even
        // when its entry point lies inside.
        if (rect.IsPointInside(poi->GetPosition().lX, poi->GetPosition().lY) && poi->IsVisible(lod))
            found[poi->GetMapIso()].push_back(poi);
    }
    return found;
}

// The icon names wanted by the ids, with the index of each; other ids are logged and left out.
std::map<Root::CString, long long> WantedIcons(const std::set<CObjectId>& iconIds,
                                               const std::vector<Root::CString>& iconNames)
{
    // Keyed by name because the application delivers by name; ToIconIds looks the index up again
    // here.
    std::map<Root::CString, long long> wanted;
    for (const CObjectId& id : iconIds)
    {
        CSparsePoiIconIdVisitor icon;
        // The order matters: the id must be valid and accepted before the visitor is read, and the
        // index must be non-negative before the cast to unsigned. With three icon names, indices 0
        // to 2 pass, while -1 and 3 are logged.
        if (id.IsValid() && id.Accept(icon) && icon.Get()->GetIconId() >= 0 &&
            static_cast<unsigned long long>(icon.Get()->GetIconId()) < iconNames.size())
            wanted.emplace(iconNames[static_cast<size_t>(icon.Get()->GetIconId())], icon.Get()->GetIconId());
        else
            MORVA_LOG(Error) << "Custom poi: corrupted icon identifier id=" << (id.IsValid() ? id.Dump() : "invalid");
    }
    return wanted;
}

IPoiProvider::Icons ToIconIds(short providerId, IconImages images, const std::map<Root::CString, long long>& wanted)
{
    IPoiProvider::Icons icons;
    for (auto& [name, image] : images)
    {
        // The application may deliver names nobody asked for; they are logged and dropped. A
        // wanted icon it does not deliver is simply missing from the result. With wanted holding
        // "fuel" at index 2 and provider id 7, the image named "fuel" goes under the icon id made
        // from 7 and 2.
        const auto found = wanted.find(name);
        if (found == wanted.end())
            MORVA_LOG(Error) << "Custom poi: cannot translate id=" << name;
        else
            icons.emplace(CSparsePoiIconIdImpl::Create(providerId, found->second), std::move(image));
    }
    return icons;
}
// Asks the application for the images of the icons wanted, then puts each under its icon id.
Library::CFuture<IPoiProvider::Icons> AskForIcons(const std::set<CObjectId>& iconIds,
                                                  const std::vector<Root::CString>& iconNames,
                                                  const CCustomSparsePoiProvider::IconRequest& iconRequest,
                                                  short providerId, Library::IExecutor& pool)
{
    std::map<Root::CString, long long> wanted = WantedIcons(iconIds, iconNames);
    if (wanted.empty())
        return Library::MakeReadyFuture(IPoiProvider::Icons());
    // Tested only once some icon is wanted, so a provider without a callback still answers an
    // empty map when no id resolves. The exception leaves through the pool task that RequestIcons
    // starts, and so reaches its caller through the future.
    if (!iconRequest)
        throw std::bad_function_call();
    std::set<Root::CString> names;
    for (const auto& [name, index] : wanted)
        names.insert(name);
    auto imageProvider = std::make_shared<CImageProvider>();
    // The future has to be taken before the call below, which moves imageProvider away; the
    // application may also deliver, or drop the provider, before that call returns.
    Library::CFuture<IconImages> images = imageProvider->GetImages();
    if (!iconRequest(names, std::move(imageProvider)))
    {
        MORVA_LOG(Error) << "Custom poi: cannot create request to image factory";
        return Library::MakeReadyFuture(IPoiProvider::Icons());
    }
    // Continues on the pool once the images arrive, so no thread is held while the application
    // loads them. GetValue rethrows if the image provider was dropped without a delivery, which
    // fails the resulting future too.
    return images.Then(
        "Custom POI icon ids",
        [providerId, wanted = std::move(wanted)](Library::CFuture<IconImages> delivered)
        { return ToIconIds(providerId, delivered.GetValue(), wanted); },
        pool);
}
}  // namespace

CCustomSparsePoiProvider::CCustomSparsePoiProvider(IconRequest iconRequest, Library::IExecutor& pool)
    : m_iconRequest(std::move(iconRequest)), m_pool(pool)
{
}

bool CCustomSparsePoiProvider::InsertData(const ISparsePoiDataSource& source)
{
    if (m_bInserted)
        return false;
    m_bInserted = true;
    m_identification = source.GetIdentification();
    // Indexing runs before the lock is taken, so the mutex is held only while the finished tables
    // are put in place.
    CIndexedPois indexed = IndexPois(source);
    std::lock_guard lock(m_mutex);
    m_pPois = std::make_shared<const Pois>(std::move(indexed.pois));
    m_pIconNames = std::make_shared<const IconNames>(std::move(indexed.iconNames));
    return true;
}

bool CCustomSparsePoiProvider::Init(short providerId)
{
    CBasePoiProvider::Init(providerId);
    // The map is const, but its pointers lead to mutable POIs, so the ids are set in place. With
    // no data inserted the loop is skipped and Init still succeeds.
    if (const auto pois = GetPois())
        for (const auto& [id, poi] : *pois)
            poi->UpdateId(providerId, id);
    return true;
}

void CCustomSparsePoiProvider::DeInit()
{
    std::lock_guard lock(m_mutex);
    // Releases only the provider's own reference; a walk that is still running keeps the map alive
    // through its copy.
    m_pPois.reset();
}

std::pair<Library::CFuture<IPoiProvider::Tiles>, std::shared_ptr<ICanceler>>
CCustomSparsePoiProvider::RequestData(const Library::LONGRECT& rect, const Lod& lod)
{
    // Shared by the caller, who cancels, and the task, which polls it. The task's pointer to the
    // POIs is copied at the time of the request, so a DeInit after that does not empty the result.
    auto canceler = std::make_shared<CCanceler>();
    // The task holds what it reads, never the provider, which may be gone before it runs.
    auto tiles = Library::Async(
        "Custom POI tiles", m_pool,
        [pois = GetPois(), canceler, rect, lod, providerId = GetProviderId()]
        {
            // Filter creates an entry only for a country with a match, so no tile is empty. After
            // DeInit pois is null, and the caller gets an enumerator over no tiles.
            std::vector<std::shared_ptr<IPoiTile>> tiles;
            if (pois)
                for (auto& [iso, found] : Filter(*pois, rect, lod, *canceler))
                    tiles.push_back(
                        std::make_shared<CCustomSparsePoiTile>(providerId, iso, std::move(found), rect, lod));
            return Tiles(
                std::make_unique<Root::CContainerEnumerator<std::vector<std::shared_ptr<IPoiTile>>>>(std::move(tiles)));
        });
    return {std::move(tiles), std::move(canceler)};
}

Library::CFuture<IPoi::Ptr> CCustomSparsePoiProvider::RequestPoi(CObjectId id)
{
    CSparsePoiIdVisitor poiId;
    // This copy keeps the map alive during the lookup even if DeInit runs at the same time.
    const auto pois = GetPois();
    if (!pois || !id.IsValid() || !id.Accept(poiId))
        return Library::MakeReadyFuture(IPoi::Ptr());
    const auto found = pois->find(poiId.Get()->GetId());
    return Library::MakeReadyFuture(found == pois->end() ? IPoi::Ptr() : IPoi::Ptr(found->second));
}

Library::CFuture<IPoiProvider::Icons> CCustomSparsePoiProvider::RequestIcons(std::set<CObjectId>&& iconIds)
{
    // Never null, even before InsertData: the member starts as an empty list and DeInit leaves it
    // alone, so the task can dereference it unchecked.
    std::shared_ptr<const IconNames> iconNames;
    {
        std::lock_guard lock(m_mutex);
        iconNames = m_pIconNames;
    }
    return Library::Async("Custom POI icons", m_pool,
                          [iconIds = std::move(iconIds), iconNames, iconRequest = m_iconRequest,
                           providerId = GetProviderId(), &pool = m_pool]
                          { return AskForIcons(iconIds, *iconNames, iconRequest, providerId, pool); });
}

std::shared_ptr<const CCustomSparsePoiProvider::Pois> CCustomSparsePoiProvider::GetPois() const
{
    std::lock_guard lock(m_mutex);
    return m_pPois;
}
}  // namespace MapReader::CustomSparsePoi
