#pragma once

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include <vector>

namespace MorvaHost
{
// The engine of a host command, made through its context with the modules the command needs (the search module
// unless told), over every map of the storage folder, loaded at the start; the whole engine stopped at the end.
//
//   MorvaHost::SearchSession session;
//   if (session.HasMaps()) session.Module().GetGeocoder()->Search(request);
class SearchSession
{
public:
    // With the renderer among the modules, it draws into the options' view.
    explicit SearchSession(std::vector<Context::EModule> modules = {Context::EModule::Search},
                           Context::RendererOptions renderer = {});
    SearchSession(const SearchSession&) = delete;
    SearchSession& operator=(const SearchSession&) = delete;

    bool HasMaps() const;
    // The centre of the first map loaded; there must be one.
    Library::LONGPOSITION Centre() const;
    // The rectangle of the first map loaded; there must be one.
    Library::LONGRECT Rectangle() const;
    Search::CSDKSearch& Module() { return m_engine.Search(); }
    Context::CEngineContext& Engine() { return m_engine; }

private:
    Context::CEngineContext m_engine;
};
}  // namespace MorvaHost
