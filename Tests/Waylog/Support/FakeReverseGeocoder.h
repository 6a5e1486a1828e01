/*
 * Answers reverse geocoding in tests with made-up roads whose names come from a table. A lookup is
 * counted, gets its own copy of the names, wraps them in a detail and a road, and returns a future
 * that is ready at once or fulfilled later by the timer. The public fields steer this and are read
 * at the time of the call, so they have to be set before the lookup they should affect.
 */
#pragma once

#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Dispatcher/CTimer.h"

#include <array>
#include <atomic>
#include <memory>
#include <stdexcept>

namespace WaylogTest
{
// The texts of a place, indexed by Search::ReverseSearchResultType.
using PlaceNames = std::array<Root::CString, 7>;

class FakeDetail final : public Search::IReverseSearchDetail
{
public:
    explicit FakeDetail(PlaceNames names) : m_names(std::move(names)) {}
    Root::CString GetName(Search::ReverseSearchResultType type) const override
    {
        // A type beyond the seven texts gives an empty string instead of reading past the array.
        return type < m_names.size() ? m_names[type] : Root::CString();
    }
    Root::CString GetMainText() const override { return m_names[Search::Street]; }
    Root::CString GetLocationText() const override { return m_names[Search::City]; }

private:
    const PlaceNames m_names;
};

class FakeRoad final : public Search::IReverseSearchResult
{
public:
    FakeRoad(Library::LONGPOSITION at, Search::IReverseSearchDetail::Ptr detail) : m_at(at), m_detail(std::move(detail))
    {
    }
    // The road lies exactly at the position asked for, so the distance is 0 and both positions
    // agree.
    double GetDistance() const override { return 0.0; }
    Library::LONGPOSITION GetPosition() const override { return m_at; }
    Library::LONGPOSITION GetReferencedPosition() const override { return m_at; }
    // There is no map road behind the result; callers get null.
    std::shared_ptr<MapReader::IRoadExtended> GetRoadData() const override { return nullptr; }
    int32_t GetGeometrySnapIndex() const override { return 0; }
    Library::CFuture<Search::IReverseSearchDetail::Ptr> GetDescription() override
    {
        // The description is ready at once; m_nDelay holds back only the road itself.
        return Library::MakeReadyFuture(m_detail);
    }
    void UpdateData(const Library::LONGPOSITION&, const Library::LONGPOSITION&, int) override {}

private:
    const Library::LONGPOSITION m_at;
    const Search::IReverseSearchDetail::Ptr m_detail;
};

// Names every position with the same place, its street after the position's longitude unless told, so that the
// start and the finish of a trip tell apart. With a delay, the answer comes that many milliseconds later on the timer;
// with no road, there is none.
class FakeReverseGeocoder final : public Search::ISDKReverseGeocoder
{
public:
    explicit FakeReverseGeocoder(Library::CTimer& timer) : m_timer(timer) {}

    // The order must follow the enum that indexes it. The street given here shows only when
    // m_bStreetOfPosition is false.
    PlaceNames m_names{"mco", "Monaco", "", "A7", "12", "10", "Monte-Carlo"};
    // The street named after the longitude, or as m_names has it.
    bool m_bStreetOfPosition = true;
    // When false, the future still succeeds but holds a null handle.
    bool m_bRoad = true;
    int32_t m_nDelay = 0;
    // Atomic, so a test can read it while another thread asks.
    std::atomic<int> m_nAsked{0};

    Library::CFuture<Search::IReverseSearchResult::Handle>
    GetSelectionAsync(const Library::LONGPOSITION& position) override
    {
        // Counted before anything else, so delayed and roadless lookups count as well.
        ++m_nAsked;
        PlaceNames names = m_names;
        // A longitude of 735000 gives "Street 735000". Only the copy changes, never m_names.
        if (m_bStreetOfPosition)
            names[Search::Street] = Root::CString("Street ") + Root::CString(std::to_string(position.lX));
        const Search::IReverseSearchResult::Handle road =
            m_bRoad ? std::make_shared<FakeRoad>(position, std::make_shared<FakeDetail>(names)) : nullptr;
        if (m_nDelay == 0)
            return Library::MakeReadyFuture(road);
        // Shared, because the timer's callback needs the promise after this call has returned. The
        // callback holds the finished road by value, so changing the fields meanwhile does not
        // alter a pending answer.
        auto promise = std::make_shared<Library::CPromise<Search::IReverseSearchResult::Handle>>();
        m_timer.Schedule(
            nullptr, m_nDelay, [promise, road] { promise->SetValue(road); }, /*repeat=*/false);
        return promise->GetFuture();
    }
    Library::CFuture<Search::IReverseSearchResult::Handle> GetSelectionAsync(const Library::LONGPOSITION& position,
                                                                             const MapReader::CObjectId&) override
    {
        // The object id is ignored, and the lookup is counted once, by the overload it forwards
        // to.
        return GetSelectionAsync(position);
    }
    Library::CFuture<std::vector<Search::IReverseSearchResult::Handle>>
    GetSelectionsAsync(const Library::LONGPOSITION&, const SelectionsQuery&) override
    {
        // The error travels in the future and surfaces when the result is read, not at the call.
        return Library::MakeExceptionalFuture<std::vector<Search::IReverseSearchResult::Handle>>(
            std::make_exception_ptr(std::logic_error("not asked by the trip log")));
    }

private:
    // Held by reference, so the timer must outlive this object.
    Library::CTimer& m_timer;
};
}  // namespace WaylogTest
