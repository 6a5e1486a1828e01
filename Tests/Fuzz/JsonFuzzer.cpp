// Feeds arbitrary text to the JSON document reader the way replies and configuration files reach it: a document it
// accepts must print to text it accepts again and prints the same, and reading any node's value never throws.
#include "Root/Source/Json/JSONObject.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
void ReadEveryValue(const Root::JSONObject& node)
{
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

    const Root::CString printed = document.ToCString();
    Root::JSONObject reread;
    if (!reread.Load(printed.GetBuffer()) || reread.ToCString() != printed)
        std::abort();
    return 0;
}
