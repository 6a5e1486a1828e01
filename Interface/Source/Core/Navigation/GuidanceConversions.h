#pragma once

// The engine's guidance results as public records, on whichever thread holds them. An engine enumeration value
// without a public name is logged at level Error ("Not implemented enum type: (ESignElementType)" and the value)
// and becomes 0; everything else is copied, distances truncated toward zero.
//
//   const Morva::Navigation::DirectionInfo direction = Morva::Navigation::MakeDirectionInfo(engineDirection);

#include "Core/Navigation/GuidanceInfo.h"

#include "Navigation/Source/Analyzers/Results/CDirectionInfo.h"
#include "Navigation/Source/Analyzers/Results/CHighwayExitInfo.h"
#include "Navigation/Source/Analyzers/Results/CNaviSignInfo.h"

namespace Morva::Navigation
{
DirectionInfo MakeDirectionInfo(const ::Navigation::CDirectionInfo& engine);
NaviSignInfo MakeNaviSignInfo(const ::Navigation::CNaviSignInfo& engine);
HighwayExitInfo MakeHighwayExitInfo(const ::Navigation::CHighwayExitInfo& engine);
}  // namespace Morva::Navigation
