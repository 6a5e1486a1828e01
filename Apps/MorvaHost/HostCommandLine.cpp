/*
 * Turns the program's words into a HostCommandLine: a command, its arguments and up to two
 * folders, or else a help flag or an error text. ReadCommandLine looks for a request for help,
 * tests the first word with IsCommand, lets WordsOf say how many of the next words belong to the
 * command, and takes what remains as folders. The syntax of the larger commands is left to their
 * own readers, of which only the count and the error are used here. HostUsage builds the help
 * text. Nothing is run or printed; only the folder test looks at the disk.
 */
#include "MorvaHost/HostCommandLine.h"

#include "MorvaHost/AudioCommands.h"
#include "MorvaHost/MapArguments.h"
#include "MorvaHost/MapsArguments.h"
#include "MorvaHost/MatchArguments.h"
#include "MorvaHost/NavigateArguments.h"
#include "MorvaHost/OnlineCommands.h"
#include "MorvaHost/PositionArguments.h"
#include "MorvaHost/RemoteControlCommand.h"
#include "MorvaHost/RenderArguments.h"
#include "MorvaHost/RouteArguments.h"
#include "MorvaHost/TextArguments.h"
#include "MorvaHost/TripsArguments.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace MorvaHost
{
namespace
{
// These patterns make up help entries, and all but the one for gl-info also end the error for
// missing or wrong words, so a change here shows in both places.
constexpr std::string_view kSearchUsage = "search \"TEXT\"";
constexpr std::string_view kReverseUsage = "reverse LATITUDE LONGITUDE";
constexpr std::string_view kSkinsUsage = "skins [--set NAME]";
constexpr std::string_view kVoicesUsage = "voices [--lang LANGUAGE] [--server URL [--install ID]]";
constexpr std::string_view kSayUsage = "say \"TEXT\" [--voice DIR] [--wav FILE] [--virtual]";
constexpr std::string_view kPhrasesUsage =
    "phrases \"FROM\" \"TO\" [car|pedestrian] [--voice DIR] [--wav FILE] [--virtual]";
constexpr std::string_view kGLInfoUsage = "gl-info";
constexpr std::string_view kTextureUsage = "texture FILE OUT.png";

// How many of the words after the command it takes, or why it takes none.
struct CommandWords
{
    // Counted from the word after the command, and read only when error is empty.
    size_t used = 0;
    std::string error;
};

// Expects a command that IsCommand accepts: whatever no branch names falls through to the last
// lines and is read as drive. Words beyond those used are no error here, since ReadCommandLine
// goes on to try them as folders.
CommandWords WordsOf(const std::string& command, const std::vector<std::string>& words)
{
    // Asks for count words that are not empty and leaves any further ones alone. For "reverse
    // 43.7" the second word is missing, so the error is "reverse needs 2 words: reverse LATITUDE
    // LONGITUDE".
    const auto given = [&](size_t count, std::string_view usage) -> CommandWords
    {
        for (size_t i = 0; i < count; ++i)
        {
            if (i >= words.size() || words[i].empty())
                return {0, command + " needs " + std::to_string(count) + (count == 1 ? " word: " : " words: ") +
                               std::string(usage)};
        }
        return {count, {}};
    };
    if (command == "search")
        return given(1, kSearchUsage);
    if (command == "reverse")
        return given(2, kReverseUsage);
    // Takes no words, so whatever follows it must be a folder.
    if (command == "gl-info")
        return {0, {}};
    if (command == "online")
    {
        const std::string error = OnlineWordsError(words);
        // The words are counted only once they are known to be free of errors.
        return {error.empty() ? OnlineWordCount(words) : 0u, error};
    }
    if (command == "texture")
        return given(2, kTextureUsage);
    if (command == "maps")
    {
        const MapsWords maps = ReadMapsWords(words);
        return {maps.used, maps.error};
    }
    if (command == "route")
    {
        const RouteWords route = ReadRouteWords(words);
        return {route.used, route.error};
    }
    // Both commands share one reader, which is given the command's name along with the words.
    if (command == "render" || command == "labels")
    {
        const RenderWords render = ReadRenderWords(command, words);
        return {render.used, render.error};
    }
    if (command == "map")
    {
        const MapWords map = ReadMapWords(words);
        return {map.used, map.error};
    }
    if (command == "navigate" || command == "lane-assist")
    {
        const NavigateWords navigate = command == "navigate" ? ReadNavigateWords(words) : ReadLaneAssistWords(words);
        return {navigate.used, navigate.error};
    }
    if (command == "remote")
    {
        const RemoteWords remote = ReadRemoteWords(words);
        return {remote.used, remote.error};
    }
    if (command == "text")
    {
        const TextWords text = ReadTextWords(words);
        return {text.used, text.error};
    }
    if (command == "voices" || command == "say" || command == "phrases")
    {
        // The number matches the quoted texts in each command's usage: none for voices, one for
        // say, two for phrases.
        const AudioWords audio = ReadAudioWords(words, command == "voices" ? 0 : command == "say" ? 1 : 2);
        const std::string_view usage = command == "voices" ? kVoicesUsage
                                       : command == "say"  ? kSayUsage
                                                           : kPhrasesUsage;
        // The usage is added only to a real error. Added to an empty one it would make a good
        // command line look refused, since an error that is not empty means failure to the caller.
        return {audio.used, audio.error.empty() ? audio.error : audio.error + ": " + std::string(usage)};
    }
    if (command == "trips")
    {
        const TripsWords trips = ReadTripsWords(words);
        return {trips.used, trips.error};
    }
    if (command == "match")
    {
        const MatchWords match = ReadMatchWords(words);
        return {match.used, match.error};
    }
    if (command == "skins")
    {
        // Without --set the command takes nothing, and a word after it is left to be a folder.
        // "skins --set dark res" uses two words and leaves "res", while "skins --set" alone is an
        // error.
        if (words.empty() || words[0] != "--set")
            return {0, {}};
        return words.size() > 1 && !words[1].empty()
                   ? CommandWords{2, {}}
                   : CommandWords{0, "--set needs the name of a skin: " + std::string(kSkinsUsage)};
    }
    // Only replay and drive get this far.
    const PositionWords position = command == "replay" ? ReadReplayWords(words) : ReadDriveWords(words);
    return {position.used, position.error};
}

// The match is exact and minds case. A new command needs its name here, a branch in WordsOf and an
// entry in HostUsage; with the name alone its words would be read as drive's. A command's name
// wins over a folder of the same name in first place: "maps" is the command, "./maps" the folder.
bool IsCommand(const std::string& word)
{
    for (const char* command :
         {"search", "reverse", "route",   "drive",   "replay", "navigate", "lane-assist", "skins",  "text",   "voices",
          "say",    "phrases", "gl-info", "texture", "render", "labels",   "map",         "online", "remote", "trips",
          "match",  "maps"})
    {
        if (word == command)
            return true;
    }
    return false;
}

// The error code keeps a path that cannot be looked at from throwing; it simply counts as no
// folder. Relative paths are taken from the working directory.
bool IsFolder(const std::string& word)
{
    std::error_code error;
    return !word.empty() && std::filesystem::is_directory(word, error);
}

// Why a word that follows the command's words is no folder.
std::string Refusal(const std::string& command, const std::string& word)
{
    // Tested first, because the other two texts name the command. After "gl-info", the word
    // "--gui" is "no option of gl-info"; as the very first word it is "no command and no folder".
    if (command.empty())
        return "\"" + word + "\" is no command and no folder";
    if (word.starts_with('-'))
        return "\"" + word + "\" is no option of " + command;
    return "\"" + word + "\" is no word " + command + " takes and no folder";
}
}  // namespace

// Entries appear in the order of the calls below. The text is only returned, so showing it is up
// to the caller.
std::string HostUsage()
{
    std::string text =
        "usage: MorvaHost [COMMAND] [RESOURCES-FOLDER [DATA-FOLDER]]\n"
        "Tries the engine on the maps in the data folder's \"maps\" (by default the build's data folder, with\n"
        "the map built from the Monaco extract), with the engine's resources (by default the folder\n"
        "\"resources\" beside the program). Commands:\n";
    // One entry: the words indented by two spaces, then their explanation on a line of its own
    // indented by six. The explanation is not wrapped, however long it is.
    const auto command = [&text](std::string_view words, std::string_view what)
    { text.append("  ").append(words).append("\n      ").append(what).append("\n"); };
    // Stands for the empty command that ReadCommandLine leaves when the first word is not a
    // command.
    command("(none)", "tour the first map: its roads, places, POIs and routing graph around its centre");
    command(kSearchUsage, "find addresses and places");
    command(kReverseUsage, "what lies at a point");
    command(kRouteUsage, "compute a route, and draw it; with --explain say of each leg whether it went over the "
                         "routing overlay or was searched over the whole graph, and why");
    command(kDriveUsage, "drive a computed route at the speed of its roads (N times it with --speedup), writing its "
                         "fixes to an NMEA log in the data folder");
    command(kReplayUsage, "replay an NMEA log through the position module, along a route when one is given");
    command(kNavigateUsage,
            "navigate a computed route as an NMEA log's fixes come, printing the drive's events: "
            "fixes, navigation's signals, recomputes and the scout; with --analyzers warnings the speed limits, "
            "cameras and level crossings ahead too");
    command(kLaneAssistUsage,
            "navigate a computed route as an NMEA log's fixes come, on the virtual clock, with a lane-assist view of "
            "the generator named (simple unless old): each picture it shows written into OUTDIR as "
            "lane-assist-<t>.png, and an event line per picture naming its file and, per route road, the lanes "
            "highlighted (1 the rightmost)");
    command(kTripsRecordUsage,
            "replay an NMEA log through the position module into the trip log, printing each trip as it starts and "
            "as it is saved in its group (named after the UTC day) or discarded");
    command(kTripsListUsage, "the trip log's groups and trips with their addresses, distances, times and statistics; "
                             "with --json as one line of JSON too, with --svg the last trip's preview over the roads");
    command(kMatchUsage, "match an NMEA log's fixes to the roads after the fact, as an application's map matching "
                         "asks: each stretch matched with its confidence and the roads driven over it in order, each "
                         "with its fixes, and each stretch that no road explains; with --svg the roads matched drawn "
                         "over the trace");
    command(kSkinsUsage, "the skins and their sets, and every object the set (\"default\" unless named) resolves");
    command(kTextUsage, "draw a text through the platform text engine into a PNG");
    command(kVoicesUsage, "the installed voices, and the one detected for the language (the device's unless given); "
                          "with --server the voice packages of the content server at the server with what each is "
                          "here, and with --install that one installed with a progress bar");
    command(kSayUsage, "speak a text through the sound queue, into a WAV file when asked");
    command(kPhrasesUsage, "a route's junctions with their follow, prepare and approach sentences, spoken");
    command(kGLInfoUsage, "the OpenGL ES renderer's capability report (MESA_GLES_VERSION_OVERRIDE=2.0: OpenGL ES 2)");
    command(kTextureUsage, "load an image or texture file as the engine's texture, draw it into a render target and "
                           "write the picture");
    command(kRenderUsage, "one frame of the engine: the roads around the first map's centre as lines by class, "
                          "seen from above, with their bounds; with --gui the developer panels over it");
    command(kLabelsUsage, "the same frame with the roads' street names drawn as labels instead of the bounds, and "
                          "the label atlases' figures");
    // The online patterns are written out here, while the words themselves are checked by
    // OnlineWordsError, so the two have to be kept in step by hand.
    command("online search \"TEXT\" --server URL",
            "ask the online search service at the server (scheme, host and port) for suggestions of the text");
    command("online parking \"LAT, LON\" --server URL",
            "ask the parking service at the server for the parking places around the position, with a signed request");
    command("online fuel \"LAT, LON[; LAT, LON...]\" --server URL",
            "ask the fuel-prices service at the server for the petrol stations and their prices around the position, "
            "or for the station nearest to each point of a route");
    command("online cameras --server URL",
            "ask the incidents service at the server for the mobile speed cameras of the first map's rectangle");
    command("online incidents \"LAT, LON\" --server URL",
            "ask the incidents service at the server for the mobile speed cameras 0.3 degree around the position");
    command(kMapsUsage, "the map packages of the content server at the server: list its groups and packages with "
                        "what each is here; install one (each region of a country in regions, and the required "
                        "packages missing) with a progress bar; update those named, or every one with an update; "
                        "uninstall one; load or unload the maps of installed ones, each outcome by package");
    command(kMapUsage, "the engine's map view of the first map, today's roads as lines, the camera placed by the "
                       "options, with --route the route between the ends drawn over it (--alternatives: its "
                       "alternatives too; --trace with --at: the log navigated along it up to that second, the camera "
                       "following the vehicle, the passed part cut away, the junction arrows ahead and their street "
                       "labels shown; --traffic: the events of a traffic file beside their roads); the gestures go "
                       "through the view's input queue frame by frame on a virtual "
                       "clock (with --frames N each frame written, OUT-0001.png on); prints the routes shown, the "
                       "camera, level of detail, visible area, layers drawn, frame times and what each tap picked "
                       "(with --gui also the tapped road's lines of the \"Road element\" window)");
    command(kRemoteUsage, "serve the developer remote control on the loopback interface until stopped: the file "
                          "server of the resources and maps folders and the web client page on port N (7777), "
                          "commands over a WebSocket on port N+1 (18279)");
    // An option of the commands it lists, not a command: as the first word "--virtual" is refused
    // unless a folder has that name.
    command("--virtual", "drive, replay, navigate, trips record, say and phrases on a virtual clock that moves "
                         "whenever the engine is idle: what they print depends on their input alone");
    command("--help", "this text");
    return text;
}

// Expects the words after the program's name. For "search Monaco res data" WordsOf uses one word,
// so arguments holds "Monaco", next becomes 2, and "res" and "data" are the folders if both exist.
// The first error ends the reading, with the command perhaps already set but the folders not, so a
// caller has to look at help and error before the rest.
HostCommandLine ReadCommandLine(const std::vector<std::string>& words)
{
    HostCommandLine line;
    // All words are looked at before anything is parsed, so help wins wherever it stands, even
    // after a faulty command or in the place of a text: "search --help" shows the help and
    // searches for nothing.
    for (const std::string& word : words)
    {
        if (word == "--help" || word == "-h")
        {
            line.help = true;
            return line;
        }
    }
    // Stays 0 when the first word is no command, so that this word is itself tried as a folder.
    size_t next = 0;
    if (!words.empty() && IsCommand(words[0]))
    {
        line.command = words[0];
        const std::vector<std::string> after(words.begin() + 1, words.end());
        const CommandWords taken = WordsOf(line.command, after);
        if (!taken.error.empty())
        {
            line.error = taken.error;
            return line;
        }
        // The count must not exceed the words that follow the command, or the range would run past
        // their end. Each reader therefore has to count only words it was given.
        line.arguments.assign(after.begin(), after.begin() + long(taken.used));
        // The 1 is the command itself.
        next = 1 + taken.used;
    }
    std::vector<std::string> folders;
    for (; next < words.size(); ++next)
    {
        // This test comes before the count, so a third word that is no folder is refused as such.
        // Folders must already exist, the data folder too.
        if (!IsFolder(words[next]))
        {
            line.error = Refusal(line.command, words[next]);
            return line;
        }
        // Reached by a third word only when it is an existing folder.
        if (folders.size() == 2)
        {
            line.error = "\"" + words[next] + "\": at most two folders follow the command";
            return line;
        }
        folders.push_back(words[next]);
    }
    // The order decides the meaning: a single folder is the resources, and a data folder can be
    // given only after one. A folder not given leaves its field as HostCommandLine sets it up.
    if (!folders.empty())
        line.resources = folders[0];
    if (folders.size() > 1)
        line.data = folders[1];
    return line;
}
}  // namespace MorvaHost
