#pragma once

#include "Renderer/Source/3D/UI/CView.h"

#include <memory>

namespace Renderer
{
// The engine's window: the size the host gives it and one main view that fills it. The host feeds it size changes
// and pointer events; the map window derives from it.
//
//   Renderer::CWindow window;
//   window.SetMainView(Library::CSize{800, 480}, std::make_shared<Renderer::CView>());
//   window.Resize(Library::CSize{480, 800});   // the main view is resized and signals it
class CWindow
{
public:
    CWindow() = default;
    virtual ~CWindow() = default;
    CWindow(const CWindow&) = delete;
    CWindow& operator=(const CWindow&) = delete;

    // Lays the new view out in the size (no signal); the old view is released.
    void SetMainView(const Library::CSize& size, std::shared_ptr<CView> view);
    std::shared_ptr<CView> MainView() const { return m_pMainView; }
    Library::CSize Size() const { return m_Size; }
    // The main view, then OnPointerEvent.
    void PointerEvent(Library::CPointerEventArgs& args);

    virtual void Update(float elapsed);
    // Nothing for the size it has already.
    virtual void Resize(const Library::CSize& size);
    virtual void OnPointerEvent(const Library::CPointerEventArgs& /*args*/) {}

private:
    std::shared_ptr<CView> m_pMainView;
    Library::CSize m_Size;
};
}  // namespace Renderer
