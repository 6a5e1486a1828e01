#pragma once

#include "Routing/Source/Routing/Track/Request/IRoadLocator.h"

namespace Routing
{
// The road at a position from the loaded maps: the level-0 roads whose tiles meet a square of searchRadius metres
// around the position, and among them the one whose geometry passes nearest.
//
//   Routing::RoadLocatorService::Provide(std::make_shared<Routing::CMapRoadLocator>());
class CMapRoadLocator : public IRoadLocator
{
public:
    explicit CMapRoadLocator(int searchRadius = 100) : m_nSearchRadius(searchRadius) {}

    Library::CFuture<RoadAtPosition> FindRoad(const Library::LONGPOSITION& position) override;

private:
    int m_nSearchRadius;  // metres
};
}  // namespace Routing
