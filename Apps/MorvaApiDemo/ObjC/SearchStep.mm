#import "MorvaApiDemo/ObjC/SearchStep.h"

#import "MorvaApiDemo/ObjC/StartStep.h"
#import "ObjC/Search/MVReverseSearch.h"
#import "ObjC/Search/MVSearch.h"

#include "MorvaApiDemo/Common/SearchCases.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace MorvaApiDemo
{
namespace
{
std::string Text(NSString* text)
{
    return text != nil ? std::string([text UTF8String]) : std::string();
}

std::string Failure(const char* what, MVSearchResultState state)
{
    return state == MVSearchResultStateSuccess ? std::string()
                                               : std::string(what) + " failed: state " + std::to_string(state);
}

MVGeoCoordinate* Coordinate(Degrees at)
{
    return [[[MVGeoCoordinate alloc] initWithLatitude:at.latitude longitude:at.longitude] autorelease];
}

std::optional<Degrees> DegreesOf(MVGeoCoordinate* at)
{
    return at != nil ? std::optional<Degrees>(Degrees{[at latitude], [at longitude]}) : std::nullopt;
}

std::string Title(MVSearchResult* result)
{
    return Text([[[(MVCustomSearchResult*)result resultLabels] title] value]);
}

FoundResult Found(MVSearchResult* result)
{
    if ([result isKindOfClass:[MVMapSearchResult class]])
    {
        MVMapSearchResult* const map = (MVMapSearchResult*)result;
        MVMapSearchResultLabels* const labels = [map resultLabels];
        std::array<std::string, 9> names;
        names[0] = Text([[labels country] value]);
        names[1] = Text([[labels postal] value]);
        names[2] = Text([[labels city] value]);
        names[3] = Text([[labels street] value]);
        names[4] = Text([[labels addressPoint] value]);
        names[5] = Text([[labels postalAddress] value]);
        names[6] = Text([[labels poiCategoryGroup] value]);
        names[7] = Text([[labels poiCategory] value]);
        names[8] = Text([[labels poi] value]);
        return {MapResultLabel(names), MapResultKind([map mapResultType])};
    }
    switch ([result type])
    {
    case MVSearchResultTypeCoordinate:
        return {Text([(MVCoordinateSearchResult*)result name]), "coordinate"};
    case MVSearchResultTypeContact:
        return {Title(result), "contact"};
    case MVSearchResultTypeHistory:
        return {Title(result), "history"};
    case MVSearchResultTypeFavorite:
        return {Title(result), "favorite"};
    case MVSearchResultTypeCustomPoi:
        return {Title(result), "custom POI"};
    default:
        return {};
    }
}

// The step's search objects and the last results, for as long as the step's calls hold them.
struct Searching
{
    Searching() : search([[MVSearch alloc] init]), reverse([[MVReverseSearch alloc] init]) {}
    ~Searching()
    {
        [search release];
        [reverse release];
        [results release];
        [around release];
    }
    Searching(const Searching&) = delete;
    Searching& operator=(const Searching&) = delete;

    MVSearch* const search;
    MVReverseSearch* const reverse;
    NSArray* results = nil;
    MVGeoCoordinate* around = nil;
};

}  // namespace

SearchApi ObjCSearchApi()
{
    const auto held = std::make_shared<Searching>();
    SearchApi api;
    api.search = [held](const std::string& text, Degrees around, auto answer)
    {
        [held->around release];
        held->around = [Coordinate(around) retain];
        MVSearchRequest* const request =
            [[[MVSearchRequest alloc] initWithQuery:[NSString stringWithUTF8String:text.c_str()]
                                         atLocation:held->around] autorelease];
        // In the engine's own language, as the host searches.
        [request setPreferredLanguage:nil];
        [held->search startSearchRequest:request
                          withCompletion:[=](NSArray* results, MVSearchResultState state)
                          {
                              [results retain];
                              [held->results release];
                              held->results = results;
                              std::vector<FoundResult> found;
                              for (NSUInteger at = 0; at < [results count]; ++at)
                                  found.push_back(Found([results objectAtIndex:at]));
                              answer(std::move(found), Failure("the search", state));
                          }];
    };
    api.position = [held](std::size_t index, auto answer)
    {
        MVSearchResult* const result = [held->results objectAtIndex:index];
        if (![result isKindOfClass:[MVMapSearchResult class]])
            return answer(DegreesOf([result coordinate]), {});
        [held->search
            startSearchDetailRequest:[[[MVSearchResultDetailRequest alloc] initWithResult:result
                                                                               atLocation:held->around] autorelease]
                      withCompletion:[=](MVSearchResultDetail* detail, MVSearchResultState state)
                      { answer(DegreesOf([detail coordinate]), Failure("the detail", state)); }];
    };
    api.reverse = [held](Degrees at, auto answer)
    {
        [held->reverse reverseSearchWithCoordinate:Coordinate(at)
                                    withCompletion:[=](NSArray* results)
                                    {
                                        std::vector<FoundAddress> addresses;
                                        for (NSUInteger i = 0; i < [results count]; ++i)
                                        {
                                            MVReverseSearchResult* const result = [results objectAtIndex:i];
                                            MVReverseSearchResultDescription* const texts = [result resultDescription];
                                            addresses.push_back({Text([texts street]), Text([texts houseNumber]),
                                                                 Text([texts city]), [result distance]});
                                        }
                                        answer(std::move(addresses), {});
                                    }];
    };
    return api;
}

void SearchAndAddress(const StepRun& step, const DemoServers& servers)
{
    RunSearchStep(step, servers, ObjCFramework(), ObjCSearchApi());
}
}  // namespace MorvaApiDemo
