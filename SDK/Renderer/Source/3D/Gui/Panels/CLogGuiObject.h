#pragma once

#include "Renderer/Source/3D/Gui/CGuiObject.h"

namespace Root
{
class CImGuiLog;
}  // namespace Root

namespace Renderer
{
class CGui;

// "Log": the in-map log's lines with its buttons and filter.
class CLogGuiObject : public CGuiObject
{
public:
    explicit CLogGuiObject(Root::CImGuiLog* log) : m_pLog(log) {}
    // The log is borrowed: it must outlive the window.
    static void Register(CGui& gui, Root::CImGuiLog* log);
    void Draw() override;

private:
    Root::CImGuiLog* m_pLog;
};
}  // namespace Renderer
