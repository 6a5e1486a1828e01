/*
 * Checks how a DynamicPenalty keeps its three kinds of avoids: road elements, countries and
 * traffic events. Road elements and events are kept in the order added, duplicates included, and a
 * removal takes out every entry with the same unique id. Countries form a set. The helpers build
 * entries from an id and a label, then read the labels back, so a test can tell entries with equal
 * ids apart.
 */
#include "Core/Routing/DynamicPenalty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Morva::Router::DynamicPenalty;
using Morva::Router::RoadElement;
using Morva::Traffic::TrafficNotificationInfo;

// The id is what removal compares; the name only shows which entries are left.
std::shared_ptr<RoadElement> Element(const std::string& uniqueId, const std::string& name)
{
    auto element = std::make_shared<RoadElement>();
    element->uniqueId = uniqueId;
    element->roadName = name;
    return element;
}

// The delay serves as the label here, as the road name does for elements.
TrafficNotificationInfo Event(const std::string& uniqueId, double delay)
{
    TrafficNotificationInfo event;
    event.uniqueId = uniqueId;
    event.delay = delay;
    return event;
}

// Returns names rather than ids, because several entries in these tests share one id.
std::vector<std::string> NamesOf(const DynamicPenalty& penalty)
{
    std::vector<std::string> names;
    for (const std::shared_ptr<RoadElement>& element : penalty.GetRoadElementAvoids())
        names.push_back(element->roadName);
    return names;
}

std::vector<double> DelaysOf(const DynamicPenalty& penalty)
{
    std::vector<double> delays;
    for (const TrafficNotificationInfo& event : penalty.GetTrafficAvoids())
        delays.push_back(event.delay);
    return delays;
}

TEST(DynamicPenaltyTest, RoadElementsGoByTheirUniqueIdsInTheirOrder)
{
    DynamicPenalty penalty;
    const std::shared_ptr<RoadElement> quay = Element("4711", "Quai Albert 1er");
    penalty.AddRoadElementAvoid(quay);
    penalty.AddRoadElementAvoid(Element("12", "Avenue de la Costa"));
    // Neither the same pointer again nor another element with a known id is merged, while a null
    // element is not added: six calls leave five entries.
    penalty.AddRoadElementAvoid(quay);
    penalty.AddRoadElementAvoid(Element("4711", "the same piece on another route"));
    penalty.AddRoadElementAvoid(nullptr);
    penalty.AddRoadElementAvoid(Element("13", "Boulevard Albert 1er"));
    EXPECT_EQ(NamesOf(penalty), (std::vector<std::string>{"Quai Albert 1er", "Avenue de la Costa", "Quai Albert 1er",
                                                         "the same piece on another route", "Boulevard Albert 1er"}));

    // A new object that shares nothing but the id removes all three "4711" entries, and the two
    // others keep their order.
    penalty.RemoveRoadElementAvoid(Element("4711", "any of that id"));
    EXPECT_EQ(NamesOf(penalty), (std::vector<std::string>{"Avenue de la Costa", "Boulevard Albert 1er"}));
    // Removing null or an unknown id leaves the list as it was.
    penalty.RemoveRoadElementAvoid(nullptr);
    penalty.RemoveRoadElementAvoid(Element("99", "none of these"));
    EXPECT_EQ(NamesOf(penalty), (std::vector<std::string>{"Avenue de la Costa", "Boulevard Albert 1er"}));
    penalty.RemoveAllRoadElementAvoids();
    EXPECT_TRUE(penalty.GetRoadElementAvoids().empty());
}

TEST(DynamicPenaltyTest, CountriesOnceAndTrafficEventsByTheirUniqueIds)
{
    DynamicPenalty penalty;
    penalty.AddCountryAvoid("at");
    // Added twice but held once, so the single removal below is enough to be rid of it.
    penalty.AddCountryAvoid("at");
    penalty.AddCountryAvoid("fr");
    EXPECT_EQ(penalty.GetCountryAvoids(), (std::unordered_set<std::string>{"at", "fr"}));
    penalty.RemoveCountryAvoid("de");
    penalty.RemoveCountryAvoid("at");
    EXPECT_EQ(penalty.GetCountryAvoids(), std::unordered_set<std::string>{"fr"});

    penalty.AddTrafficAvoid(Event("4711", 60.0));
    penalty.AddTrafficAvoid(Event("12", 30.0));
    penalty.AddTrafficAvoid(Event("4711", 90.0));
    penalty.RemoverTrafficAvoid(Event("99", 0.0));
    EXPECT_EQ(DelaysOf(penalty), (std::vector<double>{60.0, 30.0, 90.0}));
    // The delay of 0 matches neither entry, yet those of 60 and 90 both go: only the id counts.
    penalty.RemoverTrafficAvoid(Event("4711", 0.0));
    EXPECT_EQ(DelaysOf(penalty), std::vector<double>{30.0});

    penalty.AddRoadElementAvoid(Element("13", "Boulevard Albert 1er"));
    DynamicPenalty moved;
    // From here on only the target is read; the moved-from object is not used again.
    moved = std::move(penalty);
    EXPECT_EQ(moved.GetCountryAvoids().size(), 1u);
    EXPECT_EQ(NamesOf(moved), std::vector<std::string>{"Boulevard Albert 1er"});
    // One call empties all three collections, including the traffic event of delay 30 that was not
    // removed before.
    moved.RemoveAllAvoids();
    EXPECT_TRUE(moved.GetCountryAvoids().empty());
    EXPECT_TRUE(moved.GetRoadElementAvoids().empty());
    EXPECT_TRUE(moved.GetTrafficAvoids().empty());
}
}  // namespace
