#pragma once

#include "Search/Source/Search/Geocoder/CSearchResult.h"

#include "Library/Source/Async/CFuture.h"
#include "Root/Source/String/CString.h"

#include <vector>

namespace Search
{
class CFTSearchTask;
class CSearchRequest;

// One source of results of a text search. Search returns at once; its work runs on a pool of its choosing, tests
// the task's cancel flag between units of work and still completes the future. Results carry their ranks; the
// task orders them. A failure travels inside the future.
class CGeocoderBase
{
public:
    virtual ~CGeocoderBase() = default;

    // tokens: the words of the request, folded to upper-case ASCII; never empty.
    virtual Library::CFuture<CGeocoderSearchResult> Search(CFTSearchTask& task,
                                                          const std::vector<Root::CString>& tokens) = 0;
    // False when the request gives the geocoder nothing to search: its answer would hold no results and
    // success, and the search task does not ask it.
    virtual bool Searches(const CSearchRequest&) const { return true; }
};
}  // namespace Search
