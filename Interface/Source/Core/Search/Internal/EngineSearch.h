#pragma once

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include <stdexcept>

namespace Morva::Search
{
// The running engine's search module, reached on the engine thread. Throws std::logic_error when no engine runs or
// it was made without search.
inline ::Search::CSDKSearch& EngineSearch()
{
    Context::CEngineContext* const engine = Context::CEngineContext::Current();
    if (!engine)
        throw std::logic_error("No engine runs");
    return engine->Search();
}
}  // namespace Morva::Search
