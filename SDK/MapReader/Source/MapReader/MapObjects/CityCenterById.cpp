/*
 * Loads one city centre straight from its 12-byte record, without parsing the block around it.
 * ReadCityCenter checks the kind of id on the calling thread and hands a copy to the reader pool,
 * where Read finds the map and file, fetches the record and then asks for its name. The type, code
 * and level are taken from the id, because the record holds only the position and the name offset.
 */
#include "MapReader/Source/MapReader/MapObjects/CityCenterById.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterBlock.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Log/Log.h"

#include <array>
#include <climits>
#include <optional>

namespace MapReader
{
namespace
{
// Three 4-byte fields: x, y and the name offset. It has to match what CityCenterDataWrapper::Parse
// reads per record.
constexpr uint32_t kRecordSize = 12;

struct TRecord
{
    Library::LONGPOSITION position;
    int32_t nameOffset = -1;
};

// Each byte is widened to unsigned before shifting, so a high top byte cannot overflow a signed
// int. Bytes F4 01 00 00 give 500, and four FF bytes give -1, the mark for no name.
int32_t LittleEndianAt(const std::array<uint8_t, kRecordSize>& bytes, size_t at)
{
    return static_cast<int32_t>(uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
                                uint32_t{bytes[at + 3]} << 24);
}

// None when the record does not lie whole in the file.
std::optional<TRecord> ReadRecord(Library::CFile& file, uint32_t offset)
{
    // Seek takes an int, hence the INT_MAX limit, and the sum is made in 64 bits so that it cannot
    // wrap. In a file of 100 bytes, offset 88 still fits (88 + 12 = 100) while 89 is refused.
    if (offset > INT_MAX || uint64_t{offset} + kRecordSize > file.GetLength() ||
        !file.Seek(static_cast<int>(offset), Library::CFile::ESeekMode::Begin))
        return std::nullopt;
    std::array<uint8_t, kRecordSize> bytes{};
    unsigned int got = 0;
    // The range was checked above, so a short read counts as a failed read and throws, unlike an
    // offset outside the file, which gives no record.
    if (!file.Read(bytes.data(), kRecordSize, &got).IsSuccess() || got != kRecordSize)
        throw Library::CFile::read_error();
    return TRecord{{LittleEndianAt(bytes, 0), LittleEndianAt(bytes, 4)}, LittleEndianAt(bytes, 8)};
}

Library::CFuture<ICityCenter::Ptr> Read(const MapServicesPtr& services, const CCityCenterIdImpl& id)
{
    const std::shared_ptr<const CMMFMap> map = services->FindMap(id.GetIso());
    // A map that is not loaded gives a null centre, whereas a loaded map without the needed file
    // throws below.
    if (!map || !map->GetMapFileInfo())
        return Library::MakeReadyFuture(ICityCenter::Ptr());
    const int level = id.GetLod().GetLegacyCountryValue();
    const bool united = map->GetMapFileInfo()->HasUnitedRectangles();
    const EMapFileType kind = CityCenterFile(level, united);
    const std::shared_ptr<Library::CFile> file = map->GetFileHandle(kind);
    if (!file)
        std::rethrow_exception(map->NoFileHandle(kind));
    const std::optional<TRecord> record = ReadRecord(*file, id.GetOffset());
    if (!record)
    {
        MORVA_LOG(Error) << "Seek: Invalid seek in city center load";
        return Library::MakeReadyFuture(ICityCenter::Ptr());
    }
    // Captures copies, since it may run in the name continuation after Read has returned. Passing
    // the id's own code, level, type and offset back in gives the new centre an id with the same
    // key as the one asked for.
    const auto make = [id, position = record->position](const Root::CString& name) -> ICityCenter::Ptr {
        return std::make_shared<CCityCenter>(name, position, id.GetCityType(), id.GetIso(), id.GetLod(),
                                             id.GetOffset());
    };
    if (record->nameOffset == -1)
        return Library::MakeReadyFuture(make(Root::CString()));
    return ReadCityCenterNames(services, id.GetIso(), level, united, {record->nameOffset})
        .Then(
            [make](Library::CFuture<std::vector<IName::Ptr>> read)
            {
                const std::vector<IName::Ptr> names = read.GetValue();
                // One offset was requested, so one text is expected; the null check protects the
                // dereference that follows.
                if (names.size() != 1 || !names.front())
                    throw Library::CFile::read_error();
                return make(names.front()->ToString());
            },
            Library::InlineExecutor());
}
}  // namespace

Library::CFuture<ICityCenter::Ptr> ReadCityCenter(const MapServicesPtr& services, const CObjectId& id)
{
    CCityCenterIdVisitor visitor;
    id.Accept(visitor);
    const CCityCenterIdImpl* centre = visitor.Get();
    if (!centre)
        return Library::MakeReadyFuture(ICityCenter::Ptr());
    // The id's contents are copied into the task, so the caller's id need not outlive this call.
    return Library::Async("GetCityCenter", services->GetReaderPool(),
                          [services, centre = *centre] { return Read(services, centre); });
}
}  // namespace MapReader
