#pragma once

// A small view of its own that shows the lanes of the next junction while navigation runs, drawn by the engine on a
// native view of the application. Made and deleted on any thread (both wait for the engine); every other call is
// queued to the engine, in call order, but the native view's, which waits. ViewCreated reports on the main thread
// whether the engine could draw on the native view; a view deleted before then reports nothing. Until the engine has
// made its view every call is logged and does nothing.
//
//   Morva::Map::LaneAssistView* lanes = Morva::Map::LaneAssistView::CreateImpl(&surface, ELaneAssistType::Simple);
//   lanes->ViewCreated.connect(&listener, &CListener::OnLanesCreated);
//   lanes->Resize(240, 160);
//   Morva::Map::LaneAssistView::Delete(lanes);

#include "Core/Map/View/MapView.h"
#include "Core/Private/MorvaSigslot.h"

#include <cstdint>

namespace Morva::Map
{
// The picture's kind, as the engine draws it; any other number is None.
enum class ELaneAssistType : std::int32_t
{
    None = 0,
    Simple = 1,
    Old = 2,
};

class LaneAssistView : public BasicView, public InteractiveView
{
public:
    // The native view is a PAL::Graphics::IHostView; never null, released with Delete. The framework must have been
    // started.
    static LaneAssistView* CreateImpl(void* nativeView, ELaneAssistType type);
    // Nothing for null; the engine's view is gone when it returns, after what was queued for it.
    static void Delete(LaneAssistView* view);

    Sigslot::signal<LaneAssistView* const, const bool> ViewCreated;

protected:
    LaneAssistView() = default;
};
}  // namespace Morva::Map
