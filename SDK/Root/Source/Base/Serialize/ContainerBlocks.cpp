#include "Root/Source/Base/Serialize/ContainerBlocks.h"

#include "Root/Source/String/CStringConversion.h"

namespace Root::Serialize::StringTree::ContainerBlocks
{

namespace
{

char const* const kSizeKey = "size";
char const* const kDataBlock = "data";

}  // namespace

bool StoreSize(ISerializerRepository& repository, size_t size)
{
    return repository.Store(CString(kSizeKey), CStringConversion::ToString(static_cast<unsigned long long>(size)));
}

bool LoadSize(ISerializerRepository const& repository, int64_t& size)
{
    CString text;
    if (!repository.Load(CString(kSizeKey), text))
    {
        size = -1;
        return true;
    }
    bool isNumber = false;
    size = CStringConversion::ToLongLong(text, &isNumber);
    return isNumber;
}

ISerializerRepository::Ptr CreateData(ISerializerRepository& repository, CString const& type)
{
    return repository.CreateBlock(CString(kDataBlock), type, false);
}

ISerializerRepository::Ptr FindChild(ISerializerRepository const& repository, char const* name)
{
    CBlockIterator children;
    while (ISerializerRepository::Ptr block = repository.GetChildBlock(children))
    {
        if (block->GetBlockName() == name)
            return block;
    }
    return nullptr;
}

bool SizeMatches(int64_t size, size_t count)
{
    return size < 0 || static_cast<uint64_t>(size) == count;
}

}  // namespace Root::Serialize::StringTree::ContainerBlocks
