/*
 * Turns a name offset into UTF-8 text, or into a language byte, with synchronous seeks and reads
 * on one file. The map overload collects the table offsets and the file of a kind, then hands over
 * to the file overload. There an offset that is an index is first swapped for the record offset
 * stored in a pointer table, after which language, length and text are read in sequence. The steps
 * share the file's read position, so their order matters and another user of the same handle must
 * not move it in between.
 */
#include "MapReader/Source/MapReader/MapObjects/NamesElement.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapObjects/NameStrings.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"

#include <vector>

namespace
{
constexpr int32_t kNoTable = -1;

using Library::CReadState;
using Library::EReadState;

// Replaces a pointer-table index by the record offset of its entry.
CReadState ResolveIndex(Library::CFile& file, int32_t& offset, bool preferred, int32_t tableOffset,
                        int32_t defaultOffset)
{
    // The preferred table needs both an index in range and an existing table; if either is
    // missing, the same index is looked up in the default table.
    const int32_t table = preferred && tableOffset != kNoTable ? tableOffset : defaultOffset;
    if (table == kNoTable)
        return EReadState::Error;
    // Entries are 4 bytes wide. With a table at 1000 and offset 0x08000003 the index is 3, so the
    // entry is read at 1012.
    const uint32_t entry = static_cast<uint32_t>(table) + 4 * MapReader::Name::Detail::MultiLangIndexOf(offset);
    if (!file.Seek(static_cast<int32_t>(entry), Library::CFile::ESeekMode::Begin))
        return EReadState::Error;
    // The entry overwrites the index in offset. Callers do not resolve it a second time, they use
    // it as a plain record offset.
    return file.ReadData(offset);
}

bool IsIndex(int32_t offset, bool skipTable)
{
    return !skipTable && MapReader::Name::Detail::IsDeprecatedMultiLangIndex(offset);
}

CReadState ReadExactly(Library::CFile& file, void* buffer, unsigned int size)
{
    unsigned int got = 0;
    const CReadState state = file.Read(buffer, size, &got);
    if (!state.IsSuccess())
        return state;
    // A read can succeed and still deliver fewer bytes, so the count decides between Success and
    // Error.
    return got == size;
}

// The text behind the length byte length.
CReadState ReadText(Library::CFile& file, uint8_t length, Root::CString& out)
{
    // Bits 0 to 6 count units, not bytes: 0x85 announces 5 UTF-16 units, hence 10 bytes, while
    // 0x05 announces 5 bytes.
    const unsigned int count = length & 0x7F;
    if ((length & 0x80) != 0)
    {
        std::u16string units(count, u'\0');
        std::vector<uint8_t> bytes(2 * count);
        const CReadState state = ReadExactly(file, bytes.data(), 2 * count);
        if (!state.IsSuccess())
            return state;
        // Units are put together low byte first, so the result does not depend on the byte order
        // of the machine: 0x41, 0x00 gives 0x0041.
        for (unsigned int i = 0; i < count; ++i)
            units[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
        out = Root::CStringConversion::ToUtf8(units.data(), static_cast<int>(count));
        return state;
    }
    std::vector<char> text(count);
    const CReadState state = ReadExactly(file, text.data(), count);
    if (state.IsSuccess())
        out = Root::CString(text.data(), static_cast<int>(count)).GetBuffer();  // a zero byte ends the text
    return state;
}
}  // namespace

CReadState CNamesElement::GetNameFromFileStartOffset(int32_t offset, Library::CFile* file, Root::CString& out,
                                                     int32_t tableOffset, uint32_t maxIndex, int32_t defaultOffset,
                                                     uint8_t expectedLanguage, bool skipTable)
{
    // -1 has bits 27 to 30 set and would otherwise pass for an index, so it is turned away before
    // the index test.
    if (offset == -1 || !file)
        return EReadState::Error;
    if (IsIndex(offset, skipTable))
    {
        const bool preferred = MapReader::Name::Detail::MultiLangIndexOf(offset) < maxIndex;
        const CReadState state = ResolveIndex(*file, offset, preferred, tableOffset, defaultOffset);
        if (!state.IsSuccess())
            return state;
    }
    // This also covers an offset just read from a table, and one with bit 31 set that was not
    // taken for an index.
    if (offset < 0 || !file->Seek(offset, Library::CFile::ESeekMode::Begin))
        return EReadState::Error;
    uint8_t language = 0;
    uint8_t length = 0;
    CReadState state = file->ReadData(language);
    if (!state.IsSuccess())
        return state;
    // A record in another language ends here, before its length and text are read.
    if (expectedLanguage != kAnyLanguage && expectedLanguage != language)
        return EReadState::Error;
    state = file->ReadData(length);
    if (!state.IsSuccess())
        return state;
    // The mask drops bit 7, so 0x80, wide text of no units, is rejected like 0x00.
    if ((length & 0x7F) == 0)
    {
        MORVA_LOG(Warn) << "CNamesElement::GetNameFromFileStartOffset: reading name with length 0 at "
                        << file->GetFilename().GetFileName() << " @ " << offset << ", corrupted file!";
        return EReadState::Error;
    }
    Root::CString text;
    state = ReadText(*file, length, text);
    if (state.IsSuccess())
        out = text;
    return state;
}

CReadState CNamesElement::GetNameFromFileStartOffset(int32_t offset, EMapFileType kind, Root::CString& out,
                                                     const MapReader::CMMFMap* map)
{
    // These values stay at -1 for kinds without a multilingual table and when the header holds a
    // null table. An index then finds neither table and ends in Error, while a plain offset can
    // still be read.
    int32_t tableOffset = kNoTable;
    int32_t maxIndex = kNoTable;
    int32_t defaultOffset = kNoTable;
    if (kind == MfpNameFile || kind == MfpPoiNameFile)
    {
        Library::CFuture<CMapLangTable::Ptr> header = map->GetMultilangTableHeader(kind);
        // A reader pool thread may be the one that completes the table's read: never wait for it here.
        if (!header.IsReady())
            return EReadState::Pending;
        if (header.HasException())
            return EReadState::Error;
        if (const CMapLangTable::Ptr table = header.GetValue())
        {
            tableOffset = table->getMultilangOffset();
            maxIndex = table->getMaxIndex();
            defaultOffset = table->getMultilangDefaultOffset();
        }
    }
    else if (kind == MfpPoiTreeFile)
    {
        // Only logged: the call goes on without tables.
        MORVA_LOG(Error) << "Unsupported operation: Name old access for .poi file " << map->GetIso();
    }
    const std::shared_ptr<CMapFileInfo>& info = map->GetMapFileInfo();
    if (!info)
        return EReadState::Error;
    // The shared pointer keeps the file alive while the other overload works on the raw pointer; a
    // null file gives Error there.
    const std::shared_ptr<Library::CFile> file = map->GetFileHandle(kind);
    // A maxIndex of -1 becomes the largest unsigned value and lets every index count as preferred,
    // which is harmless because tableOffset is -1 as well and ResolveIndex falls back to the
    // default.
    return GetNameFromFileStartOffset(offset, file.get(), out, tableOffset, static_cast<uint32_t>(maxIndex),
                                      defaultOffset, kAnyLanguage, info->HasUnitedRectangles());
}

CReadState CNamesElement::GetNameLangId(int32_t& offset, uint8_t& languageId, Library::CFile* file, int32_t maxIndex,
                                        int32_t tableOffset, int32_t defaultOffset, bool skipTable)
{
    if (!file)
        return EReadState::Error;
    if (IsIndex(offset, skipTable))
    {
        // An index has at most 27 bits, so it stays positive as a signed number. A maxIndex of -1
        // therefore prefers no index here, unlike the unsigned comparison above.
        const bool preferred = static_cast<int32_t>(MapReader::Name::Detail::MultiLangIndexOf(offset)) < maxIndex;
        const CReadState state = ResolveIndex(*file, offset, preferred, tableOffset, defaultOffset);
        if (!state.IsSuccess())
            return state;
    }
    if (offset < 0 || !file->Seek(offset, Library::CFile::ESeekMode::Begin))
        return EReadState::Error;
    return file->ReadData(languageId);
}
