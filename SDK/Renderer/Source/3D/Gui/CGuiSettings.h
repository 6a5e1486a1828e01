#pragma once

#include "Root/Source/String/CString.h"

#include <set>

namespace Renderer
{
// Whether the developer GUI is shown and which of its windows are open, kept across runs in the platform's
// stored values "Library::ESetting::MapGuiVisible" ("1" or "0") and "Library::ESetting::MapGuiViews" (the names
// of the open windows, one a line). Changes only mark the settings dirty; Save writes them when they are.
class CGuiSettings
{
public:
    CGuiSettings() = default;

    // A visibility other than "true" or "1" (any case) reads as hidden, a value other than those and "false",
    // "0" or nothing with a log line; empty window names are dropped with one.
    void Load();
    void Save();

    bool IsActive() const { return m_bActive; }
    void SetActive(bool active);
    bool GetWindowState(const Root::CString& name) const { return m_setOpenWindows.count(name) != 0; }
    void ChangeWindowState(const Root::CString& name, bool open);
    bool IsDirty() const { return m_bDirty; }

private:
    std::set<Root::CString> m_setOpenWindows;
    bool m_bActive = true;
    bool m_bDirty = false;
};
}  // namespace Renderer
