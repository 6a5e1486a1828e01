#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

namespace Map
{
// The point a smart label's bubble points at: fixed, or following the route. A label asks for it every frame and
// asks it to recompute itself for the visible area when a placement fails, so that an anchor that can move does.
// Engine thread only.
class IRoutePosition
{
public:
    virtual ~IRoutePosition() = default;
    virtual Library::LONGPOSITION GetPosition() const = 0;
    virtual void Recompute(const Library::LONGRECT& visibleArea) = 0;
};

// A point that never moves.
class FixedPosition : public IRoutePosition
{
public:
    explicit FixedPosition(const Library::LONGPOSITION& position) : m_position(position) {}
    Library::LONGPOSITION GetPosition() const override { return m_position; }
    void Recompute(const Library::LONGRECT& /*visibleArea*/) override {}

private:
    Library::LONGPOSITION m_position;
};
}  // namespace Map
