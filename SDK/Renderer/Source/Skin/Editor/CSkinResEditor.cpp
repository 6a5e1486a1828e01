/*
 * Keeps one editor per skin key between frames, draws it on request and remembers which keys were
 * changed for which skin. Edit creates the editor at first need and marks it as used;
 * ReleaseUnusedEditors, called after the frame's Edit calls, removes those left unmarked. Save
 * works through the remembered keys skin by skin and forgets them once the skin's file is written.
 */
#include "Renderer/Source/Skin/Editor/CSkinResEditor.h"

#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Renderer/Source/Skin/Editor/ResourceEditors.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Log/Log.h"

#include <imgui.h>

namespace Library::SkinResEditor
{
CSkinResEditor::CSkinResEditor(CSkinManager& skins) : m_pSkinManager(&skins), m_MemberDataEditorManager(skins)
{
    // The creator keeps a reference to the member editor manager inside this object, so it must
    // not be used after this object is gone.
    RegisterResourceEditor(&CResource::m_ClassInfo,
                           Editors::CDefaultResourceEditor::CreatorCreator(m_MemberDataEditorManager));
    RegisterResourceEditor(&CColor::m_ClassInfo, &Editors::CColorResEditor::Creator);
}

bool CSkinResEditor::Edit(const Root::CString& key, const Root::CString& skinName)
{
    const ResPtr<CResource> resource = m_pSkinManager->Get(key);
    EditorRecord& record = m_mapEditors[key];
    // A key without a resource still gets a record, with no editor in it, so creation is tried
    // again on later calls and succeeds once the resource exists.
    if (!record.m_pEditor && resource)
    {
        record.m_pEditor = CreateEditor(resource);
    }
    record.m_bUsed = true;
    if (!record.m_pEditor)
    {
        return false;
    }
    // Panels use fixed labels such as "color"; the key on the ID stack keeps the widgets of
    // different keys apart.
    ImGui::PushID(key.GetBuffer());
    const bool changed = record.m_pEditor->Edit(resource);
    ImGui::PopID();
    if (changed)
    {
        m_mapDirtyKeys[skinName].insert(key);
        if (CResource* object = resource.Get())
        {
            object->PostDeserialize();
        }
    }
    return changed;
}

void CSkinResEditor::ReleaseUnusedEditors()
{
    for (auto record = m_mapEditors.begin(); record != m_mapEditors.end();)
    {
        // A key drawn before the last call but not since has its mark cleared by that call and is
        // erased by this one. Taking the iterator from erase keeps the walk valid.
        if (!record->second.m_bUsed)
        {
            record = m_mapEditors.erase(record);
            continue;
        }
        record->second.m_bUsed = false;
        ++record;
    }
}

bool CSkinResEditor::Save()
{
    bool saved = true;
    for (auto skin = m_mapDirtyKeys.begin(); skin != m_mapDirtyKeys.end();)
    {
        CSkinSet* skinSet = m_pSkinManager->GetSkinSet(skin->first);
        if (skinSet == nullptr)
        {
            skin = m_mapDirtyKeys.erase(skin);
            continue;
        }
        for (const Root::CString& key : skin->second)
        {
            skinSet->Store(key, m_pSkinManager->Get(key));
        }
        if (!skinSet->Save(Root::CFilePath()))
        {
            MORVA_LOG(Error) << "Cannot save skin \"" << skin->first << "\" to \"" << skinSet->GetFilename()
                             << "\"; its edits are kept";
            // The failure is remembered but the loop goes on, so one unwritable file does not stop
            // the other skins from being saved.
            saved = false;
            ++skin;
            continue;
        }
        skin = m_mapDirtyKeys.erase(skin);
    }
    return saved;
}

bool CSkinResEditor::RegisterResourceEditor(const Root::CClassInfo* info, ResourceEditorCreator creator)
{
    // The first creator registered for a class stays; a second one is refused with false.
    return m_mapResourceEditorCreators.emplace(info, std::move(creator)).second;
}

std::unique_ptr<IResEditor> CSkinResEditor::CreateEditor(const ResPtr<CResource>& resource)
{
    const CResource* object = resource.Get();
    // The walk starts at the object's own class and goes up through its bases, so a CColor gets
    // the colour editor before the general CResource entry is reached. A null object skips the
    // loop and yields no editor.
    for (const Root::CClassInfo* info = object != nullptr ? object->GetClassInfo() : nullptr; info != nullptr;
         info = info->GetBase())
    {
        if (const auto found = m_mapResourceEditorCreators.find(info); found != m_mapResourceEditorCreators.end())
        {
            return found->second(resource);
        }
    }
    return nullptr;
}

std::unique_ptr<CSkinResEditor> CreateSkinEditorManager(CSkinManager& skins)
{
    return std::make_unique<CSkinResEditor>(skins);
}
}  // namespace Library::SkinResEditor
