#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MapObjects/Name.h"
#include "Root/Source/String/CString.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace Library
{
class CFile;
}  // namespace Library

// Name records: language u8 (an index of GetNameLanguageCode), length u8 L, text. With wide set and bit 7 of L
// set the text is (L & 0x7F) UTF-16LE code units; else it is L bytes of 8-bit text copied as UTF-8. A zero byte
// or unit ends the text early; the record keeps its announced size.
namespace MapReader::Name
{
// A name offset of -1, or a table offset of -1 ("no table"), where a record or a table must be read.
class negative_offset : public std::exception
{
public:
    const char* what() const noexcept override { return "negative_offset"; }
};

namespace Detail
{
struct DecoratedString
{
    Root::CString text;
    uint64_t byteSize = 0;  // of the text as announced
    uint8_t languageIndex = 0;
};

// Bit 31: an index of a POI's multilingual table.
inline bool IsMultiLangIndex(int32_t offset)
{
    return offset < 0;
}
// Any of bits 27 to 30: an index of the map's name pointer tables.
inline bool IsDeprecatedMultiLangIndex(int32_t offset)
{
    return (offset & 0x78000000) != 0;
}
inline uint32_t MultiLangIndexOf(int32_t offset)
{
    return static_cast<uint32_t>(offset) & 0x07FFFFFF;
}

// The text of the record whose length byte is bytes[0]. Throws Library::CFile::read_error when the announced text
// goes beyond size.
DecoratedString DecodeNameText(const uint8_t* bytes, size_t size, bool wide);
// The language of a record's language byte; throws std::out_of_range for an index of 141 or more.
const Library::CIso& GetNameLanguageIso(size_t index);

// One record, in one read. Fails with Library::CFile::read_error for a failed read or a record the file cuts.
Library::CFuture<DecoratedString> ReadString(std::shared_ptr<Library::CFile> file, int32_t offset, bool wide);
// The texts of many records in one batch read, in the order of the offsets; languages are not read. Fails with
// negative_offset for an offset of -1 (reading nothing), with Library::CFile::read_error when any read fails or
// comes short.
Library::CFuture<std::vector<Root::CString>> MultiReadString(std::shared_ptr<Library::CFile> file,
                                                             const std::vector<int32_t>& nameOffsets, bool wide);
// MultiReadString, each text made a name of language iso in one list as it is decoded.
Library::CFuture<NameList> MultiReadNames(std::shared_ptr<Library::CFile> file, const std::vector<int32_t>& nameOffsets,
                                          bool wide, const Library::CIso& iso);
}  // namespace Detail
}  // namespace MapReader::Name
