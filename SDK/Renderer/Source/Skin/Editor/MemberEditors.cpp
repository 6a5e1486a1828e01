/*
 * Draws one ImGui widget per reflected member and writes the user's change straight into the
 * object. An editor reads the current value from the object on each call, shows it, and stores it
 * back only when the widget reports a change, so it holds no copy of the value. Records nest: the
 * record editor asks the manager for an editor per part and runs them through EditMembers, which
 * the resource editors share. The returned flag travels up the same way and tells the caller that
 * something was modified.
 */
#include "Renderer/Source/Skin/Editor/MemberEditors.h"

#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/Skin/CSkinLoader.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CClassyType.h"
#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/TMember.h"
#include "Root/Source/String/CStringConversion.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

namespace Library::SkinResEditor::Editors
{
namespace
{
const char* Label(const Root::TMember& member)
{
    return member.GetKey();
}

const char* TypeName(const Root::TMember& member)
{
    // The empty text stands in for a missing type because the result is passed to "%s" formats,
    // which need a valid string.
    return member.GetType() != nullptr ? member.GetType()->GetName() : "";
}

template <class EDITOR> std::unique_ptr<IMemberDataEditor> Make()
{
    return std::make_unique<EDITOR>();
}

bool EditColour(Point4& colour)
{
    // ImGui edits an array of four floats, so the colour is copied out and back. The caller's
    // colour is untouched unless the user changed it.
    float channels[4] = {colour.x, colour.y, colour.z, colour.w};
    if (!ImGui::ColorEdit4("color", channels, ImGuiColorEditFlags_AlphaBar))
    {
        return false;
    }
    colour = Point4(channels[0], channels[1], channels[2], channels[3]);
    return true;
}
}  // namespace

std::unique_ptr<IMemberDataEditor> CStringConvertibleEditor::Creator(const Root::TMember&, void*)
{
    return Make<CStringConvertibleEditor>();
}

bool CStringConvertibleEditor::Edit(const Root::TMember& member, void* object)
{
    // The text is rebuilt from the member on every call, and each keystroke that alters it is
    // converted and stored at once rather than on Enter.
    std::string text = member.BaseTypeToString(object, member.HasFlag(Root::MfHex)).GetBuffer();
    if (!ImGui::InputText(Label(member), &text))
    {
        return false;
    }
    member.StringToBaseType(Root::CString(text), object);
    return true;
}

std::unique_ptr<IMemberDataEditor> CStringEditor::Creator(const Root::TMember&, void*)
{
    return Make<CStringEditor>();
}

bool CStringEditor::Edit(const Root::TMember& member, void* object)
{
    auto* value = static_cast<Root::CString*>(member.GetRealAddress(object));
    // One flag decides both directions, so text shown as code points is also read back as code
    // points.
    const bool hex = member.HasFlag(Root::MfUnicodeHex);
    std::string text = (hex ? Root::CStringConversion::ToUnicodeHex(*value) : *value).GetBuffer();
    if (!ImGui::InputText(Label(member), &text))
    {
        return false;
    }
    *value = hex ? Root::CStringConversion::FromUnicodeHex(Root::CString(text)) : Root::CString(text);
    return true;
}

std::unique_ptr<IMemberDataEditor> CDefaultEnumEditor::Creator(const Root::TMember&, void*)
{
    return Make<CDefaultEnumEditor>();
}

bool CDefaultEnumEditor::Edit(const Root::TMember& member, void* object)
{
    // The cast relies on this editor being registered for DtEnum members only; the kind is taken
    // from the same type object.
    const auto* info = static_cast<const Root::CEnumInfo*>(member.GetType());
    if (info == nullptr || info->GetCount() == 0)
    {
        ImGui::BulletText("Unregistered enum member: %s (%s)", member.GetName(), TypeName(member));
        return false;
    }
    // A value that matches no constant has no name, and then no field is drawn for it.
    if (const char* name = info->GetEnumConst(member.GetMemberEnumValue(object)))
    {
        std::string text = name;
        ImGui::InputText(Label(member), &text, ImGuiInputTextFlags_ReadOnly);
    }
    return false;
}

std::unique_ptr<IMemberDataEditor> CColorRefEditor::Creator(const Root::TMember&, void*)
{
    return Make<CColorRefEditor>();
}

bool CColorRefEditor::Edit(const Root::TMember& member, void* object)
{
    auto* packed = static_cast<uint32_t*>(member.GetRealAddress(object));
    // The packed number is spread into four channels for the widget and packed again only after a
    // change, so merely showing a colour cannot alter its bits through rounding.
    Point4 colour(*packed);
    if (!EditColour(colour))
    {
        return false;
    }
    *packed = CColor(colour).ColorRef();
    return true;
}

std::unique_ptr<IMemberDataEditor> CColorEditor::Creator(const Root::TMember&, void*)
{
    return Make<CColorEditor>();
}

bool CColorEditor::Edit(const Root::TMember& member, void* object)
{
    auto* colour = static_cast<CColor*>(member.GetRealAddress(object));
    Point4 channels = colour->GetFloatVec4(Root::CString());
    if (!EditColour(channels))
    {
        return false;
    }
    colour->SetColor(channels);
    return true;
}

MemberEditorCreator CResPtrEditor::CreatorCreator(CSkinManager& skins)
{
    // The skin manager is captured by reference and passed on to the editors, so it must outlive
    // both the creator and every editor made by it.
    return [&skins](const Root::TMember&, void*) -> std::unique_ptr<IMemberDataEditor>
    { return std::make_unique<CResPtrEditor>(skins); };
}

bool CResPtrEditor::Edit(const Root::TMember& member, void* object)
{
    const auto* handle = static_cast<const CResPtrBase*>(member.GetRealAddress(object));
    const CResourceHolder* holder = handle->GetHolder();
    // Only a holder whose loader carries a text key can be shown. Without a holder, or with
    // another kind of loader, nothing is drawn and no change is reported.
    const auto* loader =
        holder != nullptr ? dynamic_cast<const CResourceLoader<Root::CString>*>(holder->GetLoader()) : nullptr;
    if (loader == nullptr)
    {
        return false;
    }
    std::string key = loader->m_Key.GetBuffer();
    // With this flag InputText returns true on Enter, and the && keeps Apply from running before
    // that. The typed text lives in a local string that is read from the loader again on the next
    // call, so text that is not confirmed never reaches the holder.
    return ImGui::InputText(Label(member), &key, ImGuiInputTextFlags_EnterReturnsTrue) &&
           Apply(*handle, Root::CString(key));
}

bool CResPtrEditor::Apply(const CResPtrBase& handle, const Root::CString& key) const
{
    CResourceHolder* holder = handle.GetHolder();
    // The new loader is obtained before anything is touched, so an unknown key leaves the holder
    // with its present loader and object.
    CSkinLoader* loader = holder != nullptr ? m_skins.CreateEffectiveLoader(key) : nullptr;
    if (loader == nullptr)
    {
        return false;
    }
    if (holder->GetManager() != nullptr)
    {
        // Unloading comes before the loader is replaced, so that the object from the old key does
        // not stay in the holder under the new one.
        holder->GetManager()->UnloadResource(holder);
    }
    holder->SetLoader(loader);
    return true;
}

std::unique_ptr<IMemberDataEditor> CIsoEditor::Creator(const Root::TMember&, void*)
{
    // Having an editor that draws nothing keeps EditMembers from printing its "Missing editor"
    // line for these members.
    return Make<CIsoEditor>();
}

CDefaultPodEditor::CDefaultPodEditor(IMemberDataEditorManager& manager, const Root::TMember& member, void* object)
{
    const auto* type = static_cast<const Root::CClassyType*>(member.GetType());
    // The parts are located from the start of the record, not of the outer object. With a record
    // 16 bytes into the object and a part 4 bytes into the record, inner is object + 16 and the
    // part lies at object + 20.
    void* inner = member.GetRealAddress(object);
    for (const Root::TMember& part : type->GetMembers())
    {
        // A part that no creator serves is kept with a null editor so that it can be reported when
        // drawn. The stored pointer refers to the type's own member list, which must outlive this
        // editor. A part that is itself a record comes back to this constructor through the
        // manager.
        m_vecRecords.emplace_back(&part, manager.CreateMemberDataEditor(part, inner));
    }
}

MemberEditorCreator CDefaultPodEditor::CreatorCreator(IMemberDataEditorManager& manager)
{
    return [&manager](const Root::TMember& member, void* object) -> std::unique_ptr<IMemberDataEditor>
    { return std::make_unique<CDefaultPodEditor>(manager, member, object); };
}

bool CDefaultPodEditor::Edit(const Root::TMember& member, void* object)
{
    const char* label = member.GetKey() != nullptr ? member.GetKey() : TypeName(member);
    // A closed node draws none of its parts and must not be popped; TreePop belongs only to a node
    // that returned true.
    if (!ImGui::TreeNodeEx(label, ImGuiTreeNodeFlags_DefaultOpen))
    {
        return false;
    }
    const bool changed = EditMembers(m_vecRecords, member.GetRealAddress(object));
    ImGui::TreePop();
    return changed;
}

bool EditMembers(const std::vector<std::pair<const Root::TMember*, std::unique_ptr<IMemberDataEditor>>>& records,
                 void* object)
{
    bool changed = false;
    for (const auto& [member, editor] : records)
    {
        ImGui::PushID(member->GetName());
        if (editor)
        {
            // The editor is called before changed is tested. The other way round, the first change
            // would short-circuit the || and the remaining members would not be drawn in that
            // frame.
            changed = editor->Edit(*member, object) || changed;
        }
        else
        {
            ImGui::BulletText("Missing editor for: %s (%s)", member->GetName(), TypeName(*member));
        }
        ImGui::PopID();
    }
    return changed;
}
}  // namespace Library::SkinResEditor::Editors
