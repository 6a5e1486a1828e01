#include "Waylog/Source/Waylog/TripAddresses.h"

#include "Waylog/Source/Waylog/Alarm.h"

#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "Root/Source/Log/Log.h"

#include <atomic>
#include <exception>
#include <memory>

namespace Waylog
{
namespace
{
constexpr units::time::second_t kSlowAnswer{10.0};

// Whether the address was found, given once: by the answer, or as none by the watchdog when the answer is slow.
class Outcome
{
public:
    Library::CFuture<bool> Future() { return m_promise.GetFuture(); }
    void Give(bool found)
    {
        if (!m_given.exchange(true))
            m_promise.SetValue(found);
    }

private:
    Library::CPromise<bool> m_promise;
    std::atomic<bool> m_given{false};
};

// The annotation's fields from the description; throws std::invalid_argument, changing nothing, when its country
// text is no code.
void CopyInto(Annotation& annotation, const Search::IReverseSearchDetail& detail)
{
    const Library::CIso iso(detail.GetName(Search::CountryIso).GetBuffer());
    annotation.iso = iso;
    annotation.city = detail.GetName(Search::City);
    annotation.area = detail.GetName(Search::BuiltUpArea);
    annotation.street = detail.GetName(Search::Street);
    annotation.numberLeft = detail.GetName(Search::NumberLeft);
    annotation.numberRight = detail.GetName(Search::NumberRight);
    annotation.roadNumber = detail.GetName(Search::RoadNumbers);
    annotation.formatted = OneLine(annotation);
}
}  // namespace

Root::CString OneLine(const Annotation& annotation)
{
    // "10/12" for both sides' numbers, the one side's alone, nothing without: no bare slash.
    Root::CString numbers = annotation.numberLeft;
    if (!numbers.IsEmpty() && !annotation.numberRight.IsEmpty())
        numbers += "/";
    numbers += annotation.numberRight;
    Root::CString line = annotation.street;
    if (!line.IsEmpty() && !numbers.IsEmpty())
        line += " ";
    line += numbers;
    if (!line.IsEmpty() && !annotation.city.IsEmpty())
        line += ", ";
    return line + annotation.city;
}

Library::CFuture<bool> TripAddresses::Fill(const std::shared_ptr<Annotation>& annotation)
{
    Library::LONGPOSITION position;
    {
        const std::lock_guard lock(m_fields);
        position = annotation->position;
    }
    if (!position.IsValid())
    {
        MORVA_LOG(Warn) << "Invalid point for reverse geocoding";
        return Library::MakeReadyFuture(true);
    }
    // A trip waits for its end's address no longer than the watchdog: while it waits, positions are dropped. An answer
    // that comes later still fills the annotation.
    const auto outcome = std::make_shared<Outcome>();
    const auto alarm =
        std::make_shared<Alarm>(m_dispatcher, m_timer, nullptr, [outcome] { outcome->Give(/*found=*/false); });
    alarm->Start(kSlowAnswer);
    m_reverse.GetSelectionAsync(position)
        .Then(
            [](Library::CFuture<Search::IReverseSearchResult::Handle> found)
            {
                const Search::IReverseSearchResult::Handle road = found.GetValue();
                return road ? road->GetDescription() : Library::MakeReadyFuture(Search::IReverseSearchDetail::Ptr());
            },
            Library::InlineExecutor())
        .Then(
            [this, alive = std::weak_ptr<const bool>(m_alive), annotation,
             alarm](Library::CFuture<Search::IReverseSearchDetail::Ptr> described)
            {
                const Search::IReverseSearchDetail::Ptr detail = described.GetValue();
                // An answer later than the trip log itself is dropped.
                const std::shared_ptr<const bool> living = alive.lock();
                if (detail && living)
                {
                    const std::lock_guard lock(m_fields);
                    CopyInto(*annotation, *detail);
                }
                alarm->Stop();
                return detail != nullptr;
            },
            Library::InlineExecutor())
        .OnFailure(
            [alarm](std::exception_ptr)
            {
                alarm->Stop();
                return false;
            },
            m_pool)
        .Then([outcome](Library::CFuture<bool> found) { outcome->Give(found.GetValue()); }, Library::InlineExecutor());
    return outcome->Future();
}
}  // namespace Waylog
