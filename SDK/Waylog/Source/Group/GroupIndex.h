#pragma once

#include "Root/Source/String/CFilePath.h"
#include "Root/Source/String/CString.h"

#include <optional>
#include <vector>

namespace Waylog
{
// One trip of a group's index: its file and its metadata JSON.
struct GroupEntry
{
    Root::CFilePath path;
    Root::CString metadata;
};

// A group's "index" file: a JSON array of one object per trip, written character by character,
//
//   [{"filename":"/20240105/20240105-081500.log", "metadata":{...}},{...}]
//
// the file name without the waylog folder's path in front of it and every backslash doubled (a quote or a control
// character, which no name of the trip log holds, escaped as JSON has it), the metadata JSON as it stands (an empty
// one as {}).
Root::CString WriteGroupIndex(const std::vector<GroupEntry>& entries, const Root::CFilePath& logsBase);
// The entries of an index text, each path the waylog folder's path followed by its "filename" (its metadata {} when
// it has none); none when the text is no such array (cut, damaged, an element without its file name, metadata that
// is no object).
std::optional<std::vector<GroupEntry>> ReadGroupIndex(const Root::CString& text, const Root::CFilePath& logsBase);
}  // namespace Waylog
