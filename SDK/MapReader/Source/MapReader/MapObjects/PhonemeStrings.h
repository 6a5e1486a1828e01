#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Library
{
class CFile;
}  // namespace Library

// A phoneme record of the phoneme file: byte 0 not read, byte 1 presence (0: no text), then the length byte and
// the text as in a name record (NameStrings.h). Only bytes 1 to 255 of a record are looked at, so its text holds
// at most 253 bytes.
namespace MapReader::Name::Detail
{
// The text and its size in the record (0 without text). Fails with Library::CFile::read_error for a record that
// starts at or past the end of the file, a failed or short read, or text running past the bytes looked at.
Library::CFuture<std::pair<Root::CString, uint32_t>> ReadPhonemString(std::shared_ptr<Library::CFile> file,
                                                                      int32_t phonemeOffset, bool wide);
}  // namespace MapReader::Name::Detail
