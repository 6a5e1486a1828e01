#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapContent/Canceler.h"
#include "MapReader/Source/MapReader/MapContent/IconImage.h"
#include "MapReader/Source/MapReader/MapContent/ProviderIdentificator.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"
#include "MapReader/Source/MapReader/Poi/IPoiTile.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

namespace MapReader
{
// A source of POIs: the maps, or a POI set of the application. The content manager gives it its provider id,
// which it stamps into every POI, tile and icon id it makes, so that a request naming such an id comes back here.
// Failures travel in the futures.
class IPoiProvider
{
public:
    using Tiles = std::unique_ptr<Root::IEnumerator<std::shared_ptr<IPoiTile>>>;
    using Icons = std::map<CObjectId, std::shared_ptr<IconImage>>;

    virtual ~IPoiProvider() = default;

    virtual bool Init(short providerId) = 0;
    virtual void DeInit() = 0;
    virtual CProviderIdentificator GetIdentification() = 0;
    // The tiles of rect at lod, with a canceller of the request.
    virtual std::pair<Library::CFuture<Tiles>, std::shared_ptr<ICanceler>> RequestData(const Library::LONGRECT& rect,
                                                                                       const Lod& lod) = 0;
    virtual Library::CFuture<IPoi::Ptr> RequestPoi(CObjectId id) = 0;
    virtual Library::CFuture<Icons> RequestIcons(std::set<CObjectId>&& iconIds) = 0;
};
}  // namespace MapReader
