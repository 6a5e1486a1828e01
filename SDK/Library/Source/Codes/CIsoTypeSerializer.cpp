/*
 * Moves a code between memory and a string-tree repository as text, under the type name registered
 * for CIso. The same name is passed on storing and loading, so a repository that checks types can
 * match them.
 */
#include "Library/Source/Codes/CIsoTypeSerializer.h"

#include "Library/Source/Codes/CIso.h"

#include "Root/Source/Base/Serialize/ISerializerRepository.h"

#include <stdexcept>

namespace Library
{
Root::CString CIsoTypeSerializer::GetTypeName() const
{
    static const Root::CString s_name =
        CBaseTypeSerializer::GetTypeName(&Root::CCustomRegistration<CIso>::m_customType);
    return s_name;
}

bool CIsoTypeSerializer::StoreValue(const void* value,
                                    Root::Serialize::StringTree::ISerializerRepository& repository) const
{
    return repository.StoreValue(Root::CString(static_cast<const CIso*>(value)->GetText()), GetTypeName());
}

bool CIsoTypeSerializer::LoadValue(void* value, Root::Serialize::StringTree::ISerializerRepository& repository) const
{
    Root::CString text;
    if (!repository.LoadValue(text, GetTypeName()))
        return false;
    CIso& iso = *static_cast<CIso*>(value);
    if (text.IsEmpty())
    {
        iso = CIso::GetInvalid();
        return true;
    }
    // The constructor ignores what follows the fifth byte, so overlong text has to be stopped
    // here. Four characters pass this test but make the constructor throw.
    const uint32_t length = text.GetLength();
    if (length < 3 || length > 5)
        return false;
    try
    {
        // The constructor throws before the assignment, so a failed load leaves the old code in
        // place.
        iso = CIso(text.GetBuffer());
    }
    catch (const std::invalid_argument&)
    {
        // Text from a file: a code it does not name fails the load.
        return false;
    }
    return true;
}
}  // namespace Library
