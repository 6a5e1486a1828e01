/*
 * Points the engine's file layer at one folder, starts an engine context on it and hands out that
 * context's map readers until the session ends.
 */
#include "MapBuilder/Verify/EngineSession.h"

#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "PAL/Filesystem/CMorvaWritable.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include <utility>

namespace MapBuilder
{
EngineSession::EngineSession(const std::filesystem::path& root, std::vector<Context::EModule> modules)
{
    CMorvaWritable::setupMorvaPaths({.bundle = root.string(), .writable = root.string(), .override = ""});
    Library::Filesystem::FileInitialize(root.string().c_str(), root.string().c_str());
    m_engine.emplace(Context::EngineOptions{.modules = std::move(modules)});
}

EngineSession::~EngineSession()
{
    // The reset has to be explicit: a member is destroyed only after the destructor's body, when
    // the paths would already have been changed.
    m_engine.reset();
    Library::Filesystem::FileInitialize("", "");
    CMorvaWritable::setupMorvaPaths({});
}

// The reference belongs to the engine context and must not outlive the session.
MapReader::IMapManager& EngineSession::Manager() const
{
    return m_engine->Maps();
}

MapReader::ISDKMapReader& EngineSession::Facade() const
{
    return m_engine->MapReader();
}

MapReader::MapServicesPtr EngineSession::Services() const
{
    return m_engine->MapServices();
}
}  // namespace MapBuilder
