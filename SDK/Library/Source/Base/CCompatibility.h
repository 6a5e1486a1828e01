#pragma once

#include "Library/Source/Base/CCompatibilityItem.h"
#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Library
{
// How to treat the device the engine runs on, from "compatibility/compatibility_table.xml" in the resources
// folder: the configuration items of a whitelisted device model, whether the model is blacklisted, and the
// blacklisted renderer names. Read once when the table is first asked for. Platforms that do without it
// switch it off before anything is read, and this one is such a platform, so here the table stays empty.
//
//   const Library::CCompatibility& table = Root::CDeletableBaseObjectSingleton<Library::CCompatibility>::ref();
//   if (Library::CCompatibility::ms_bTableEnabled && !Library::CCompatibility::ms_bUberDevice &&
//       table.m_bWhitelisted)
//       Use(*table.m_arrItems[Library::CCompatibility::CiSuppressedRendererFlags]);
class CCompatibility : public Root::CBaseObject, public Root::CDeletableBaseObjectSingleton<CCompatibility>
{
    DECLARE_CLASS(Library::CCompatibility)

public:
    // The file names a kind by the constant's name.
    enum ETableItem : int32_t
    {
        CiSuppressedRendererFlags = 0,
        CiFeature_Postprocess = 1,
        CiColorBufferFormat = 2,
    };
    static constexpr int TableItemCount = 3;

    CCompatibility();
    ~CCompatibility() override;
    CCompatibility(const CCompatibility&) = delete;
    CCompatibility& operator=(const CCompatibility&) = delete;

    bool m_bWhitelisted = false;
    Root::CString m_strModel;
    // The entry's "name", else its model.
    Root::CString m_strName;
    // One item per kind, indexed by ETableItem, once a whitelisted entry matched; empty otherwise. A slot is
    // null only when the class the file names for its kind cannot be created.
    std::vector<std::unique_ptr<CCompatibilityItem>> m_arrItems;
    std::vector<Root::CString> m_arrBlacklistedRenderers;
    bool m_bBlacklisted = false;
    Root::CString m_strBlacklistedModel;
    Root::CString m_strBlacklistedName;

    // The renderer ignores the table when this is set.
    static bool ms_bUberDevice;
    // Cleared by platforms without the table; the renderer then ignores it.
    static bool ms_bTableEnabled;

private:
    void LoadCompatibilityTable();
};
}  // namespace Library

DECLARE_ENUM(Library::CCompatibility::ETableItem)
