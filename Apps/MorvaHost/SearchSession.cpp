#include "MorvaHost/SearchSession.h"

#include "MorvaHost/MapLoad.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"

namespace MorvaHost
{
SearchSession::SearchSession() : m_manager(MapReader::IMapManager::SharedInstance())
{
    Library::CThreadPoolManager::Initialize();
    m_manager->Initialize();
    LoadAvailableMaps(*m_manager);
    m_search.emplace(*m_manager);
    m_search->Initialize();
}

SearchSession::~SearchSession()
{
    m_search->Deinitialize();
    m_search.reset();
    m_manager->Deinitialize();
    Library::CThreadPoolManager::Deinitialize();
}

bool SearchSession::HasMaps() const
{
    return !m_manager->GetLoadedMaps().empty();
}

Library::LONGPOSITION SearchSession::Centre() const
{
    return m_manager->GetMap(m_manager->GetLoadedMaps().front())->GetMapRectangle().GetCenter();
}
}  // namespace MorvaHost
