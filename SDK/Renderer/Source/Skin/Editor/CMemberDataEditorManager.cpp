/*
 * Finds the editor for one reflected member by turning the member into an identification and
 * looking that up in a map of creators, from the exact form down to the kind alone. The
 * constructor fills the map with the built-in creators, and RegisterMemberDataEditor adds to the
 * same map. The creator that is found receives the member and its object and builds the editor,
 * which does the drawing later.
 */
#include "Renderer/Source/Skin/Editor/CMemberDataEditorManager.h"

#include "Renderer/Source/Skin/Editor/MemberEditors.h"

#include "Root/Source/Base/TMember.h"

#include <tuple>

namespace Library::SkinResEditor
{
bool CMemberDataCreatorIdentification::operator<(const CMemberDataCreatorIdentification& other) const
{
    // All five fields take part, so two identifications are the same map key only when every field
    // matches. A new field has to be added on both sides, in the same position.
    return std::tie(m_eKind, m_strTypeName, m_strAlias, m_nDataWord, m_bGenericEntry) <
           std::tie(other.m_eKind, other.m_strTypeName, other.m_strAlias, other.m_nDataWord, other.m_bGenericEntry);
}

CMemberDataEditorManager::CMemberDataEditorManager(CSkinManager& skins)
{
    using Root::CType;
    using namespace Editors;
    // Data word 0 and a false generic flag are also what IdentificationOf leaves, so its results
    // can match these entries. An entry with neither name nor alias is the fallback for its whole
    // kind.
    auto kind = [](CType::EType type, const char* name = "", const char* alias = "")
    { return CMemberDataCreatorIdentification{type, Root::CString(name), Root::CString(alias), 0, false}; };
    RegisterMemberDataEditor(kind(CType::DtBase), &CStringConvertibleEditor::Creator);
    RegisterMemberDataEditor(kind(CType::DtPod), CDefaultPodEditor::CreatorCreator(*this));
    RegisterMemberDataEditor(kind(CType::DtClass), CDefaultPodEditor::CreatorCreator(*this));
    RegisterMemberDataEditor(kind(CType::DtEnum), &CDefaultEnumEditor::Creator);
    // A uint32_t member with the colour flag matches this entry on the first try. Without the flag
    // its alias stays empty, so it falls back to the DtBase entry and is edited as text.
    RegisterMemberDataEditor(kind(CType::DtBase, "uint32_t", "PAL::Graphics::COLORREF"), &CColorRefEditor::Creator);
    RegisterMemberDataEditor(kind(CType::DtCustom, "Root::CString"), &CStringEditor::Creator);
    RegisterMemberDataEditor(kind(CType::DtCustom, "Library::CIso"), &CIsoEditor::Creator);
    RegisterMemberDataEditor(kind(CType::DtTemplate, "Library::ResPtr"), CResPtrEditor::CreatorCreator(skins));
    RegisterMemberDataEditor(kind(CType::DtClass, "Library::CColor"), &CColorEditor::Creator);
}

bool CMemberDataEditorManager::RegisterMemberDataEditor(const CMemberDataCreatorIdentification& identification,
                                                        MemberEditorCreator creator)
{
    return m_mapCreators.emplace(identification, std::move(creator)).second;
}

CMemberDataCreatorIdentification CMemberDataEditorManager::IdentificationOf(const Root::TMember& member)
{
    CMemberDataCreatorIdentification identification;
    // A member without a type keeps the kind DtUnknown, for which the constructor registers
    // nothing.
    if (const Root::CType* type = member.GetType())
    {
        identification.m_eKind = type->GetKind();
        identification.m_strTypeName = Root::CString(type->GetName());
    }
    // A colour is a plain 32-bit number declared as a colour; its colour flag says so.
    if (member.HasFlag(Root::MfColor))
    {
        identification.m_strAlias = Root::CString("PAL::Graphics::COLORREF");
    }
    return identification;
}

std::unique_ptr<IMemberDataEditor> CMemberDataEditorManager::CreateMemberDataEditor(const Root::TMember& member,
                                                                                    void* object)
{
    CMemberDataCreatorIdentification identification = IdentificationOf(member);
    std::vector<CMemberDataCreatorIdentification> tries{identification};
    if (identification.m_nDataWord != 0)
    {
        tries.push_back({Root::CType::DtBase, Root::CString(), Root::CString(), 0, true});
    }
    identification.m_nDataWord = 0;
    tries.push_back(identification);
    identification.m_strAlias.Clear();
    tries.push_back(identification);
    identification.m_strTypeName.Clear();
    tries.push_back(identification);
    // The first hit wins, so special entries beat general ones: a Library::CColor member finds its
    // own entry, while a class with no entry of its own misses until the type name is cleared and
    // then gets the DtClass one.
    for (const CMemberDataCreatorIdentification& attempt : tries)
    {
        if (const auto found = m_mapCreators.find(attempt); found != m_mapCreators.end())
        {
            return found->second(member, object);
        }
    }
    return nullptr;
}
}  // namespace Library::SkinResEditor
