/*
 * Asks a list of registered providers for cameras and relays their change signals. Queries work on
 * a copy of the list taken under the shared lock, so that no query calls a provider while m_mutex
 * is held. GetCameras joins the answers of all providers in a continuation, while GetCamera stops
 * at the first hit. Registration edits the list under the exclusive lock and connects or
 * disconnects the signals outside it.
 */
#include "MapReader/Source/MapReader/SpeedCams/CSpeedCamManager.h"

#include "Library/Source/Async/WhenAll.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <utility>

namespace
{
using Cameras = MapReader::ISpeedCamerasProvider::Cameras;
}  // namespace

void CSpeedCamManager::RegisterSpeedCamerasProvider(const Provider& provider)
{
    {
        const std::unique_lock<std::shared_mutex> lock(m_mutex);
        // A second registration returns before the connect below, otherwise each change of the
        // provider would be relayed twice.
        if (std::find(m_providers.begin(), m_providers.end(), provider) != m_providers.end())
            return;
        m_providers.push_back(provider);
    }
    provider->DataChanged.connect(this, &CSpeedCamManager::ProviderDataChanged);
}

void CSpeedCamManager::UnregisterSpeedCamerasProvider(const Provider& provider)
{
    provider->DataChanged.disconnect_all();
    const std::unique_lock<std::shared_mutex> lock(m_mutex);
    m_providers.erase(std::remove(m_providers.begin(), m_providers.end(), provider), m_providers.end());
}

void CSpeedCamManager::UnregisterAllSpeedCamerasProviders()
{
    // The swap empties the list in one step; the providers are disconnected, and perhaps
    // destroyed, after the lock is gone.
    std::vector<Provider> providers;
    {
        const std::unique_lock<std::shared_mutex> lock(m_mutex);
        providers.swap(m_providers);
    }
    for (const Provider& provider : providers)
        provider->DataChanged.disconnect_all();
}

std::vector<CSpeedCamManager::Provider> CSpeedCamManager::Providers() const
{
    // The copied pointers keep each provider alive for a query that is still running when the
    // provider is unregistered.
    const std::shared_lock<std::shared_mutex> lock(m_mutex);
    return m_providers;
}

Library::CFuture<Cameras> CSpeedCamManager::GetCameras(const Library::LONGRECT& rect) const
{
    std::vector<Library::CFuture<Cameras>> answers;
    for (const Provider& provider : Providers())
        answers.push_back(provider->GetSpeedCameras(rect));
    return Library::WhenAll(answers.begin(), answers.end())
        .Then(
            [](Library::CFuture<std::vector<Library::CFuture<Cameras>>> all)
            {
                Cameras joined;
                // Goes through the answers in the order of registration. Cameras reported by two
                // providers stay in the result twice: 2 from the first and 3 from the second give
                // 5.
                for (Library::CFuture<Cameras>& answer : all.GetValue())
                {
                    Cameras cameras = answer.GetValue();
                    std::move(cameras.begin(), cameras.end(), std::back_inserter(joined));
                }
                return joined;
            },
            Library::InlineExecutor());
}

std::shared_ptr<MapReader::CSpeedCamera> CSpeedCamManager::GetCamera(const MapReader::CObjectId& id) const
{
    for (const Provider& provider : Providers())
    {
        if (std::shared_ptr<MapReader::CSpeedCamera> camera = provider->GetSpeedCamera(id))
            return camera;
    }
    return nullptr;
}

void CSpeedCamManager::ProviderDataChanged(const Library::LONGRECT& rect)
{
    DataChanged.emit(rect);
}
