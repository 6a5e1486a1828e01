/*
 * Carries each call on the public position indicator over to the engine view's own indicator,
 * which is touched only inside handlers run by the engine's dispatcher. Setters turn their
 * argument into an engine value on the caller's thread and post it through Queue without waiting.
 * Getters wait in Ask while a handler copies the engine's value into a local, then convert that
 * local once they are back on the caller's thread.
 */
#include "Core/Map/PositionIndicator/CPositionIndicator.h"

#include "Map/Source/MapView/ISDKMapView.h"
#include "Map/Source/PositionIndicator/ISDKMapPositionIndicator.h"

#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"

#include <stdexcept>
#include <utility>

namespace Morva::Map
{
namespace
{
constexpr const char* kHandlerName = "PositionIndicator";

// Either of the two numbers both sides have, else the message raised.
template <class To, class From> To Checked(From value, const char* message)
{
    // Both enumerations number their values alike, so one check serves both directions: 1 passes
    // and is cast across, 2 throws.
    const auto number = static_cast<std::int32_t>(value);
    if (number != 0 && number != 1)
        throw std::invalid_argument(message);
    return static_cast<To>(number);
}
}  // namespace

void CPositionIndicator::Queue(std::function<void(::Map::ISDKMapPositionIndicator&)>&& command) const
{
    // The handler holds the engine view and the command but not this object, so it can still run
    // after the indicator is gone, as long as the engine view lives.
    m_engine.RunAsync(Library::CDispatchedHandler::Create(
        kHandlerName, [&view = m_view, command = std::move(command)] { command(*view.PositionIndicator()); }));
}

void CPositionIndicator::Ask(const std::function<void(const ::Map::ISDKMapPositionIndicator&)>& query) const
{
    // Capturing by reference works only because RunSync returns after the handler has run; queued,
    // the query would dangle.
    m_engine.RunSync(Library::CDispatchedHandler::Create(kHandlerName, [&] { query(*m_view.PositionIndicator()); }));
}

Color CPositionIndicator::GetAccuracyIndicatorColor()
{
    uint32_t packed = 0;
    Ask([&](const ::Map::ISDKMapPositionIndicator& indicator) { packed = indicator.GetAccuracyIndicatorColor(); });
    return ColorFromPacked(packed);
}

void CPositionIndicator::SetAccuracyIndicatorColor(const Color& color)
{
    Queue([packed = PackedColor(color)](::Map::ISDKMapPositionIndicator& indicator)
          { indicator.SetAccuracyIndicatorColor(packed); });
}

bool CPositionIndicator::GetAccuracyIndicatorVisible()
{
    bool visible = false;
    Ask([&](const ::Map::ISDKMapPositionIndicator& indicator) { visible = indicator.GetAccuracyIndicatorVisible(); });
    return visible;
}

void CPositionIndicator::SetAccuracyIndicatorVisible(bool visible)
{
    Queue([visible](::Map::ISDKMapPositionIndicator& indicator) { indicator.SetAccuracyIndicatorVisible(visible); });
}

bool CPositionIndicator::GetVisible()
{
    bool visible = false;
    Ask([&](const ::Map::ISDKMapPositionIndicator& indicator) { visible = indicator.GetVisible(); });
    return visible;
}

void CPositionIndicator::SetVisible(bool visible)
{
    Queue([visible](::Map::ISDKMapPositionIndicator& indicator) { indicator.SetVisible(visible); });
}

EPositionIndicatorType CPositionIndicator::GetIndicatorType()
{
    ::Map::EIndicatorType type{};
    Ask([&](const ::Map::ISDKMapPositionIndicator& indicator) { type = indicator.GetIndicatorType(); });
    // Checked here rather than in the handler, so the exception rises in the caller and not on the
    // engine thread.
    return Checked<EPositionIndicatorType>(type, "Unknown Map::EIndicatorType value");
}

void CPositionIndicator::SetIndicatorType(EPositionIndicatorType type)
{
    // Converted before Queue, so a refused value leaves the engine's indicator untouched.
    const auto engine = Checked<::Map::EIndicatorType>(type, "Unknown Morva::Map::EPositionIndicatorType value");
    Queue([engine](::Map::ISDKMapPositionIndicator& indicator) { indicator.SetIndicatorType(engine); });
}

EPositionIndicatorRotation CPositionIndicator::GetIndicatorRotation()
{
    ::Map::EIndicatorRotation rotation{};
    Ask([&](const ::Map::ISDKMapPositionIndicator& indicator) { rotation = indicator.GetIndicatorRotation(); });
    return Checked<EPositionIndicatorRotation>(rotation, "Unknown Map::EPositionIndicatorRotation value");
}

void CPositionIndicator::SetIndicatorRotation(EPositionIndicatorRotation rotation)
{
    const auto engine =
        Checked<::Map::EIndicatorRotation>(rotation, "Unknown Morva::Map::EPositionIndicatorRotation value");
    Queue([engine](::Map::ISDKMapPositionIndicator& indicator) { indicator.SetIndicatorRotation(engine); });
}
}  // namespace Morva::Map
