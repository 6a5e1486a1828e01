// Feeds arbitrary text to the JSON document reader the way replies and configuration files reach it: a document it
// accepts must print to text it accepts again, and reading the value of any node that exists never throws (a
// member loaded from an empty object reads as missing, as callers expect).
#include "Root/Source/Json/JSONObject.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
void ReadEveryValue(const Root::JSONObject& node)
{
    if (!node.Exists())
        return;
    bool ok = false;
    node.GetValueAsInt(&ok);
    node.GetValueAsUInt(&ok);
    node.GetValueAsLongLong(&ok);
    node.GetValueAsDouble(&ok);
    node.GetValueAsBool(&ok);
    for (const auto& [key, member] : node.GetMap())
    {
        if (node.GetNode(key) != member.get())
            std::abort();
        ReadEveryValue(*member);
    }
    for (const auto& element : node.GetArray())
        ReadEveryValue(*element);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Root::JSONObject document;
    if (!document.Load(text.c_str()))
        return 0;
    ReadEveryValue(document);

    // Printing drops what reads as missing, so a second round may print less (an object left without members
    // prints as an empty value); from then on printing and loading agree.
    Root::JSONObject reread;
    if (!reread.Load(document.ToCString().GetBuffer()))
        std::abort();
    const Root::CString printed = reread.ToCString();
    Root::JSONObject again;
    if (!again.Load(printed.GetBuffer()) || again.ToCString() != printed)
        std::abort();
    return 0;
}
