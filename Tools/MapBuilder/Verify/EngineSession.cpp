#include "MapBuilder/Verify/EngineSession.h"

#include "PAL/Filesystem/CMorvaWritable.h"
#include "Root/Source/FileSystem/Filesystem.h"

namespace MapBuilder
{
EngineSession::EngineSession(const std::filesystem::path& root)
{
    CMorvaWritable::setupMorvaPaths({.bundle = root.string(), .writable = root.string(), .override = ""});
    Library::Filesystem::FileInitialize(root.string().c_str(), root.string().c_str());
    m_manager = MapReader::IMapManager::SharedInstance();
    m_manager->Initialize();
}

EngineSession::~EngineSession()
{
    m_manager->Deinitialize();
    Library::Filesystem::FileInitialize("", "");
    CMorvaWritable::setupMorvaPaths({});
}
}  // namespace MapBuilder
