#pragma once

#include "Context/Source/ContextEngine/CEngineContext.h"

#include <stdexcept>

namespace Context
{
// The engine's module, or null when the engine does not make it (nor has made it yet).
//
//   if (Search::CSDKSearch* const search = Context::MadeModule(engine, &Context::CEngineContext::Search))
//       search->GetGeocoder()->RegisterOnlineSearchProvider(provider);
template <class Module> Module* MadeModule(const CEngineContext& engine, Module& (CEngineContext::*module)() const)
{
    try
    {
        return &(engine.*module)();
    }
    catch (const std::logic_error&)
    {
        return nullptr;
    }
}
}  // namespace Context
