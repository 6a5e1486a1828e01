#pragma once

#include "Search/Source/Search/Geocoder/CSearchResult.h"

#include "Library/Source/Async/CFuture.h"

#include <memory>
#include <stdexcept>
#include <string>

// The ready answers of the detail parsers.
namespace Search::DetailAnswers
{
inline Library::CFuture<CGeocoderDetailResult> Ready(ESearchResultState state,
                                                     std::shared_ptr<CMapSearchResultDetail> detail = nullptr)
{
    return Library::MakeReadyFuture(CGeocoderDetailResult{state, std::move(detail)});
}

// A request that names what no map holds: failed, with the reason.
inline Library::CFuture<CGeocoderDetailResult> Refused(const std::string& reason)
{
    return Library::MakeExceptionalFuture<CGeocoderDetailResult>(
        std::make_exception_ptr(std::invalid_argument("detail request refused: " + reason)));
}

// The state Success with the detail, or Error when there is none.
inline CGeocoderDetailResult Found(std::shared_ptr<CMapSearchResultDetail> detail)
{
    const ESearchResultState state = detail ? Success : Error;
    return {state, std::move(detail)};
}
}  // namespace Search::DetailAnswers
