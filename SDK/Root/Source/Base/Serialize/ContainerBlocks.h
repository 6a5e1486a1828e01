#pragma once

#include "Root/Source/Base/Serialize/ISerializerRepository.h"

#include <cstddef>
#include <cstdint>

namespace Root::Serialize::StringTree::ContainerBlocks
{

// The element count in the "size" attribute.
bool StoreSize(ISerializerRepository& repository, size_t size);
// -1 when the attribute is absent; false when it is present but not a number.
bool LoadSize(ISerializerRepository const& repository, int64_t& size);
// A "data" child block typed with the element's type text.
ISerializerRepository::Ptr CreateData(ISerializerRepository& repository, CString const& type);
// The first child block of that name, or null.
ISerializerRepository::Ptr FindChild(ISerializerRepository const& repository, char const* name);
// Whether a size read from a document agrees with the count loaded.
bool SizeMatches(int64_t size, size_t count);

}  // namespace Root::Serialize::StringTree::ContainerBlocks
