/*
 * Reads and writes the table of truck values by country in the generic map encoding. Storing goes
 * straight to the generic map serializer, while loading walks the blocks itself so that one
 * unreadable country costs only its own entry. The return value of a load therefore tells whether
 * the table is complete, not whether it holds anything.
 */
#include "Routing/Source/Routing/Truck/Internal/CountriesInfoTableSerializer.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/Serialize/ContainerBlocks.h"
#include "Root/Source/Base/Serialize/TypeSerializer.h"
#include "Root/Source/Log/Log.h"

namespace RouteCompute::Truck
{
namespace
{
namespace StringTree = Root::Serialize::StringTree;

// Named directly, because the serializer registered for CountriesInfoTable is this file's own
// class and asking for it would lead back here.
const StringTree::StlMapTypeSerializer<CountriesInfoTable> s_genericMap;

// The key's text as the file holds it, for the line that refuses the entry.
Root::CString KeyText(const StringTree::ISerializerRepository& key)
{
    Root::CString text;
    key.LoadValue(text, Root::CString());
    return text;
}
}  // namespace

Root::CString CCountriesInfoTableSerializer::GetTypeName() const
{
    return s_genericMap.GetTypeName();
}

bool CCountriesInfoTableSerializer::StoreValue(const void* value, StringTree::ISerializerRepository& repository) const
{
    return s_genericMap.StoreValue(value, repository);
}

bool CCountriesInfoTableSerializer::LoadValue(void* value, StringTree::ISerializerRepository& repository) const
{
    CountriesInfoTable& table = *static_cast<CountriesInfoTable*>(value);
    // Emptied before the size is read, so a load that fails there leaves no old countries behind.
    table.clear();
    int64_t size = 0;
    if (!StringTree::ContainerBlocks::LoadSize(repository, size))
        return false;
    const auto& keySerializer = StringTree::GetTypeSerializer<Library::CIso>::instance;
    const auto& recordSerializer = StringTree::GetTypeSerializer<CCountriesInfo>::instance;
    bool allRead = true;
    StringTree::CBlockIterator children;
    while (StringTree::ISerializerRepository::Ptr data = repository.GetChildBlock(children))
    {
        if (data->GetBlockName() != "data")
            continue;
        const StringTree::ISerializerRepository::Ptr key = StringTree::ContainerBlocks::FindChild(*data, "key");
        const StringTree::ISerializerRepository::Ptr record = StringTree::ContainerBlocks::FindChild(*data, "value");
        if (!key || !record)
            continue;
        // Fresh for each entry, so values from a refused record cannot leak into the next country.
        Library::CIso iso;
        CCountriesInfo info;
        if (!keySerializer.LoadValue(&iso, *key))
        {
            MORVA_LOG(Error) << "CountriesInfo.xml: refused the country '" << KeyText(*key) << "': not a country code";
            allRead = false;
            continue;
        }
        if (!recordSerializer.LoadValue(&info, *record))
        {
            MORVA_LOG(Error) << "CountriesInfo.xml: refused the country '" << KeyText(*key)
                             << "': its record lacks a value or holds one that is no number";
            allRead = false;
            continue;
        }
        // A repeated country keeps its first record. With a stated size of 3 and one code given
        // twice, the table ends with 2 and the load returns false.
        table.emplace(iso, std::move(info));
    }
    return allRead && StringTree::ContainerBlocks::SizeMatches(size, table.size());
}
}  // namespace RouteCompute::Truck
