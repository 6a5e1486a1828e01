#pragma once

#include "Core/Debug/Debug.h"
#include "Core/Debug/DebugServices.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Library
{
class CIso;
}  // namespace Library

namespace Morva::Debug
{
// The debug interface behind SharedDebug. Its services come from the public context (Provide); without them (no
// framework runs) the queued calls do nothing and GetLoadedMaps lists nothing. The interpreter and the view are
// engine-thread state; the services are read from any thread.
//
//   Morva::Debug::DebugImp::Shared().Provide(std::make_shared<DebugServices>(services));   // on the engine thread
class DebugImp final : public Debug
{
public:
    static DebugImp& Shared();

    // On the engine thread: the running framework's services; null once it stops, which releases the interpreter.
    void Provide(std::shared_ptr<const DebugServices> services);
    // On the engine thread: the view goes, so that no command reaches it; nothing when another view is set.
    void ForgetMapView(Morva::Map::MapView* view);

    std::vector<Map> GetLoadedMaps() override;
    void OverrideLoggerConfig(const std::string& configPath, const std::string& sdkRootPath) override;
    void SetMapView(Morva::Map::MapView* view) override;
    void RegisterRemoteControl() override;
    void UnregisterRemoteControl() override;
    void RemoteControlEnableService(bool enable) override;
    void RemoteControlSetHandler(CommandHandler handler) override;
    void RemoteControlSend(const std::string& script) override;

private:
    DebugImp() = default;
    ~DebugImp() = default;

    std::shared_ptr<const DebugServices> Services() const;
    // Queued on the running framework's engine thread, with its services; nothing while none runs.
    void OnEngine(const char* name, std::function<void(const DebugServices&)>&& work) const;
    // On the engine thread: a map by its code, with its installed package looked up (viaPackage) or as a map the
    // engine streams.
    static Map MapOfIso(const DebugServices& services, const Library::CIso& code, bool viaPackage);

    mutable std::mutex m_servicesMutex;
    std::shared_ptr<const DebugServices> m_services;
    std::shared_ptr<RemoteCommandsHelper> m_commands;
    Morva::Map::MapView* m_mapView = nullptr;
};
}  // namespace Morva::Debug
