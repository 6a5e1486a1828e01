/*
 * Forwards size changes, pointer events and updates to one main view, if there is one.
 */
#include "Renderer/Source/3D/UI/CWindow.h"

namespace Renderer
{
void CWindow::SetMainView(const Library::CSize& size, std::shared_ptr<CView> view)
{
    m_Size = size;
    m_pMainView = std::move(view);
    if (m_pMainView != nullptr)
        m_pMainView->Arrange(size);
}

void CWindow::PointerEvent(Library::CPointerEventArgs& args)
{
    if (m_pMainView != nullptr)
        m_pMainView->ProcessPointerEvent(args);
    // Called even when the main view has handled the event; the flag in args tells.
    OnPointerEvent(args);
}

void CWindow::Update(float elapsed)
{
    if (m_pMainView != nullptr)
        m_pMainView->Update(elapsed);
}

void CWindow::Resize(const Library::CSize& size)
{
    if (size == m_Size)
        return;
    m_Size = size;
    if (m_pMainView != nullptr)
        m_pMainView->Resize(size);
}
}  // namespace Renderer
