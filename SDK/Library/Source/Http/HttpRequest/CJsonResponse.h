#pragma once

#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/String/CString.h"

namespace Library
{
// A JSON reply of the online services: an object with the members "result" (a number) and "data".
//
//   Library::CJsonResponse reply(response->GetContent());
//   if (reply.IsParsed() && reply.ResultCode() == 0 && reply.Data())
//       Use((*reply.Data())["maps"]);
class CJsonResponse
{
public:
    explicit CJsonResponse(const Root::CString& body);

    // False for a body that is not strictly JSON, a NUL byte in it included.
    bool IsParsed() const { return m_bParsed; }
    // "result" as an integer; 0 when it is missing or no number.
    int ResultCode() const;
    // The member "data", or null.
    Root::JSONObject* Data() const;

private:
    Root::JSONObject m_json;
    bool m_bParsed = false;
};
}  // namespace Library
