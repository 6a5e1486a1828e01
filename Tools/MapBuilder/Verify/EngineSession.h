#pragma once

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/IMapServices.h"

#include <filesystem>
#include <optional>

// The engine's file layer and an engine context with its map manager alone, set up over one folder for the lifetime
// of the object, so that the builder can read its map back through the engine's own readers.
namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace MapBuilder
{
class EngineSession
{
public:
    explicit EngineSession(const std::filesystem::path& root);
    ~EngineSession();
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;

    MapReader::IMapManager& Manager() const;
    MapReader::ISDKMapReader& Facade() const;
    MapReader::MapServicesPtr Services() const;

private:
    // Made once the file layer is set up, and stopped before it is taken down.
    std::optional<Context::CEngineContext> m_engine;
};
}  // namespace MapBuilder
