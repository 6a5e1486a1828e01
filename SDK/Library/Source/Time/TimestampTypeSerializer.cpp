/*
 * Carries a stamp's count to and from a serializer repository as decimal text under the stamp's
 * type name. The typed serializers in the header call these two helpers and convert between stamp
 * and count themselves.
 */
#include "Library/Source/Time/TimestampTypeSerializer.h"

#include "Root/Source/Base/Serialize/ISerializerRepository.h"
#include "Root/Source/String/CStringConversion.h"

namespace Library::Timestamp
{
bool CTimestampTypeSerializerBase::StoreCount(int count, const Root::CString& typeName,
                                              ISerializerRepository& repository)
{
    return repository.StoreValue(Root::CStringConversion::ToString(count), typeName);
}

bool CTimestampTypeSerializerBase::LoadCount(int& count, const Root::CString& typeName,
                                             ISerializerRepository& repository)
{
    Root::CString text;
    if (!repository.LoadValue(text, typeName) || text.IsEmpty())
        return false;
    bool ok = false;
    const int value = Root::CStringConversion::ToInt(text, &ok);
    // The caller's count is written only after a successful conversion, so a failed load leaves it
    // as it was.
    if (ok)
        count = value;
    return ok;
}
}  // namespace Library::Timestamp
