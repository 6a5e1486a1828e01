#pragma once

#include "MapReader/Source/MapReader/MapContent/IPoiContainer.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <map>
#include <memory>
#include <mutex>

namespace MapReader
{
class IMapServices;

// The registry of POI sources. Each registered container gets a provider id (1 is the maps' own provider after
// Init, then 2, 3, ... in registration order; an id is never handed out twice until the next Init), and a request
// naming a provider-scoped id is routed back to the provider that made it. Safe to use from any thread; the
// containers' Init and DeInit run outside the registry's lock.
//
//   auto& content = Root::CSingleton<MapReader::CMapContentManager>::ref();
//   const short id = content.Register(std::make_shared<CMyPoiContainer>());
//   if (const auto provider = content.GetPoiProvider(poi->GetId())) provider->RequestPoi(poi->GetId());
class CMapContentManager
{
public:
    using Containers = std::map<short, std::shared_ptr<IPoiContainer>>;

    // Restarts the ids at 1 and registers the maps' own provider (CInternalPoiContainer) under it, reading the maps
    // loaded in the services while they live; without services it finds no maps.
    void Init(std::weak_ptr<IMapServices> services = {});
    // DeInit of every container in ascending id order, then an empty registry; the ids go on where they were.
    void DeInit();
    // Hands the container the next id (its Init result is not looked at) and keeps it under that id, replacing a
    // container kept there. -1, and nothing registered, for no container or once the 16-bit ids are used up.
    short Register(std::shared_ptr<IPoiContainer> container);
    // DeInit and removal of the container of the id; nothing for an id not registered.
    void Unregister(short id);
    // The provider that made a provider-scoped id; null for any other id, an empty or unset id, or a provider no longer
    // registered. The pointer keeps the provider's container alive, so a request may outlive Unregister.
    std::shared_ptr<IPoiProvider> GetPoiProvider(const CObjectId& id) const;
    short GetInternalPoisProvider() const;
    // The registered containers in ascending id order, as they are now.
    Containers GetContainers() const;

private:
    mutable std::mutex m_mutex;
    int m_nNextId = 1;
    short m_nInternalId = 0;
    Containers m_mapContainers;
};
}  // namespace MapReader
