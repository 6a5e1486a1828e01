#pragma once

#include "Renderer/Source/Skin/Editor/SkinResEditorInterfaces.h"

#include <memory>
#include <utility>
#include <vector>

namespace Library::SkinResEditor::Editors
{
// Any resource, member by member: the members of its class and of every base.
class CDefaultResourceEditor : public IResEditor
{
public:
    CDefaultResourceEditor(IMemberDataEditorManager& manager, const ResPtr<CResource>& resource);
    static ResourceEditorCreator CreatorCreator(IMemberDataEditorManager& manager);
    bool Edit(const ResPtr<CResource>& resource) override;

private:
    std::vector<std::pair<const Root::TMember*, std::unique_ptr<IMemberDataEditor>>> m_vecRecords;
};

// A colour resource in a colour editor.
class CColorResEditor : public IResEditor
{
public:
    static std::unique_ptr<IResEditor> Creator(const ResPtr<CResource>&);
    bool Edit(const ResPtr<CResource>& resource) override;
};
}  // namespace Library::SkinResEditor::Editors
