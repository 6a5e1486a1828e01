// The POI queries of the facade: they fan out over the POI providers of the content manager and join the answers.
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "Library/Source/Async/WhenAll.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/MapContent/MapContentManager.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/Poi/QuadTreePoiReader.h"
#include "MapReader/Source/MapReader/PoiReader/MakePoiId.h"
#include "MapReader/Source/MapReader/PoiReader/PoiFileReader.h"
#include "MapReader/Source/MapReaderSettings.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Containers/CContainerEnumerator.h"

#include <utility>
#include <vector>

namespace MapReader
{
namespace
{
using TileList = std::vector<IPoiTile::Ptr>;

// The manager is fetched anew on each call and no reference to it is stored here, so a query works
// with the containers present when it is made.
CMapContentManager& Content()
{
    return Root::CSingleton<CMapContentManager>::ref();
}

Library::IExecutor& Pool()
{
    return CSDKMapReader::Services()->GetReaderPool();
}

// join(answers) once every provider has answered: at once when all have, else on the pool.
template <class T, class Join> auto JoinOnPool(std::vector<Library::CFuture<T>>& answers, Join join)
{
    // The continuation owns its copy of join and receives the answers through the joined future,
    // so it needs nothing from the caller's stack when it runs later on the pool.
    return ContinueAfterRead(
        Library::WhenAll(answers.begin(), answers.end()),
        [join](Library::CFuture<std::vector<Library::CFuture<T>>> all)
        {
            // The joined value is put into a named variable because the join functions take a
            // non-const reference to the vector of answers.
            auto joined = all.GetValue();
            return join(joined);
        },
        Pool());
}

// The tiles of every provider's enumerator up to its end (or its first null), provider after provider.
ISDKMapReader::PoiTiles JoinTiles(std::vector<Library::CFuture<ISDKMapReader::PoiTiles>>& answers)
{
    TileList tiles;
    for (Library::CFuture<ISDKMapReader::PoiTiles>& answer : answers)
    {
        // GetValue throws what a failed answer holds, so one failing provider fails the whole
        // query instead of quietly shortening the result.
        const ISDKMapReader::PoiTiles enumerator = answer.GetValue();
        if (!enumerator)
            continue;
        // The tiles are drained here, not lazily, so the returned enumerator no longer depends on
        // those of the providers. Enumerators giving A, B and then C yield A, B, C; a tile that
        // two providers both return is listed twice. Moving the tile out is fine because the loop
        // assigns a new one before testing it again.
        for (IPoiTile::Ptr tile = enumerator->GetNext(); tile; tile = enumerator->GetNext())
            tiles.push_back(std::move(tile));
    }
    return std::make_unique<Root::CContainerEnumerator<TileList>>(std::move(tiles));
}

// The first answer for an id wins.
ISDKMapReader::PoiIcons MergeIcons(std::vector<Library::CFuture<ISDKMapReader::PoiIcons>>& answers)
{
    ISDKMapReader::PoiIcons icons;
    // Merging {1: a} with {1: b, 2: c} leaves {1: a, 2: c}, so the order in which the answers were
    // collected decides between two icons for one id.
    for (Library::CFuture<ISDKMapReader::PoiIcons>& answer : answers)
        icons.merge(answer.GetValue());
    return icons;
}
}  // namespace

// Asks every container that has a POI provider and joins the tiles in container order. With no
// provider at all the list of answers is empty and so is the joined list of tiles.
Library::CFuture<ISDKMapReader::PoiTiles> CSDKMapReader::GetPois(const Library::LONGRECT& rect, const Lod& lod)
{
    std::vector<Library::CFuture<PoiTiles>> answers;
    for (const auto& [id, container] : Content().GetContainers())
    {
        IPoiProvider* const provider = container->GetPoiProvider();
        // The callable refers to locals of this iteration and to the arguments, so it has to be
        // run before the iteration ends. Only the first half of what RequestData returns is used.
        if (provider)
            answers.push_back(Library::FutureOfCall([&] { return provider->RequestData(rect, lod).first; }));
    }
    return JoinOnPool(answers, JoinTiles);
}

Library::CFuture<IPoi::Ptr> CSDKMapReader::GetPoi(const CObjectId& id)
{
    const std::shared_ptr<IPoiProvider> provider = Content().GetPoiProvider(id);
    // An id without a provider is answered with a null POI, not with a failed future, so callers
    // have to test the value.
    if (!provider)
        return Library::MakeReadyFuture(IPoi::Ptr());
    return Library::FutureOfCall([&] { return provider->RequestPoi(id); });
}

// Works in two passes: the ids are first grouped by the provider responsible for them, then each
// provider is asked once for its whole group. The map key is only compared with the containers'
// providers and is not used to call them.
Library::CFuture<ISDKMapReader::PoiIcons> CSDKMapReader::GetIcons(std::set<CObjectId>&& iconIds)
{
    // Unset ids and ids without a provider are not asked for.
    std::map<IPoiProvider*, std::set<CObjectId>> groups;
    for (const CObjectId& id : iconIds)
    {
        if (const std::shared_ptr<IPoiProvider> provider = Content().GetPoiProvider(id))
            groups[provider.get()].insert(id);
    }
    std::vector<Library::CFuture<PoiIcons>> answers;
    for (const auto& [providerId, container] : Content().GetContainers())
    {
        IPoiProvider* const provider = container->GetPoiProvider();
        // Group keys are never null, so a container without a provider finds no group and needs no
        // check of its own. A group whose provider belongs to no container is not asked for.
        const auto group = groups.find(provider);
        if (group != groups.end())
            answers.push_back(Library::FutureOfCall([&] { return provider->RequestIcons(std::move(group->second)); }));
    }
    return JoinOnPool(answers, MergeIcons);
}

EPoiGroup CSDKMapReader::GetPoiCategoryGroup(EPoiType type)
{
    return Root::CSingleton<CMapReaderSettings>::ref().GetPoiGroup(type);
}

// The form of the id depends on the map's POI file, so its chunk header is read first and the id
// is made in the continuation. A failed header read fails the result, as GetValue throws.
Library::CFuture<CObjectId> CSDKMapReader::MakePoiId(const Library::CIso& iso, unsigned int offset)
{
    return ContinueAfterRead(
        PoiReader::Helper::ReadPoiChunk(*Services(), iso),
        [iso, offset](Library::CFuture<CHUNK_HEADER> chunk)
        {
            // For files not in the current format the id follows from iso and offset alone; the
            // other branch also needs the reader services, which it looks up again when it runs.
            if (!PoiReader::IsCurrentFormat(chunk.GetValue()))
                return PoiReader::Deprecated::MakePoiId(iso, offset);
            return PoiReader::MakePoiId(*CSDKMapReader::Services(), iso, offset);
        },
        Pool());
}
}  // namespace MapReader
