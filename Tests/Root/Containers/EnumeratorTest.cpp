/*
 * Checks three enumerators behind one interface: one over a container of shared pointers, one that
 * hands out pointers into a shared vector, and one that maps another enumerator's items through a
 * function. Each keeps a position that GetNext and GetNextLent both advance; past the end they
 * give null until Reset. The first returns a shared owner, the second a plain pointer that the
 * caller doesn't own. Helpers build a sequence of places and drain it to names.
 */
#include "Root/Source/Containers/CAliasingEnumerator.h"
#include "Root/Source/Containers/CContainerEnumerator.h"
#include "Root/Source/Containers/CEnumeratorLambdaDecorator.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
struct IPlace
{
    virtual ~IPlace() = default;
    virtual std::string GetName() const = 0;
};

// Concrete place that MakePlaces stores by value in a vector, which is the layout the aliasing
// enumerator hands out as interface pointers.
struct CPlace : IPlace
{
    explicit CPlace(std::string name) : m_name(std::move(name)) {}
    std::string GetName() const override { return m_name; }
    std::string m_name;
};

using CPlaces = Root::IEnumerator<std::shared_ptr<IPlace>>;

// Stops at the first empty item, so a null held in the middle would cut the list short. The
// enumerator is left at its end and needs a Reset before another walk.
std::vector<std::string> Drain(CPlaces& places)
{
    std::vector<std::string> names;
    for (auto place = places.GetNext(); place; place = places.GetNext())
    {
        names.push_back(place->GetName());
    }
    return names;
}

std::shared_ptr<CPlaces> MakePlaces(std::vector<std::string> names)
{
    auto places = std::make_shared<std::vector<CPlace>>();
    for (std::string& name : names)
    {
        places->emplace_back(std::move(name));
    }
    // The vector's ownership moves into the enumerator, so from here on only the enumerator and
    // the items it hands out keep the places alive.
    return std::make_shared<Root::CAliasingEnumerator<std::vector<CPlace>, IPlace>>(std::move(places));
}
}  // namespace

TEST(Enumerator, ContainerEnumeratorEndsWithEmptyItemsAndResets)
{
    std::vector<std::shared_ptr<IPlace>> vector = {std::make_shared<CPlace>("a"), std::make_shared<CPlace>("b")};
    Root::CContainerEnumerator<std::vector<std::shared_ptr<IPlace>>> places(vector);
    EXPECT_EQ(places.GetCount(), 2u);
    EXPECT_EQ(Drain(places), (std::vector<std::string>{"a", "b"}));
    // Asking twice shows that the end is stable and doesn't wrap round to the first item.
    EXPECT_EQ(places.GetNext(), nullptr);
    EXPECT_EQ(places.GetNext(), nullptr);

    places.Reset();
    EXPECT_EQ(places.GetNext(), vector[0]);
}

TEST(Enumerator, ContainerEnumeratorOverAnOrderedSet)
{
    auto first = std::make_shared<int>(1);
    auto second = std::make_shared<int>(2);
    // The set drops the repeated pointer, which leaves two items. It orders them by address, so
    // the test collects them in a set and doesn't expect a certain sequence.
    Root::CContainerEnumerator<std::set<std::shared_ptr<int>>> numbers({second, first, second});
    EXPECT_EQ(numbers.GetCount(), 2u);
    std::set<std::shared_ptr<int>> seen;
    for (auto number = numbers.GetNext(); number; number = numbers.GetNext())
    {
        seen.insert(number);
    }
    EXPECT_EQ(seen, (std::set<std::shared_ptr<int>>{first, second}));
}

TEST(Enumerator, EmptyContainerHasNoFirstItem)
{
    Root::CContainerEnumerator<std::vector<std::shared_ptr<int>>> nothing({});
    EXPECT_EQ(nothing.GetCount(), 0u);
    EXPECT_EQ(nothing.GetNext(), nullptr);
    nothing.Reset();
    EXPECT_EQ(nothing.GetNext(), nullptr);
}

TEST(Enumerator, AliasingItemsKeepTheWholeVectorAlive)
{
    std::shared_ptr<IPlace> second;
    {
        std::shared_ptr<CPlaces> places = MakePlaces({"harbour", "station"});
        EXPECT_EQ(places->GetCount(), 2u);
        places->GetNext();
        // This pointer refers to one element but shares ownership of the whole vector, which is
        // why it can be used after the block ends.
        second = places->GetNext();
        EXPECT_EQ(places->GetNext(), nullptr);
        places->Reset();
        EXPECT_EQ(Drain(*places), (std::vector<std::string>{"harbour", "station"}));
    }
    // The enumerator is gone; the item still owns the vector.
    EXPECT_EQ(second->GetName(), "station");
}

TEST(Enumerator, AliasingWalkToEndGivesTheObjectsAndLeavesTheEnd)
{
    Root::CAliasingEnumerator<std::vector<CPlace>, IPlace> places(
        std::make_shared<std::vector<CPlace>>(std::vector<CPlace>{CPlace("harbour"), CPlace("station")}));
    places.GetNext();
    // One item has been taken already, yet the result is the whole vector, including that item.
    const std::vector<CPlace>& all = places.WalkToEnd();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].m_name, "harbour");
    // The walk leaves the position at the end, so only a Reset gives items again.
    EXPECT_EQ(places.GetNext(), nullptr);
    places.Reset();
    EXPECT_EQ(places.GetNext()->GetName(), "harbour");
}

