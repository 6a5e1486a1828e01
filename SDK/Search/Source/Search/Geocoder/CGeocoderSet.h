#pragma once

#include <memory>

namespace Search
{
class CGeocoderBase;

// The geocoders of the search module, shared by the front and each running search: a search keeps the set it
// started with alive until every one of its geocoders has answered. A missing geocoder answers nothing.
struct CGeocoderSet
{
    std::shared_ptr<CGeocoderBase> m_map;  // the offline full-text search of the loaded maps
    std::shared_ptr<CGeocoderBase> m_history;
    std::shared_ptr<CGeocoderBase> m_favorites;
    std::shared_ptr<CGeocoderBase> m_customPois;
    std::shared_ptr<CGeocoderBase> m_coordinate;
    std::shared_ptr<CGeocoderBase> m_contacts;
    std::shared_ptr<CGeocoderBase> m_online;  // the task's online search provider
};
}  // namespace Search
