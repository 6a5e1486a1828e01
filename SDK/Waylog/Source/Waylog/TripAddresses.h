#pragma once

#include "Waylog/Source/Trip/Annotation.h"

#include "Library/Source/Async/CFuture.h"

#include <memory>
#include <mutex>

namespace Library
{
class CDispatcher;
class CTimer;
class IExecutor;
}  // namespace Library

namespace Search
{
class ISDKReverseGeocoder;
}  // namespace Search

namespace Waylog
{
// The annotation's street, house numbers and city on one line, the parts it has joined: "Main 10/12, Town",
// "Austrasse, Vaduz" for a street without numbers, "11/11, Fontvieille" for numbers without a street.
Root::CString OneLine(const Annotation& annotation);

// The addresses of a trip's ends, from the search module's reverse geocoder: the road at the end's position and its
// description give the country code, city, area, street, house numbers and road number, and the one-line form
// (OneLine). A watchdog logs "Alarm! nullptr" when an answer takes more than 10 s, and the future then ends with
// false; an answer that comes later still fills the annotation.
//
//   addresses.Fill(trip->GetStartPoint()).Then([](auto found) { ... }, Library::InlineExecutor());
class TripAddresses
{
public:
    // The fields are written under the lock, the one that guards the trips whose ends they are.
    TripAddresses(Search::ISDKReverseGeocoder& reverse, Library::CDispatcher& dispatcher, Library::CTimer& timer,
                  Library::IExecutor& pool, std::mutex& fields)
        : m_reverse(reverse), m_dispatcher(dispatcher), m_timer(timer), m_pool(pool), m_fields(fields)
    {
    }

    // Never fails: true when a description was found and copied, false when there was none or any step failed
    // (the annotation is then as it was); true at once, with a warning "Invalid point for reverse geocoding" and
    // nothing asked, for an annotation without a valid position. To be called holding no lock.
    Library::CFuture<bool> Fill(const std::shared_ptr<Annotation>& annotation);

private:
    Search::ISDKReverseGeocoder& m_reverse;
    Library::CDispatcher& m_dispatcher;
    Library::CTimer& m_timer;
    Library::IExecutor& m_pool;
    std::mutex& m_fields;
    const std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};
}  // namespace Waylog
