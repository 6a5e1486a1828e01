#pragma once

#include "Core/Map/PositionIndicator/PositionIndicator.h"

#include <functional>

namespace Library
{
class CDispatcher;
}  // namespace Library

namespace Map
{
class ISDKMapPositionIndicator;
class ISDKMapView;
}  // namespace Map

namespace Morva::Map
{
// The public position indicator over the engine view's, which it is handed with the engine thread it runs on (both
// outlive it). Made by the map view on the main thread once its engine view exists.
//
//   auto indicator = std::make_unique<Morva::Map::CPositionIndicator>(engineView, engine.Dispatcher());
class CPositionIndicator final : public PositionIndicator
{
public:
    CPositionIndicator(::Map::ISDKMapView& view, Library::CDispatcher& engine) : m_view(view), m_engine(engine) {}

    Color GetAccuracyIndicatorColor() override;
    void SetAccuracyIndicatorColor(const Color& color) override;
    bool GetAccuracyIndicatorVisible() override;
    void SetAccuracyIndicatorVisible(bool visible) override;
    bool GetVisible() override;
    void SetVisible(bool visible) override;
    EPositionIndicatorType GetIndicatorType() override;
    void SetIndicatorType(EPositionIndicatorType type) override;
    EPositionIndicatorRotation GetIndicatorRotation() override;
    void SetIndicatorRotation(EPositionIndicatorRotation rotation) override;

private:
    void Queue(std::function<void(::Map::ISDKMapPositionIndicator&)>&& command) const;
    void Ask(const std::function<void(const ::Map::ISDKMapPositionIndicator&)>& query) const;

    ::Map::ISDKMapView& m_view;
    Library::CDispatcher& m_engine;
};
}  // namespace Morva::Map
