#pragma once

#include "MapReader/Source/MapReader/SpeedCams/ISpeedCamerasProvider.h"
#include "PAL/System/Sigslot.h"

#include <memory>
#include <shared_mutex>
#include <vector>

// All speed-camera sources as one: asks every registered provider, in the order of registration, and passes their
// changes on through DataChanged.
//
//   manager.RegisterSpeedCamerasProvider(database);
//   manager.GetCameras(rect).Then([](auto cameras) { Show(cameras.GetValue()); }, Library::InlineExecutor());
class CSpeedCamManager : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    using Provider = std::shared_ptr<MapReader::ISpeedCamerasProvider>;

    // Once per provider, which the manager keeps alive until it is unregistered.
    void RegisterSpeedCamerasProvider(const Provider& provider);
    // Disconnects every receiver of the provider's changes, not only this manager.
    void UnregisterSpeedCamerasProvider(const Provider& provider);
    void UnregisterAllSpeedCamerasProviders();

    // The cameras of every provider, each provider's together and in its order; fails with the first provider
    // that fails.
    Library::CFuture<MapReader::ISpeedCamerasProvider::Cameras> GetCameras(const Library::LONGRECT& rect) const;
    // The first provider's camera of that id, else null.
    std::shared_ptr<MapReader::CSpeedCamera> GetCamera(const MapReader::CObjectId& id) const;

    // From any thread: emits DataChanged on the same thread.
    void ProviderDataChanged(const Library::LONGRECT& rect);

    // A provider's cameras changed inside the rectangle; on the thread the provider reported on.
    sigslot::signal<const Library::LONGRECT&> DataChanged;

private:
    std::vector<Provider> Providers() const;

    // Registration happens on the engine thread while queries come from any thread.
    mutable std::shared_mutex m_mutex;
    std::vector<Provider> m_providers;
};
