/*
 * Hosts one lane-assist 3D view in a window of its own and paints it on a host view through the
 * renderer. The constructor puts the 3D view into the window and starts a repeating timer, whose
 * ticks go to the map view manager and not straight to this object. Render draws a frame only
 * while the enabled flag is set, and disabling uses that same path for a last, empty frame. Key
 * input goes to the window's GUI, pointer input to the window itself.
 */
#include "Map/Source/LaneAssistView/CLaneAssistView.h"

#include "Map/Source/ViewRegistry/CSDKMapViewManager.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/Input/CPointerEventArgs.h"
#include "Library/Source/Input/EInput.h"
#include "PAL/System/CLowTime.h"

namespace Map
{
namespace
{
constexpr int32_t kFramePeriod = 32;
constexpr int kKeyDown = 6;
constexpr int kKeyUp = 7;
}  // namespace

CLaneAssistView::CLaneAssistView(const LaneAssistViewServices& services, PAL::Graphics::IHostView* nativeView,
                                 ELaneAssistType type)
    : m_Timer(services.timer), m_pNativeView(nativeView), m_Engine(services.engine),
      m_Window(services.engine, /*withGui=*/true)
{
    std::atomic_thread_fence(std::memory_order_seq_cst);
    int width = 0;
    int height = 0;
    Renderer::CRenderer::Current().GetCurrentViewSize(width, height);
    auto view = std::make_shared<CLaneAssist3D>(type, services.engine, services.position, services.navigation,
                                                m_Window.GetGui());
    m_Window.SetMainView(Library::CSize{width, height}, view);
    m_dwRenderTimerId = m_Timer.ScheduleEx(
        nullptr, kFramePeriod, [](const Library::CTimerArgs& args) { CSDKMapViewManager::Render(args); },
        /*repeat=*/true);
    // The closure holds a shared reference to the 3D view, for which the class has no member, and
    // a bare this, so it must not outlive the object.
    m_fnClearView = [this, view]
    {
        view->RemoveGeometry();
        Render(0.0f);
    };
}

CLaneAssistView::~CLaneAssistView()
{
    // The tick is cancelled before anything is taken down; clearing the closure then drops its
    // share of the 3D view while the window still exists.
    m_Timer.Cancel(m_dwRenderTimerId);
    m_dwRenderTimerId = 0;
    m_fnClearView = nullptr;
}

void CLaneAssistView::Resize(int width, int height)
{
    m_Window.Resize(Library::CSize{width, height});
    if (width >= 1 && height >= 1)
        Renderer::CRenderer::Current().SetViewSize(m_pNativeView, width, height);
}

void CLaneAssistView::Enable(bool enable)
{
    // The empty frame has to come before the flag falls, since Render returns at once when
    // disabled; with the steps swapped the last picture would stay on the target.
    if (!enable)
        m_fnClearView();
    m_bEnabled.store(enable, std::memory_order_release);
}

void CLaneAssistView::Render(float seconds)
{
    if (!m_bEnabled.load(std::memory_order_acquire))
        return;
    Renderer::CRenderer& renderer = Renderer::CRenderer::Current();
    renderer.SetCurrentView(m_pNativeView);
    const Library::CSize size = m_Window.Size();
    renderer.SetViewSize(m_pNativeView, size.cx, size.cy);
    // The picture lies over whatever is behind the view, whatever colour the map views clear with.
    const uint32_t clearColour = m_Engine.m_dwClearColor;
    m_Engine.m_dwClearColor = 0;
    m_Window.Update(seconds);
    // Put back because the engine and its clear colour are shared with the other views.
    m_Engine.m_dwClearColor = clearColour;
}

void CLaneAssistView::KeyboardEvent(int key, int character, int type)
{
    Renderer::CGui* gui = m_Window.GetGui();
    if (gui == nullptr)
        return;
    if (type == kKeyUp)
    {
        gui->Input(Library::InputKeyUp, key, type);
    }
    else if (type == kKeyDown)
    {
        gui->Input(Library::InputKeyDown, key, type);
        // A key without a character (0) gives the key-down alone; otherwise the character follows
        // as a second input.
        if (character != 0)
            gui->Input(Library::InputChar, character, type);
    }
}

void CLaneAssistView::PointerEvent(EPointerEventType type, int x, int y, int pointerId)
{
    const auto kind = static_cast<int32_t>(type);
    Library::CPointerEventArgs event;
    event.m_iX = x;
    event.m_iY = y;
    // A kind outside 0 to 5 is not dropped: 9 still reaches the window, as kind 0.
    event.m_eType = kind >= 0 && kind <= 5 ? static_cast<uint32_t>(kind) : 0u;
    event.m_nPointerId = static_cast<uint32_t>(pointerId);
    event.m_dwTime = CLowTime::TimeGetTickApp();
    m_Window.PointerEvent(event);
}
}  // namespace Map
