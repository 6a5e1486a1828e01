#pragma once

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/IMapServices.h"

#include <filesystem>
#include <optional>
#include <vector>

// The engine's file layer and an engine context with its map manager (and the modules asked for), set up over one
// folder for the lifetime of the object, so that the builder can read its map back through the engine's own readers.
namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace MapBuilder
{
class EngineSession
{
public:
    explicit EngineSession(const std::filesystem::path& root, std::vector<Context::EModule> modules = {});
    ~EngineSession();
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;

    MapReader::IMapManager& Manager() const;
    MapReader::ISDKMapReader& Facade() const;
    MapReader::MapServicesPtr Services() const;
    Context::CEngineContext& Engine() { return *m_engine; }

private:
    // Made once the file layer is set up, and stopped before it is taken down.
    std::optional<Context::CEngineContext> m_engine;
};
}  // namespace MapBuilder
