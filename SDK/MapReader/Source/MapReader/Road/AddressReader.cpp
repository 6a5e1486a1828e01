#include "MapReader/Source/MapReader/Road/AddressReader.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/Road/AddressRecord.h"
#include "Root/Source/Log/Log.h"

#include <utility>

namespace MapReader::RoadAdresses
{
namespace
{
uint16_t EntryLength(const std::vector<uint8_t>& head, const CObjectId& roadId)
{
    try
    {
        return ReadAddressEntryLength(head.data());
    }
    catch (const Library::CFile::read_error&)
    {
        MORVA_LOG(Error) << "Address: <= 0 size. ID: " << roadId.Dump();
        throw;
    }
}
}  // namespace

Library::CFuture<std::vector<CAddress>> ReadAddresses(const CObjectId& roadId, int32_t offset,
                                                      std::shared_ptr<Library::CFile> file, Library::IExecutor& pool)
{
    const auto start = static_cast<uint32_t>(offset);
    return ReadExactly(file, start, kAddressHeadLength)
        .Then(
            "ReadAddressEntries",
            [roadId, file, start, &pool](Library::CFuture<std::vector<uint8_t>> head) mutable
            {
                const uint16_t length = EntryLength(head.GetValue(), roadId);
                return ReadExactly(std::move(file), start + kAddressHeadLength, length)
                    .Then(
                        "ParseAddressEntries",
                        [roadId](Library::CFuture<std::vector<uint8_t>> entries)
                        {
                            const std::vector<uint8_t> bytes = entries.GetValue();
                            return ReadAddressEntries(roadId, bytes.data(), bytes.size());
                        },
                        pool);
            },
            pool);
}
}  // namespace MapReader::RoadAdresses
