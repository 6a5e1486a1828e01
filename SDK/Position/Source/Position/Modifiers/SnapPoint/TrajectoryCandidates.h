#pragma once

#include "Position/Source/Position/Modifiers/SnapPoint/SnapPoint.h"

namespace Position::MapMatching
{
// Per position, in order, the candidates whose road lies on the trajectory; no lists at all when a position has
// none there (the matcher then takes every candidate of every position).
SnapFacade::Candidates CandidatesOnTrajectory(const SnapFacade::Candidates& lists, const ITrajectory& trajectory);
}  // namespace Position::MapMatching
