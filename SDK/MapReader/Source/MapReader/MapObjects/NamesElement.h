#pragma once

#include "Library/Source/File/CReadState.h"
#include "MapReader/Source/MapReader/MapFileType.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Library
{
class CFile;
}  // namespace Library

namespace MapReader
{
class CMMFMap;
}  // namespace MapReader

// Name records read synchronously on the calling thread, field by field: language byte, length byte L, text.
// A length with bit 7 set is always UTF-16 ((L & 0x7F) units); a length of 0 marks a corrupt file. An offset with
// any of bits 27 to 30 set is, unless skipTable, an index (bits 0-26) of the preferred language's pointer table
// (tableOffset, below maxIndex) or else the default table; a table offset of -1 is no table. Failed and short
// reads give Error (or the read's own state); the output text is assigned only on Success.
//
//   Root::CString name;
//   if (CNamesElement::GetNameFromFileStartOffset(offset, MfpNameFile, name, map.get()).IsSuccess()) ...
class CNamesElement
{
public:
    static constexpr uint8_t kAnyLanguage = 255;

    static Library::CReadState GetNameFromFileStartOffset(int32_t offset, Library::CFile* file, Root::CString& out,
                                                          int32_t tableOffset, uint32_t maxIndex, int32_t defaultOffset,
                                                          uint8_t expectedLanguage, bool skipTable);
    // With the file of kind and the values of its multilingual table. Never waits: Pending while the table is
    // still being read (the map reads its tables when it is loaded), Error when its read failed, when the map
    // has no such file or no file table.
    static Library::CReadState GetNameFromFileStartOffset(int32_t offset, EMapFileType kind, Root::CString& out,
                                                          const MapReader::CMMFMap* map);
    // The language byte of a record; offset becomes the record's offset. Indexes below maxIndex (signed) take the
    // preferred table.
    static Library::CReadState GetNameLangId(int32_t& offset, uint8_t& languageId, Library::CFile* file,
                                             int32_t maxIndex, int32_t tableOffset, int32_t defaultOffset,
                                             bool skipTable);
};