TEST(Enumerator, LambdaDecoratorMapsEveryItem)
{
    auto toLength = [](const std::shared_ptr<IPlace>& place)
    { return std::make_shared<size_t>(place->GetName().size()); };
    // The count comes through from the wrapped enumerator; the function changes the items and not
    // their number.
    Root::CEnumeratorLambdaDecorator<std::shared_ptr<size_t>, std::shared_ptr<CPlaces>, decltype(toLength)> lengths(
        MakePlaces({"a", "abcd"}), toLength);

    EXPECT_EQ(lengths.GetCount(), 2u);
    EXPECT_EQ(*lengths.GetNext(), 1u);
    EXPECT_EQ(*lengths.GetNext(), 4u);
    // The function dereferences its argument, so the decorator has to return empty at the end
    // without calling it.
    EXPECT_EQ(lengths.GetNext(), nullptr);
    EXPECT_EQ(lengths.GetNext(), nullptr);

    lengths.Reset();
    EXPECT_EQ(*lengths.GetNext(), 1u);
}

// Each implementation's lent step walks the objects GetNext shares, ends with null every time and starts again
// after Reset.
TEST(Enumerator, LentStepsWalkTheObjectsThatGetNextShares)
{
    std::vector<std::shared_ptr<IPlace>> vector = {std::make_shared<CPlace>("a"), std::make_shared<CPlace>("b")};
    auto identity = [](std::shared_ptr<IPlace> place) { return place; };
    Root::CContainerEnumerator<std::vector<std::shared_ptr<IPlace>>> container(vector);
    const std::shared_ptr<CPlaces> aliasing = MakePlaces({"a", "b"});
    Root::CEnumeratorLambdaDecorator<std::shared_ptr<IPlace>, std::shared_ptr<CPlaces>, decltype(identity)> decorator(
        MakePlaces({"a", "b"}), identity);
    // The table borrows the three enumerators through the common interface; they are locals that
    // outlive the loop.
    const struct
    {
        const char* kind;
        CPlaces* places;
    } cases[] = {{"container", &container}, {"aliasing", aliasing.get()}, {"decorator", &decorator}};
    for (const auto& [kind, places] : cases)
    {
        SCOPED_TRACE(kind);
        const std::vector<std::string> shared = Drain(*places);
        // Drain left the enumerator at its end, so the lent walk would find nothing without this.
        places->Reset();
        std::vector<const IPlace*> lent;
        std::vector<std::string> names;
        for (const IPlace* place = places->GetNextLent(); place; place = places->GetNextLent())
        {
            lent.push_back(place);
            names.push_back(place->GetName());
        }
        EXPECT_EQ(names, shared);
        // A lent step past the end must stay null on repeated calls, and GetNext must agree, as
        // they share one position.
        EXPECT_EQ(places->GetNextLent(), nullptr);
        EXPECT_EQ(places->GetNextLent(), nullptr);
        EXPECT_EQ(places->GetNext(), nullptr);

        places->Reset();
        // One step of each kind after the Reset: GetNext gives the first object and the lent step
        // goes on to the second. The addresses match the first walk because the objects belong to
        // the underlying vectors; the identity function makes no new ones for the decorator.
        EXPECT_EQ(places->GetNext().get(), lent[0]);
        EXPECT_EQ(places->GetNextLent(), lent[1]);
    }
}

// A decorator's item lives only in the decorator: the object lent stays valid until the next step.
TEST(Enumerator, LambdaDecoratorKeepsTheLentItemUntilTheNextStep)
{
    auto toLength = [](const std::shared_ptr<IPlace>& place)
    { return std::make_shared<size_t>(place->GetName().size()); };
    Root::CEnumeratorLambdaDecorator<std::shared_ptr<size_t>, std::shared_ptr<CPlaces>, decltype(toLength)> lengths(
        MakePlaces({"abc", "abcdef"}), toLength);

    const size_t* first = lengths.GetNextLent();
    ASSERT_NE(first, nullptr);
    // The value has to be read before the next step, which may release the object this pointer
    // refers to.
    EXPECT_EQ(*first, 3u);
    const size_t* second = lengths.GetNextLent();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(*second, 6u);
    EXPECT_EQ(lengths.GetNextLent(), nullptr);
}

// An empty item that a container holds is lent as null, as GetNext gives it empty.
TEST(Enumerator, EmptyItemOfAContainerIsLentAsNull)
{
    const auto place = std::make_shared<CPlace>("a");
    Root::CContainerEnumerator<std::vector<std::shared_ptr<IPlace>>> places({nullptr, place});
    // Null here stands for the stored empty item and not for the end: the next step still gives
    // the place. A loop that stops at null would miss it.
    EXPECT_EQ(places.GetNextLent(), nullptr);
    EXPECT_EQ(places.GetNextLent(), place.get());
}
