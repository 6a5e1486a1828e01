#pragma once

#include "Renderer/Source/Skin/Editor/SkinResEditorInterfaces.h"

#include <map>

namespace Library::SkinResEditor
{
// Member editors by member type: the editors of numbers and flags, POD records, enumerations, colours, texts, map
// codes and resource references (in the skins of the skin manager it is given). A member is served by its full
// identification, then with its data word, alias and type name cleared in turn (the kind alone last).
class CMemberDataEditorManager : public IMemberDataEditorManager
{
public:
    explicit CMemberDataEditorManager(CSkinManager& skins);

    bool RegisterMemberDataEditor(const CMemberDataCreatorIdentification& identification,
                                  MemberEditorCreator creator) override;
    std::unique_ptr<IMemberDataEditor> CreateMemberDataEditor(const Root::TMember& member, void* object) override;

    static CMemberDataCreatorIdentification IdentificationOf(const Root::TMember& member);

private:
    std::map<CMemberDataCreatorIdentification, MemberEditorCreator> m_mapCreators;
};
}  // namespace Library::SkinResEditor
