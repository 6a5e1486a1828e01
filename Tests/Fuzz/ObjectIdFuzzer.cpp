// Feeds arbitrary bytes to the reader of the ids' byte form, as an application hands an id back: it must give an
// id or the invalid id, never throw or read past the bytes, and an id that it gives must write a byte form that
// reads back as the same id, with the same hash, dump and bytes.
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include "Root/Source/String/CString.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using MapReader::CObjectId;
    const CObjectId id = CObjectId::Deserialize(CObjectId::CStream(std::vector<uint8_t>(data, data + size)));
    if (!id.IsValid())
        return 0;
    const CObjectId::CStream bytes = id.Serialize();
    const CObjectId again = CObjectId::Deserialize(bytes);
    if (!again.IsValid() || !(again == id) || again.Hash() != id.Hash() ||
        std::string(again.Dump().GetBuffer()) != id.Dump().GetBuffer() ||
        again.Serialize().GetBytes() != bytes.GetBytes())
        std::abort();
    return 0;
}
