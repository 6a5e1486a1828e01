#pragma once

#include "Renderer/Source/3D/Gui/CGuiObject.h"

#include <functional>

namespace Library
{
class CDispatcher;
}  // namespace Library

namespace Renderer
{
class CGui;

// "Resource manager": the holders, resources and loads of every resource manager and their totals, the memory of
// each target against its limit and its evictions, and buttons that reset the global manager or one manager, which
// the engine's dispatcher does.
class CResourceManagerGuiObject : public CGuiObject
{
public:
    // Over the engine's dispatcher, which outlives the GUI.
    explicit CResourceManagerGuiObject(Library::CDispatcher& dispatcher) : m_Dispatcher(dispatcher) {}
    static void Register(CGui& gui, Library::CDispatcher& dispatcher);
    void Draw() override;
    void DrawManagers();

private:
    void RunOnDispatcher(const char* name, std::function<void()> work) const;

    Library::CDispatcher& m_Dispatcher;
};
}  // namespace Renderer
