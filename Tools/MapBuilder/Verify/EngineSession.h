#pragma once

#include "MapReader/Source/MapReader/Facade/IMapManager.h"

#include <filesystem>
#include <memory>

// The engine's file layer and map manager, set up over one folder for the lifetime of the object, so that the
// builder can read its map back through the engine's own readers.
namespace MapBuilder
{
class EngineSession
{
public:
    explicit EngineSession(const std::filesystem::path& root);
    ~EngineSession();
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;

    MapReader::IMapManager& Manager() const { return *m_manager; }

private:
    std::shared_ptr<MapReader::IMapManager> m_manager;
};
}  // namespace MapBuilder
