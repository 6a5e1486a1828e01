/*
 * Draws one engine frame per update around the main view and feeds pointer input to the optional
 * GUI. A screenshot request is kept in the window until a frame is really drawn, then passed to
 * the engine through its static fields and cleared.
 */
#include "Map/Source/Map/Window/C3DWindow.h"

#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Gui/CGui.h"

#include "Library/Source/Input/EInput.h"

C3DWindow::C3DWindow(Renderer::CEngine& engine, bool withGui)
    : m_Engine(engine), m_pGui(withGui ? std::make_unique<Renderer::CGui>() : nullptr)
{
}

C3DWindow::~C3DWindow()
{
    // Releases the window's hold on the view while the GUI still exists, since a view may keep the
    // raw pointer that GetGui hands out.
    SetMainView(Size(), nullptr);
    m_pGui.reset();
}

void C3DWindow::Update(float elapsed)
{
    const Library::CSize size = Size();
    if (size.cx <= 0 || size.cy <= 0)
        return;
    // The engine's static fields must be set before the frame starts, so that this frame is the
    // one written.
    if (m_bScreenshot)
    {
        Renderer::CEngine::ms_strScreenshotFilepath = m_ScreenshotFile;
        Renderer::CEngine::ms_bTakeScreenshot = true;
    }
    const std::shared_ptr<Renderer::CView> view = MainView();
    m_Engine.StartFrame(view != nullptr ? view->Margin() : Library::TMargin<float>{}, m_pGui.get());
    Renderer::CWindow::Update(elapsed);
    m_Engine.FinishFrame(m_pGui.get());
    m_ScreenshotFile = Root::CFilePath();
    m_bScreenshot = false;
}

void C3DWindow::Resize(const Library::CSize& size)
{
    if (size == Size())
        return;
    Renderer::CWindow::Resize(size);
}

void C3DWindow::OnPointerEvent(const Library::CPointerEventArgs& event)
{
    if (m_pGui == nullptr)
        return;
    const std::shared_ptr<Renderer::CView> view = MainView();
    const Library::Point2 offset = view != nullptr ? view->MarginOffset() : Library::Point2::Null;
    // The margin offset loses its fraction first: with an offset of 12.7, an event at 100 reaches
    // the GUI at 88.
    const int x = event.m_iX - static_cast<int>(offset.x);
    const int y = event.m_iY - static_cast<int>(offset.y);
    switch (event.m_eType)
    {
    case Library::CPointerEventArgs::Pressed:
        m_pGui->Input(Library::InputPointerDown, x, y);
        break;
    case Library::CPointerEventArgs::Moved:
        m_pGui->Input(Library::InputPointerMove, x, y);
        break;
    case Library::CPointerEventArgs::Released:
        m_pGui->Input(Library::InputPointerUp, x, y);
        break;
    case Library::CPointerEventArgs::Zoom:
        m_pGui->Input(Library::InputWheel, x, y);
        break;
    case Library::CPointerEventArgs::Cancelled:
        m_pGui->Input(Library::InputPointerUp, -1, -1);
        break;
    default:
        break;
    }
}

void C3DWindow::SetGuiVisible(bool visible)
{
    if (m_pGui != nullptr)
        m_pGui->SetActive(visible);
}

bool C3DWindow::GetGuiVisible() const
{
    return m_pGui != nullptr && m_pGui->IsActive();
}

// A second request before the next drawn frame replaces the first one's path.
void C3DWindow::SaveScreenshot(const Root::CFilePath& file)
{
    m_ScreenshotFile = file;
    m_bScreenshot = true;
}
