/*
 * Turns descriptor kinds into text and forwards the registrations of custom and unknown types to
 * CRTTI.
 */
#include "Root/Source/Base/CType.h"

#include "Root/Source/Base/CRTTI.h"

namespace Root
{

char const* CType::GetTypeStr(EType kind)
{
    // Indexed by EType, so the order must follow the enumerators: DtEnum is 3 and picks the fourth
    // text.
    static char const* const s_texts[] = {"DtBase",   "DtClass",    "DtPod",    "DtEnum",
                                          "DtCustom", "DtTemplate", "DtUnknown"};
    if (kind < DtBase || kind > DtUnknown)
        return "DtUnknown";
    return s_texts[kind];
}

CString CType::GetFullTypeName() const
{
    CString text(GetTypeStr(m_eKind));
    text += "::";
    text += m_szName;
    return text;
}

void CCustomType::Register(CCustomType const* type)
{
    CRTTI::Register(type);
}

CUnknownType const* CUnknownType::Register(uint64_t size)
{
    return CRTTI::Register(size);
}

}  // namespace Root
