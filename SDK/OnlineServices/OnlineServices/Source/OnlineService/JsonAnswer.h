#pragma once

// Reading the JSON answers of online services without exceptions: a member that is missing reads as absent, an
// empty object or array as present without members or elements, a member of another type than expected as empty.
// So an answer of any shape can be looked at on the engine thread.
//
//   const Root::JSONObject* data = Online::UsableReplyData(reply);
//   for (const auto& element : Online::JsonElements(Online::JsonMember(data, "list")))
//       Root::CString id = Online::JsonText(element.get(), "id");

#include "Library/Source/Http/HttpRequest/CJsonResponse.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/String/CString.h"

namespace Online
{
// The member of that key, or null when node is null or the member is absent.
const Root::JSONObject* JsonMember(const Root::JSONObject* node, const char* key);
// The text of the member of that key: a string's text, a number's decimal text; empty when absent or not a
// scalar.
Root::CString JsonText(const Root::JSONObject* node, const char* key);
// The elements of an array; none for a null or absent node, a scalar or an object.
const Root::JSONObject::ElementList& JsonElements(const Root::JSONObject* node);
// The "data" of a usable content server reply (JSON, "result" 0 or absent, "data" present), or null.
const Root::JSONObject* UsableReplyData(const Library::CJsonResponse& reply);
}  // namespace Online
