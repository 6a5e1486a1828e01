/*
 * Parses the reply body and turns each array element into a search result, dropping the ones that
 * cannot be used. ReadAutocompleteBody loads the JSON and calls ReadResult per element; a null
 * from there means "skip this one" and does not fail the reply. ReadResult fills two objects side
 * by side, the result and its online id, and joins them at the end.
 */
#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/AutocompleteReply.h"

#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/SearchReplyFields.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"

#include "Search/Source/Search/Geocoder/CMapSearchResult.h"

#include <utility>

namespace Online
{
namespace
{
// Each entry of a kind's highlights is [first, second]; a shorter entry holds no pair and is skipped.
void ReadHighlights(const Root::JSONObject& result, Search::CMapSearchResult& out)
{
    const Root::JSONObject* highlights = JsonMember(&result, "highlights");
    for (size_t i = 0; i < out.m_highlights.size(); ++i)
    {
        // The position in m_highlights selects the key in typeKeys(), so both must list the kinds
        // in the same order.
        for (const auto& entry : JsonElements(JsonMember(highlights, typeKeys()[i].GetBuffer())))
        {
            // Values after the second are ignored: [0, 3, 9] is stored as (0, 3).
            const Root::JSONObject::ElementList& pair = JsonElements(entry.get());
            if (pair.size() >= 2)
                out.m_highlights[i].emplace_back(pair[0]->GetValueAsInt(), pair[1]->GetValueAsInt());
        }
    }
}

std::shared_ptr<Search::CMapSearchResult> ReadResult(const Root::JSONObject& element)
{
    auto result = std::make_shared<Search::CMapSearchResult>();
    auto id = std::make_shared<Search::COnlineSearchResultId>();
    id->m_resultId = JsonText(&element, "id");
    // The starting value is a placeholder; it is not used when parseType fails, as the element is
    // then dropped.
    Search::SearchData::Type kind = Search::SearchData::Country;
    if (!parseType(element, kind))
        return nullptr;
    id->m_type = kind;
    if (!parseTypeStringArray("names", element, result->m_names))
        return nullptr;
    ReadHighlights(element, *result);
    if (!parseTypeStringArray("languages", element, result->m_nameLanguages))
        return nullptr;
    // Score, category, group and position may be absent, in which case the result keeps its
    // default for that field.
    if (const Root::JSONObject* score = JsonMember(&element, "score"))
        result->m_rank = static_cast<float>(score->GetValueAsDouble());
    if (const Root::JSONObject* category = JsonMember(&element, "category_id"))
        result->m_poiCategoryId = static_cast<uint32_t>(category->GetValueAsInt());
    if (const Root::JSONObject* group = JsonMember(&element, "group_id"))
        result->m_poiGroupId = static_cast<uint32_t>(group->GetValueAsInt());
    if (const Root::JSONObject* position = JsonMember(&element, "approximate_possition"))
        result->m_position = parsePositionEntry(position);
    parseWords(JsonMember(&element, "matched_words"), id->m_matchedWords);
    parseWords(JsonMember(&element, "unmatched_words"), id->m_unmatchedWords);
    id->m_iso = ReadIso(element);
    // The id is given away here, so everything written to it has to come before this line.
    result->m_id = std::move(id);
    // Checked last, so one test covers both an absent position and an unusable one.
    return result->m_position.IsValid() ? result : nullptr;
}
}  // namespace

Search::CGeocoderSearchResult ReadAutocompleteBody(const Root::CString& body)
{
    Root::JSONObject reply;
    if (!reply.Load(body.GetBuffer(), body.GetBufferSize()))
        return {Search::OnlineError4, {}};
    Search::CGeocoderSearchResult answer;
    // Three elements of which one is dropped give two results, and an empty array gives an empty
    // list, not OnlineError4.
    for (const auto& element : JsonElements(&reply))
    {
        if (std::shared_ptr<Search::CMapSearchResult> result = ReadResult(*element))
            answer.m_results.push_back(std::move(result));
    }
    return answer;
}
}  // namespace Online
