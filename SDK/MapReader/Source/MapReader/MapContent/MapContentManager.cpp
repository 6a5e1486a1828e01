/*
 * Numbers the POI containers and finds the provider behind an id. The mutex guards the counter,
 * the internal id and the map, and is released before a container is called, so a container may
 * call back into the registry without deadlock. Register therefore works in three steps: reserve
 * an id, initialise the container, then publish it.
 */
#include "MapReader/Source/MapReader/MapContent/MapContentManager.h"

#include "MapReader/Source/MapReader/MapContent/InternalPoiContainer.h"

#include "MapReader/Source/MapReader/MapObjects/MapContentProviderIdImpl.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace MapReader
{
void CMapContentManager::Init(std::weak_ptr<IMapServices> services)
{
    {
        // Locked in its own scope, because Register below takes the same non-recursive mutex.
        std::lock_guard lock(m_mutex);
        m_nNextId = 1;
    }
    const short id = Register(std::make_shared<CInternalPoiContainer>(std::move(services)));
    std::lock_guard lock(m_mutex);
    m_nInternalId = id;
}

void CMapContentManager::DeInit()
{
    Containers containers;
    {
        std::lock_guard lock(m_mutex);
        // Emptying the registry first means that no later lookup finds a container that is being
        // shut down.
        containers.swap(m_mapContainers);
    }
    for (const auto& [id, container] : containers)
        container->DeInit();
}

short CMapContentManager::Register(std::shared_ptr<IPoiContainer> container)
{
    short id = -1;
    if (!container)
        return id;
    {
        std::lock_guard lock(m_mutex);
        // Past the last positive id the next would wrap to negative ids, and -1 would read as "no provider".
        if (m_nNextId > std::numeric_limits<int16_t>::max())
            return -1;
        // The counter is wider than the id: 32767 is still handed out and leaves 32768, which the
        // check above refuses next time.
        id = static_cast<short>(m_nNextId++);
    }
    // Runs before the container enters the map, so lookups can't reach it through this id until
    // Init has returned.
    container->Init(id);
    std::lock_guard lock(m_mutex);
    m_mapContainers[id] = std::move(container);
    return id;
}

void CMapContentManager::Unregister(short id)
{
    std::shared_ptr<IPoiContainer> container;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_mapContainers.find(id);
        if (found == m_mapContainers.end())
            return;
        // Moved out before the erase, so that the container survives until its DeInit after the
        // lock.
        container = std::move(found->second);
        m_mapContainers.erase(found);
    }
    container->DeInit();
}

std::shared_ptr<IPoiProvider> CMapContentManager::GetPoiProvider(const CObjectId& id) const
{
    // An unset id names no provider; it must not throw on the caller's thread.
    if (!id.IsValid())
        return nullptr;
    CMapContentProviderIdVisitor provider;
    id.Accept(provider);
    if (provider.GetProviderId() == -1)
        return nullptr;
    std::shared_ptr<IPoiContainer> container;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_mapContainers.find(provider.GetProviderId());
        if (found == m_mapContainers.end())
            return nullptr;
        container = found->second;
    }
    IPoiProvider* const held = container->GetPoiProvider();
    // The aliasing constructor shares ownership of the container while pointing at the provider
    // inside it.
    return held ? std::shared_ptr<IPoiProvider>(std::move(container), held) : nullptr;
}

short CMapContentManager::GetInternalPoisProvider() const
{
    std::lock_guard lock(m_mutex);
    return m_nInternalId;
}

CMapContentManager::Containers CMapContentManager::GetContainers() const
{
    std::lock_guard lock(m_mutex);
    // The copy is made under the lock, and its shared pointers keep the containers alive for the
    // caller.
    return m_mapContainers;
}
}  // namespace MapReader
