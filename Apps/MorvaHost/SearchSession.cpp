/*
 * Builds the engine with the modules asked for and loads the maps before the constructor returns.
 * The queries look up the first country map anew on each call, so they agree on which map they
 * mean.
 */
#include "MorvaHost/SearchSession.h"

#include "MorvaHost/MapLoad.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"

#include <utility>

namespace MorvaHost
{
SearchSession::SearchSession(std::vector<Context::EModule> modules, Context::RendererOptions renderer)
    : m_engine({.modules = std::move(modules), .renderer = renderer})
{
    LoadAvailableMaps(m_engine.Maps());
}

bool SearchSession::HasMaps() const
{
    return FirstCountryMap(m_engine.Maps()).has_value();
}

Library::LONGPOSITION SearchSession::Centre() const
{
    return Rectangle().GetCenter();
}

Library::LONGRECT SearchSession::Rectangle() const
{
    const MapReader::IMapManager& maps = m_engine.Maps();
    // value() throws std::bad_optional_access without a map, so callers check HasMaps first.
    return maps.GetMap(FirstCountryMap(maps).value())->GetMapRectangle();
}
}  // namespace MorvaHost
