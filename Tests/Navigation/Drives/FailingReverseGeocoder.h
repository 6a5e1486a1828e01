#pragma once

#include "Search/Source/Search/Module/ISDKSearch.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "Library/Source/Async/CFuture.h"

#include <atomic>
#include <exception>
#include <stdexcept>

namespace NavigationTest
{
// The search module's reverse geocoder, but the road at a position fails while failing is set, as it does when the
// maps cannot be read.
//
//   FailingReverseGeocoder geocoder;
//   options.reverseGeocoder = &geocoder;
//   run.At(30000, [&] { geocoder.failing = true; });
class FailingReverseGeocoder final : public Search::ISDKReverseGeocoder
{
public:
    std::atomic<bool> failing{false};

    Library::CFuture<Search::IReverseSearchResult::Handle> GetSelectionAsync(
        const Library::LONGPOSITION& position) override
    {
        if (failing)
            return Failed<Search::IReverseSearchResult::Handle>();
        return Engine().GetSelectionAsync(position);
    }
    Library::CFuture<Search::IReverseSearchResult::Handle> GetSelectionAsync(
        const Library::LONGPOSITION& position, const MapReader::CObjectId& objectId) override
    {
        if (failing)
            return Failed<Search::IReverseSearchResult::Handle>();
        return Engine().GetSelectionAsync(position, objectId);
    }
    Library::CFuture<std::vector<Search::IReverseSearchResult::Handle>> GetSelectionsAsync(
        const Library::LONGPOSITION& position, const SelectionsQuery& query) override
    {
        if (failing)
            return Failed<std::vector<Search::IReverseSearchResult::Handle>>();
        return Engine().GetSelectionsAsync(position, query);
    }

private:
    static Search::ISDKReverseGeocoder& Engine() { return *Search::ISDKSearch::SharedInstance()->GetReverseGeocoder(); }
    template <class T> static Library::CFuture<T> Failed()
    {
        return Library::MakeExceptionalFuture<T>(std::make_exception_ptr(std::runtime_error("the map is unreadable")));
    }
};
}  // namespace NavigationTest
