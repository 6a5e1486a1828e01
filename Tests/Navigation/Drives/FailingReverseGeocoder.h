#pragma once

#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CPromise.h"

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace NavigationTest
{
// The engine's reverse geocoder, handed to it once the engine is made, but the road at a position fails at once while
// it fails, as it does when the maps cannot be read, and while it is silent no answer comes until it answers again
// (then as a failure).
//
//   FailingReverseGeocoder geocoder;
//   options.reverseGeocoder = &geocoder;
//   CDriveRun run(options);
//   geocoder.Over(*run.Engine().Context().Search().GetReverseGeocoder());
//   run.At(30000, [&] { geocoder.Set(FailingReverseGeocoder::Fails); });
//   run.At(50000, [&] { geocoder.Set(FailingReverseGeocoder::Answers); });
class FailingReverseGeocoder final : public Search::ISDKReverseGeocoder
{
public:
    enum Mode
    {
        Answers,
        Fails,
        Silent
    };

    // Before the drive starts: the geocoder that answers while it answers.
    void Over(Search::ISDKReverseGeocoder& engine) { m_pEngine = &engine; }

    // On the engine thread: the questions held while silent fail once it answers again.
    void Set(Mode mode)
    {
        m_mode = mode;
        if (mode == Silent)
            return;
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_held.clear();
    }

    Library::CFuture<Search::IReverseSearchResult::Handle> GetSelectionAsync(
        const Library::LONGPOSITION& position) override
    {
        if (m_mode != Answers)
            return Unanswered<Search::IReverseSearchResult::Handle>();
        return Engine().GetSelectionAsync(position);
    }
    Library::CFuture<Search::IReverseSearchResult::Handle> GetSelectionAsync(
        const Library::LONGPOSITION& position, const MapReader::CObjectId& objectId) override
    {
        if (m_mode != Answers)
            return Unanswered<Search::IReverseSearchResult::Handle>();
        return Engine().GetSelectionAsync(position, objectId);
    }
    Library::CFuture<std::vector<Search::IReverseSearchResult::Handle>> GetSelectionsAsync(
        const Library::LONGPOSITION& position, const SelectionsQuery& query) override
    {
        if (m_mode != Answers)
            return Unanswered<std::vector<Search::IReverseSearchResult::Handle>>();
        return Engine().GetSelectionsAsync(position, query);
    }

private:
    Search::ISDKReverseGeocoder& Engine() const
    {
        if (!m_pEngine)
            throw std::logic_error("FailingReverseGeocoder: no geocoder to answer with");
        return *m_pEngine;
    }

    template <class T> Library::CFuture<T> Unanswered()
    {
        if (m_mode == Fails)
            return Library::MakeExceptionalFuture<T>(std::make_exception_ptr(std::runtime_error("the map is unreadable")));
        // A promise dropped unfulfilled fails its future.
        auto promise = std::make_shared<Library::CPromise<T>>();
        Library::CFuture<T> future = promise->GetFuture();
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_held.push_back(std::move(promise));
        return future;
    }

    std::atomic<Search::ISDKReverseGeocoder*> m_pEngine{nullptr};
    std::atomic<Mode> m_mode{Answers};
    std::mutex m_mutex;
    std::vector<std::shared_ptr<void>> m_held;
};
}  // namespace NavigationTest
