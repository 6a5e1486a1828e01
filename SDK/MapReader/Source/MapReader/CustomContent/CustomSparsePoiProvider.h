#pragma once

#include "MapReader/Source/MapReader/CustomContent/CustomSparsePoi.h"
#include "MapReader/Source/MapReader/CustomContent/ImageProvider.h"
#include "MapReader/Source/MapReader/CustomContent/SparsePoiDataSource.h"
#include "MapReader/Source/MapReader/MapContent/BasePoiProvider.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace MapReader::CustomSparsePoi
{
// Serves one POI set of the application, held in memory: the visible POIs of a rectangle (one tile per country,
// with the request's rectangle as area), a POI by id, and the icon images, which it asks the application for.
// A set is small and scattered, so a rectangle request walks every POI on the pool it is given.
//
// The data is filled once before registration; DeInit may come while requests run on other threads. Tiles and
// POIs handed out share the set's tables and keep answering after DeInit or the provider's destruction.
//
//   auto provider = std::make_unique<CCustomSparsePoiProvider>(AskApplicationForIcons, pool);
//   provider->InsertData(jsonSource);
//   content.Register(std::make_shared<CCustomSparsePoiContainer>(std::move(provider)));
class CCustomSparsePoiProvider final : public CBasePoiProvider
{
public:
    // The application's side of icons: takes the icon names wanted and returns true when it accepted the request;
    // it then calls ApplyImage once on the image provider, with the images by icon name.
    using IconRequest =
        std::function<bool(const std::set<Root::CString>& iconNames, std::shared_ptr<IImageProvider> images)>;
    // By the POI's id in the set.
    using Pois = std::map<long long, std::shared_ptr<CCustomSparsePoi>>;

    // The pool outlives the provider and what it hands out.
    CCustomSparsePoiProvider(IconRequest iconRequest, Library::IExecutor& pool);

    // Copies the POIs of source and interns their texts; a POI whose id is taken is dropped. Once per provider,
    // before Init: false for a later call, which changes nothing.
    bool InsertData(const ISparsePoiDataSource& source);

    // Gives every POI its ids.
    bool Init(short providerId) override;
    // Drops the POIs: rectangle and id requests answer empty from now on. The icon names stay, so icon requests
    // still resolve.
    void DeInit() override;
    CProviderIdentificator GetIdentification() override { return m_identification; }
    // The canceller stops the walk; the future then holds the tiles of the POIs found before.
    std::pair<Library::CFuture<Tiles>, std::shared_ptr<ICanceler>> RequestData(const Library::LONGRECT& rect,
                                                                               const Lod& lod) override;
    // A ready future; null for an id of another kind or one no POI has.
    Library::CFuture<IPoi::Ptr> RequestPoi(CObjectId id) override;
    // Ids of another kind or past the icon names are left out (Error log). Without any id left: a ready empty
    // map, and the application is not asked. A refused request gives an empty map; a request without a callback
    // fails with std::bad_function_call, and an image provider dropped without images fails the future.
    Library::CFuture<Icons> RequestIcons(std::set<CObjectId>&& iconIds) override;

    // The POIs as they are now, their ids given once Init has run; null after DeInit.
    std::shared_ptr<const Pois> GetPois() const;

private:
    using IconNames = std::vector<Root::CString>;

    const IconRequest m_iconRequest;
    Library::IExecutor& m_pool;
    CProviderIdentificator m_identification;
    // Guards the pointers, which requests copy and DeInit resets; what they point to never changes.
    mutable std::mutex m_mutex;
    std::shared_ptr<const Pois> m_pPois;
    // By icon index.
    std::shared_ptr<const IconNames> m_pIconNames = std::make_shared<const IconNames>();
    bool m_bInserted = false;
};
}  // namespace MapReader::CustomSparsePoi
