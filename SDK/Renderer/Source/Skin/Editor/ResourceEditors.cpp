/*
 * Builds the panel of a whole resource, either as a list of member editors or, for a colour, as a
 * single colour widget. The general editor collects its members once, when it is created, and
 * later calls only run them through EditMembers on the object the handle currently gives. Both
 * editors draw nothing and return false when the handle has no suitable object.
 */
#include "Renderer/Source/Skin/Editor/ResourceEditors.h"

#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/Skin/Editor/MemberEditors.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/TMember.h"

#include <imgui.h>

namespace Library::SkinResEditor::Editors
{
namespace
{
// Member offsets count from the start of the complete object.
void* StartOf(CResource* resource)
{
    // A cast to void* yields the address of the most derived object. If the CResource part lay 8
    // bytes into it, using the plain pointer would shift every member access by 8.
    return dynamic_cast<void*>(resource);
}
}  // namespace

CDefaultResourceEditor::CDefaultResourceEditor(IMemberDataEditorManager& manager, const ResPtr<CResource>& resource)
{
    CResource* object = resource.Get();
    if (object == nullptr)
    {
        return;
    }
    // Members of the object's own class come first in the panel, followed by those of each base in
    // turn.
    for (const Root::CClassInfo* info = object->GetClassInfo(); info != nullptr; info = info->GetBase())
    {
        for (const Root::TMember& member : info->GetMembers())
        {
            m_vecRecords.emplace_back(&member, manager.CreateMemberDataEditor(member, StartOf(object)));
        }
    }
}

ResourceEditorCreator CDefaultResourceEditor::CreatorCreator(IMemberDataEditorManager& manager)
{
    return [&manager](const ResPtr<CResource>& resource) -> std::unique_ptr<IResEditor>
    { return std::make_unique<CDefaultResourceEditor>(manager, resource); };
}

bool CDefaultResourceEditor::Edit(const ResPtr<CResource>& resource)
{
    CResource* object = resource.Get();
    // The object is fetched anew on each call, so the records also serve a reloaded object of the
    // same class at another address.
    return object != nullptr && EditMembers(m_vecRecords, StartOf(object));
}

std::unique_ptr<IResEditor> CColorResEditor::Creator(const ResPtr<CResource>&)
{
    return std::make_unique<CColorResEditor>();
}

bool CColorResEditor::Edit(const ResPtr<CResource>& resource)
{
    auto* colour = dynamic_cast<CColor*>(resource.Get());
    if (colour == nullptr)
    {
        return false;
    }
    // The channels are a copy, and SetColor is called only after a change, so drawing alone leaves
    // the resource as it was.
    const Point4 value = colour->GetFloatVec4(Root::CString());
    float channels[4] = {value.x, value.y, value.z, value.w};
    if (!ImGui::ColorEdit4("color", channels, ImGuiColorEditFlags_AlphaBar))
    {
        return false;
    }
    if (auto* loaded = dynamic_cast<CColor*>(resource.Get()))
    {
        loaded->SetColor(Point4(channels[0], channels[1], channels[2], channels[3]));
    }
    return true;
}
}  // namespace Library::SkinResEditor::Editors
