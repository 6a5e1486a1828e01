#pragma once

#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/CSDKOnlineSearch.h"

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Http/HttpRequest/CHttpRequest.h"
#include "Root/Source/String/CString.h"

#include <memory>
#include <utility>

namespace Online
{
// The completion of a search service request: it fulfils the promise once, with the network error state of a
// response that is no success (and nothing else), or with what readBody makes of the body.
//
//   auto request = Library::CHttpRequest::Create(url, Library::CHttpRequest::GET,
//                                                Online::ReplyHandler(promise, &Online::ReadAutocompleteBody));
template <class TAnswer>
Library::CHttpRequest::Completion ReplyHandler(std::shared_ptr<Library::CPromise<TAnswer>> promise,
                                               TAnswer (*readBody)(const Root::CString&))
{
    return [promise = std::move(promise), readBody](Library::IHttpResponsePtr response)
    {
        if (!response->IsSuccess())
        {
            TAnswer failed;
            failed.m_state = CSDKOnlineSearch::GetNetworkError(*response);
            promise->SetValue(std::move(failed));
            return;
        }
        promise->SetValue(readBody(response->GetContent()));
    };
}
}  // namespace Online
