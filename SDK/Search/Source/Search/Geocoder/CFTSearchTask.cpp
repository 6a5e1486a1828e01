#include "Search/Source/Search/Geocoder/CFTSearchTask.h"

#include "Search/Source/Search/Geocoder/CGeocoderBase.h"
#include "Search/Source/Search/Geocoder/CGeocoderSet.h"
#include "Search/Source/Search/Geocoder/IOnlineSearchProvider.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/WhenAll.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

namespace Search
{
namespace
{
// The text up to its count-th code point: the rest of a long text is not even walked.
Root::CString FirstCharacters(const Root::CString& text, uint32_t count)
{
    Root::Utf8Iterator end = text.begin();
    for (uint32_t i = 0; i < count && end != text.end(); ++i)
        ++end;
    return end == text.end() ? text : text.Left(end);
}

using Answer = Library::CFuture<CGeocoderSearchResult>;

Answer Ask(const std::shared_ptr<CGeocoderBase>& geocoder, CFTSearchTask& task)
{
    if (!geocoder)
        return Library::MakeReadyFuture(CGeocoderSearchResult());
    return Library::FutureOfCall([&] { return geocoder->Search(task, task.GetTokens()); });
}

// The geocoder of the words: the online one for an online request while the service can be used, else the maps'
// (never both).
const std::shared_ptr<CGeocoderBase>& TextGeocoder(const CFTSearchTask& task, const CGeocoderSet& geocoders)
{
    const bool online = task.GetRequest().IsOnline() && IsOnlineUsable(task.GetOnlineSearchProvider());
    return online ? geocoders.m_online : geocoders.m_map;
}

// Every answer has come: their results in order and their states merged, or the first failure in order.
CGeocoderSearchResult Merge(std::span<Answer> answers)
{
    CGeocoderSearchResult merged;
    for (Answer& answer : answers)
        answer.CheckFutureState();
    for (Answer& answer : answers)
    {
        CGeocoderSearchResult result = answer.GetValue();
        merged.m_state = CFTSearchTask::MergeState(merged.m_state, result.m_state);
        // Mostly one answer has results: its list is taken over, not copied.
        if (merged.m_results.empty())
            merged.m_results = std::move(result.m_results);
        else
            std::move(result.m_results.begin(), result.m_results.end(), std::back_inserter(merged.m_results));
    }
    return merged;
}

// The value of a search: its results by rank, or none and the state cancelled when the search was cancelled.
CGeocoderSearchResult Ordered(const CFTSearchTask& task, CGeocoderSearchResult result)
{
    std::sort(result.m_results.begin(), result.m_results.end(), CSearchResultRankComparator());
    if (task.IsCanceled())
    {
        result.m_results.clear();
        if (result.m_state == Success || result.m_state == Cancelled)
            result.m_state = Cancelled;
    }
    return result;
}

// Asks the coordinate geocoder and then, unless it found something, the others; orders the results in the step
// that has them, not in one more step after it.
Answer Run(const std::shared_ptr<CFTSearchTask>& self, const std::shared_ptr<const CGeocoderSet>& geocoders)
{
    return Ask(geocoders->m_coordinate, *self)
        .Then(
            [self, geocoders](Answer coordinate) -> Answer
            {
                CGeocoderSearchResult found = coordinate.GetValue();
                if (!found.m_results.empty())
                    return Library::MakeReadyFuture(Ordered(*self, std::move(found)));
                // The geocoder of the words (the maps' or the online one) is asked last, as it may do its lookups
                // on the spot: the others are under way by then. Their answers keep the order words, contacts,
                // history, favourites, custom POIs; one that the request gives nothing to search (mostly no client
                // data) is not asked, as it would add nothing.
                const auto others = {&geocoders->m_contacts, &geocoders->m_history, &geocoders->m_favorites,
                                     &geocoders->m_customPois};
                // The answers in place: the step that merges them holds them without a vector of its own.
                std::array<Answer, 5> answers;
                size_t asked = 1;
                for (const std::shared_ptr<CGeocoderBase>* geocoder : others)
                {
                    if (*geocoder && (*geocoder)->Searches(self->GetRequest()))
                        answers[asked++] = Ask(*geocoder, *self);
                }
                answers.front() = Ask(TextGeocoder(*self, *geocoders), *self);
                // The others mostly answer at once: then only the answer to the words is waited for, which
                // fails the merge first when it fails.
                if (std::all_of(answers.begin() + 1, answers.begin() + asked,
                                [](const Answer& answer) { return answer.IsReady(); }))
                {
                    // The work held by the answer to the words holds the others alone, not that answer itself.
                    Answer words = std::move(answers.front());
                    return words.Then(
                        [self, geocoders, answers = std::move(answers), asked](Answer done) mutable
                        {
                            answers.front() = std::move(done);
                            return Ordered(*self, Merge(std::span(answers).first(asked)));
                        },
                        Library::InlineExecutor());
                }
                // Every geocoder is waited for, also after one failed: none outlives the search it works for.
                return Library::WhenAll(answers.begin(), answers.begin() + asked)
                    .Then(
                        [self, geocoders](Library::CFuture<std::vector<Answer>> all)
                        {
                            std::vector<Answer> answers = all.GetValue();
                            return Ordered(*self, Merge(answers));
                        },
                        Library::InlineExecutor());
            },
            Library::InlineExecutor());
}
}  // namespace

CFTSearchTask::CFTSearchTask(CSearchRequest request, std::shared_ptr<IOnlineSearchProvider> provider)
    : m_request(std::move(request)), m_provider(std::move(provider))
{
}

std::vector<Root::CString> CFTSearchTask::Tokens(const Root::CString& input)
{
    // Room for the words of most inputs at once, rather than growing it word by word.
    constexpr size_t kUsualWords = 8;
    std::vector<Root::CString> tokens;
    tokens.reserve(kUsualWords);
    StringUtils::getUpperAsciiTokens(FirstCharacters(input, CSearchRequest::kMaxInputLength), tokens);
    for (Root::CString& token : tokens)
        token = FirstCharacters(token, CSearchRequest::kMaxWordLength);
    return tokens;
}

ESearchResultState CFTSearchTask::MergeState(ESearchResultState merged, ESearchResultState state)
{
    if (merged == Success || (merged == Cancelled && state != Success))
        return state;
    return merged;
}

Library::CFuture<CGeocoderSearchResult> CFTSearchTask::ExecuteAsync(std::shared_ptr<const CGeocoderSet> geocoders)
{
    m_tokens = Tokens(m_request.GetInput());
    if (m_tokens.empty())
        return Library::MakeReadyFuture(CGeocoderSearchResult());
    return Run(shared_from_this(), geocoders);
}
}  // namespace Search
