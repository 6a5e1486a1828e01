/*
 * Turns an exit block of a map file into exit objects. ReadElement fetches the bytes and has Parse
 * run over them on the reader pool; Parse follows the header to the records and keeps the exits
 * inside the box.
 */
#include "MapReader/Source/MapReader/MapObjects/ExitElement.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Map/StoredLongitude.h"
#include "MapReader/Source/MapReader/Map/WholeBlock.h"

namespace MapReader
{
Library::CFuture<std::vector<IExit::Ptr>>
ExitElement::ReadElement(const MapServicesPtr& services, std::shared_ptr<Library::CFile> file, uint32_t length,
                         uint32_t position, const Library::LONGRECT& box, const Library::CIso& iso)
{
    // The parser runs after this call may have returned, so the lambda copies what it needs
    // instead of holding references to the arguments.
    return ReadAndParseBlock(std::move(file), position, length, services->GetReaderPool(),
                             [services, position, box, iso](const std::vector<uint8_t>& block)
                             { return Parse(services, block, position, box, iso); });
}

std::vector<IExit::Ptr> ExitElement::Parse(const MapServicesPtr& services, const std::vector<uint8_t>& block,
                                           uint32_t position, const Library::LONGRECT& box, const Library::CIso& iso)
{
    return ParseWholeBlock(block,
                           [&](Library::IStream<unsigned char>& stream)
                           {
                               stream.Skip(4);
                               const auto count = stream.Read<uint32_t>();
                               stream.Skip(4);
                               const auto first = stream.Read<uint32_t>();
                               // The first record's file position may name a place before the block; the stream refuses
                               // records that run past its end.
                               const int64_t start = int64_t{first} - position;
                               // The 64-bit subtraction keeps the sign: with first 4900 and
                               // position 5000, start is -100 and is refused here, where 32-bit
                               // unsigned arithmetic would wrap to 4294967196. With first 5016 and
                               // position 5000, reading starts at byte 16.
                               if (start < 0)
                                   throw Library::CFile::read_error();
                               stream.SetPosition(static_cast<size_t>(start));
                               std::vector<IExit::Ptr> exits;
                               for (uint32_t i = 0; i < count; ++i)
                               {
                                   // All five fields are read before the box test, so the stream
                                   // moves on 17 bytes even for an exit that is dropped. The
                                   // number offset is stored before the name offset, while CExit
                                   // takes the name first.
                                   const auto flags = stream.Read<int8_t>();
                                   const auto number = stream.Read<int32_t>();
                                   const auto name = stream.Read<int32_t>();
                                   const auto x = CheckedLongitude(stream.Read<int32_t>());
                                   const auto y = stream.Read<int32_t>();
                                   // GetPosition is taken after the last field, so a record at
                                   // byte 16 gets the id offset 33. Dropped exits do not shift the
                                   // ids of later ones. Another read placed before this point
                                   // would change every id.
                                   if (box.IsPointInside(x, y))
                                       exits.push_back(std::make_shared<CExit>(
                                           services, Library::LONGPOSITION(x, y),
                                           static_cast<int32_t>(stream.GetPosition()), flags, name, number, iso));
                               }
                               return exits;
                           });
}
}  // namespace MapReader
