#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"

namespace Online
{
namespace
{
const Root::JSONObject* Present(const Root::JSONObject* node)
{
    return node != nullptr && node->Exists() ? node : nullptr;
}
}  // namespace

const Root::JSONObject* JsonMember(const Root::JSONObject* node, const char* key)
{
    return Present(node) ? Present(node->GetNode(key)) : nullptr;
}

Root::CString JsonText(const Root::JSONObject* node, const char* key)
{
    const Root::JSONObject* member = JsonMember(node, key);
    return member ? member->GetValueAsString() : Root::CString();
}

const Root::JSONObject::ElementList& JsonElements(const Root::JSONObject* node)
{
    static const Root::JSONObject::ElementList kNone;
    return Present(node) ? node->GetArray() : kNone;
}

const Root::JSONObject* UsableReplyData(const Library::CJsonResponse& reply)
{
    return reply.IsParsed() && reply.ResultCode() == 0 ? Present(reply.Data()) : nullptr;
}
}  // namespace Online
