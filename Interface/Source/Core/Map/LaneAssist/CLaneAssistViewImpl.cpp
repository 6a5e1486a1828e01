/*
 * Gives the application a lane-assist view whose calls are carried to the engine thread by the
 * engine's dispatcher. Creation, deletion and reading the native view wait for that thread, while
 * sizes, enabling, keys and pointer events are queued and return at once. The shared state is one
 * pointer to the engine view, null until creation, after a failed creation and from the start of
 * deletion; the public calls test it before they use the engine.
 */
#include "Core/Map/LaneAssist/LaneAssistView.h"

#include "Core/Map/LaneAssist/LaneAssistTypes.h"
#include "Core/Private/HasUIThreadDispatch.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Map/Source/LaneAssistView/ILaneAssistView.h"
#include "Map/Source/MapViewManager/CMapViewManager.h"

#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/Log/Log.h"

#include <functional>
#include <memory>
#include <utility>

namespace Morva::Map
{
namespace
{
constexpr const char* kHandlerName = "LaneAssistView";

void OnEmptyView()
{
    MORVA_LOG(Error) << "LaneAssistView not created yet - you have to wait for created signal.";
}

// The one implementation: the engine's lane-assist view (null when the engine could make none), made while the
// creator waits and destroyed while the deleter waits, both on the engine thread.
class CLaneAssistViewImpl final : public HasUIThreadDispatch,
                                  public LaneAssistView,
                                  public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    // The engine context outlives its views.
    explicit CLaneAssistViewImpl(::Context::CEngineContext& context) : m_context(context) {}
    // The pointer is cleared first and the handler works on its own copy. Capturing this is
    // possible because RunSync returns only after the handler has run.
    ~CLaneAssistViewImpl() override
    {
        if (::Map::ILaneAssistView* view = std::exchange(m_pEngineView, nullptr))
            m_context.Dispatcher().RunSync(Library::CDispatchedHandler::Create(
                kHandlerName, [this, view] { m_context.MapViews().DestroyView(view); }));
        disconnect_all();
    }

    // On the engine thread.
    void Create(PAL::Graphics::IHostView* nativeView, ::Map::ELaneAssistType type)
    {
        if (m_pEngineView != nullptr)
            m_context.MapViews().DestroyView(std::exchange(m_pEngineView, nullptr));
        m_pEngineView = m_context.MapViews().CreateLaneAssistViewImpl(nativeView, type);
        // The outcome is captured as a value at this moment, so the listener learns how creation
        // ended, whatever the pointer holds when the signal is emitted.
        Dispatch([this, created = m_pEngineView != nullptr] { ViewCreated.emit(this, created); });
    }

    void Resize(int width, int height) override
    {
        // The numbers are copied because the command runs later, when this call may have returned;
        // nothing of this object is captured.
        Queue([=](::Map::ILaneAssistView& view) { view.Resize(width, height); });
    }
    void Enable(bool enable) override
    {
        Queue([=](::Map::ILaneAssistView& view) { view.Enable(enable); });
    }
    void* GetNativeView() override
    {
        if (m_pEngineView == nullptr)
        {
            OnEmptyView();
            return nullptr;
        }
        void* native = nullptr;
        // Capturing by reference works only because the caller waits: native is a local variable
        // that the engine thread fills.
        m_context.Dispatcher().RunSync(
            Library::CDispatchedHandler::Create(kHandlerName, [&] { native = m_pEngineView->GetNativeView(); }));
        return native;
    }
    void KeyboardEvent(int key, int character, int kind) override
    {
        Queue([=](::Map::ILaneAssistView& view) { view.KeyboardEvent(key, character, kind); });
    }
    void PointerPressed(int x, int y, int pointerId) override
    {
        Queue([=](::Map::ILaneAssistView& view)
              { view.PointerEvent(::Map::EPointerEventType::Pressed, x, y, pointerId); });
    }
    void PointerMoved(int x, int y, int pointerId) override
    {
        Queue([=](::Map::ILaneAssistView& view)
              { view.PointerEvent(::Map::EPointerEventType::Moved, x, y, pointerId); });
    }
    void PointerReleased(int x, int y, int pointerId) override
    {
        Queue([=](::Map::ILaneAssistView& view)
              { view.PointerEvent(::Map::EPointerEventType::Released, x, y, pointerId); });
    }
    void PointerCanceled() override
    {
        Queue([](::Map::ILaneAssistView& view) { view.PointerEvent(::Map::EPointerEventType::Cancelled, 0, 0, 0); });
    }

private:
    // With the engine view of the moment of the call: the destructor waits for what was queued before it.
    void Queue(std::function<void(::Map::ILaneAssistView&)>&& command)
    {
        if (m_pEngineView == nullptr)
            return OnEmptyView();
        // The handler holds the engine view and the moved command but not this object, so
        // m_pEngineView is not read on the engine thread.
        m_context.Dispatcher().RunAsync(Library::CDispatchedHandler::Create(
            kHandlerName, [view = m_pEngineView, command = std::move(command)] { command(*view); }));
    }

    ::Context::CEngineContext& m_context;
    // Written only while the caller of creation or deletion waits for the engine thread.
    ::Map::ILaneAssistView* m_pEngineView = nullptr;
};
}  // namespace

LaneAssistView* LaneAssistView::CreateImpl(void* nativeView, ELaneAssistType type)
{
    ::Context::CEngineContext& context = ::Context::CEngineContext::Running();
    auto* view = new CLaneAssistViewImpl(context);
    // The cast from void* adjusts nothing, so the caller must have converted its pointer to
    // IHostView before it became a void*; with several bases the address of the derived object can
    // differ. Waiting here means the engine view's pointer is settled before the object is handed
    // out.
    context.Dispatcher().RunSync(Library::CDispatchedHandler::Create(
        kHandlerName, [view, target = static_cast<PAL::Graphics::IHostView*>(nativeView),
                       engineType = TypeLinkerTempl<ELaneAssistType, ::Map::ELaneAssistType>()(type)]
        { view->Create(target, engineType); }));
    // Returned even when the engine made no view; it must still be deleted, and its calls then
    // only log.
    return view;
}

void LaneAssistView::Delete(LaneAssistView* view)
{
    delete view;
}
}  // namespace Morva::Map
