#pragma once

#include "Renderer/Source/3D/Gui/CGuiObject.h"

#include "Root/Source/String/CString.h"

namespace Renderer
{
class CGui;
}  // namespace Renderer

namespace Map
{
class CRoadElementLogModel;

// The developer window "Road element": the road-element log of a view as it stands, every character as written.
class CRoadElementGuiObject : public Renderer::CGuiObject
{
public:
    // The log is borrowed: it must outlive every window bound to it.
    explicit CRoadElementGuiObject(const CRoadElementLogModel* log) : m_pLog(log) {}

    static const Root::CString& WindowName();
    static void Register(Renderer::CGui& gui, const CRoadElementLogModel* log);

    void Draw() override;

private:
    const CRoadElementLogModel* m_pLog;
};
}  // namespace Map
