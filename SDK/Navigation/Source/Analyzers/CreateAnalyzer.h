#pragma once

#include "Navigation/Source/Interface/ISDKNavigation.h"

#include <memory>

namespace Navigation
{
class CBaseAnalyzer;
class CWarnAnalyzerManager;

// A new analyzer of the kind, made with the manager's address and owned by a shared pointer; null for All and for
// a kind this engine has no analyzer of.
std::shared_ptr<CBaseAnalyzer> CreateAnalyzer(CWarnAnalyzerManager& manager, ISDKNavigation::ENaviAnalyzer type);
}  // namespace Navigation
