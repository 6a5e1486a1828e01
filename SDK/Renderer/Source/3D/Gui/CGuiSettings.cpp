/*
 * Keeps the GUI's visibility and set of open windows in memory and exchanges them with the
 * application's stored settings. Load reads both values, the setters change the members and mark
 * them dirty, and Save writes both values back together.
 */
#include "Renderer/Source/3D/Gui/CGuiSettings.h"

#include "Library/Source/App/CSettings.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"
#include "Root/Source/String/CStringTokenizer.h"

namespace Renderer
{
namespace
{
Library::CSettings& Store() { return Root::CSingleton<Library::CSettings>::ref(); }

bool IsKnownVisibility(const Root::CString& value)
{
    // The empty string counts as known, so a visibility that was never stored causes no warning.
    for (const char* known : {"", "true", "1", "false", "0"})
        if (value.CompareNoCase(known) == 0)
            return true;
    return false;
}
}  // namespace

void CGuiSettings::Load()
{
    const Root::CString visible = Store()[Library::MapGuiVisible];
    if (!IsKnownVisibility(visible))
        MORVA_LOG(Warn).Format("developer GUI: stored visibility \"%s\" is no flag, the GUI stays hidden",
                               visible.GetBuffer());
    m_bActive = Root::CStringConversion::ToBool(visible);
    const Root::CString views = Store()[Library::MapGuiViews];
    if (views.IsEmpty())
        return;
    int empty = 0;
    // The names "Log" and "Skin Editor" are stored as two lines and come back as two entries. A
    // name that itself contains a line break would come back as several.
    for (const Root::CString& name : Root::CStringTokenizer::Split(views, Root::CString("\n")))
    {
        if (name.IsEmpty())
            ++empty;
        else
            m_setOpenWindows.insert(name);
    }
    if (empty != 0)
        MORVA_LOG(Warn).Format("developer GUI: %d empty window names of the stored window list dropped", empty);
}

void CGuiSettings::Save()
{
    if (!m_bDirty)
        return;
    Store()[Library::MapGuiVisible] = Root::CStringConversion::ToString(m_bActive);
    Root::CString views;
    for (const Root::CString& name : m_setOpenWindows)
    {
        // The separator goes only between names, so the stored list has no trailing empty line for
        // Load to drop.
        if (!views.IsEmpty())
            views += "\n";
        views += name;
    }
    Store()[Library::MapGuiViews] = views;
}

void CGuiSettings::SetActive(bool active)
{
    // Setting the present state again leaves the settings unmarked, whereas ChangeWindowState
    // marks them on every call.
    if (active == m_bActive)
        return;
    m_bActive = active;
    m_bDirty = true;
}

void CGuiSettings::ChangeWindowState(const Root::CString& name, bool open)
{
    if (open)
        m_setOpenWindows.insert(name);
    else
        m_setOpenWindows.erase(name);
    m_bDirty = true;
}
}  // namespace Renderer
