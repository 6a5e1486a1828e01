#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"

namespace Online
{
const Root::JSONObject* JsonMember(const Root::JSONObject* node, const char* key)
{
    return node != nullptr ? node->GetNode(key) : nullptr;
}

Root::CString JsonText(const Root::JSONObject* node, const char* key)
{
    const Root::JSONObject* member = JsonMember(node, key);
    return member ? member->GetValueAsString() : Root::CString();
}

const Root::JSONObject::ElementList& JsonElements(const Root::JSONObject* node)
{
    static const Root::JSONObject::ElementList kNone;
    // An empty array or object is kept as a placeholder, which has no elements to give.
    return node != nullptr && node->Exists() ? node->GetArray() : kNone;
}

const Root::JSONObject* UsableReplyData(const Library::CJsonResponse& reply)
{
    return reply.IsParsed() && reply.ResultCode() == 0 ? reply.Data() : nullptr;
}
}  // namespace Online
