#pragma once

#include "Library/Source/Codes/CIso.h"

#include <stdexcept>
#include <string>

// What the map readers fail with (inside their futures), one type per cause; the message is the map's code text,
// followed by what failed where the reader knows it ("deu: no names file (.nam)").
// Readers include this rather than the map manager's interface, which only the service reaches. The same types
// are known as MapReader::no_map and so on.
//
//   return Library::MakeExceptionalFuture<IName::Ptr>(std::make_exception_ptr(MapReader::no_map(iso)));
namespace MapReader
{
template <typename TCause> class map_error : public std::runtime_error
{
public:
    explicit map_error(const Library::CIso& iso) : std::runtime_error(iso.GetText()) {}
    map_error(const Library::CIso& iso, const std::string& what)
        : std::runtime_error(std::string(iso.GetText()) + ": " + what)
    {
    }
};
// The map of the code is not loaded.
using no_map = map_error<struct NoMapCause>;
// The map is loaded, but has no file table.
using no_map_info = map_error<struct NoMapInfoCause>;
// The map has no file of the kind a reader needs.
using no_file_handle = map_error<struct NoFileHandleCause>;
// The POIs of one request name different multilingual name tables.
using multilang_mismatch = map_error<struct MultilangMismatchCause>;
}  // namespace MapReader
