// Seeds of the text formats read from files and replies: JSON documents, online answers, search replies, the logging
// configuration, the stored values, INI files, NMEA sentences and the time domains of map data.
#include "Fuzz/Seeds/SeedFolder.h"
#include "Support/Samples/OnlineAnswers.h"

#include "Position/Source/Logger/NmeaSentences.h"

#include <cstdio>
#include <string>

namespace MorvaFuzz
{
namespace
{
void WriteJson(const CSeedFolder& seeds)
{
    seeds.Add("JsonFuzzer", "reply",
              R"({"server":{"port":8080,"hosts":["a.example","b.example"],"tls":true},)"
              R"("route":{"length":1200.5,"legs":[{"to":[14.42,50.08]},{"to":[16.6,49.19]}]},)"
              R"("note":null,"name":"Stra\u00dfe \ud83d\ude00 \"quoted\"\n"})");
    seeds.Add("JsonFuzzer", "array", R"([1, -2, 3.5e10, "text", [], {}, [[true, false]], {"k": {"k": {"k": 0}}}])");
    // The root is a bare string, so a reader that expects an object or array at the top meets
    // neither.
    seeds.Add("JsonFuzzer", "scalar", R"("just text")");
    // Each number lies just outside a common type: 2 to the power 64 is one above the largest
    // unsigned 64-bit value, -2147483649 is one below the smallest signed 32-bit value, and
    // 0.1e-400 is too small for a double and underflows to zero.
    seeds.Add("JsonFuzzer", "numbers", R"({"big":18446744073709551616,"neg":-2147483649,"frac":0.1e-400})");
}

// The token server's answer and the content server's replies, as the tests' loopback servers send them.
void WriteOnlineAnswers(const CSeedFolder& seeds)
{
    namespace Answers = MorvaTest::OnlineAnswers;
    seeds.Add("OnlineAnswerFuzzer", "token", Answers::Token("A1", "R1"));
    seeds.Add("OnlineAnswerFuzzer", "map-groups", Answers::Reply(Answers::MapGroups()));
    seeds.Add("OnlineAnswerFuzzer", "map-list", Answers::Reply(Answers::MapList()));
    seeds.Add("OnlineAnswerFuzzer", "voice-list", Answers::Reply(Answers::VoiceList()));
    seeds.Add("OnlineAnswerFuzzer", "installation", Answers::Reply(Answers::Installation()));
    // The two map replies are the same as those given to OnlineAnswerFuzzer, since both targets
    // take them.
    seeds.Add("MapCatalogueFuzzer", "map-groups", Answers::Reply(Answers::MapGroups()));
    seeds.Add("MapCatalogueFuzzer", "map-list", Answers::Reply(Answers::MapList()));
    // The list is passed as a bare array here, while the dated-folder seed below wraps its array
    // in an object under "list".
    seeds.Add("MapCatalogueFuzzer", "list-as-data", Answers::Reply(R"([{"id":"mco","title":"Monaco","files":[)"
                                                                   R"({"path":"mco/mco.l2g","size":1,"crc":"1"}]}])"));
    // A folder of a map's code, provider and date, whose code the installation status reads.
    seeds.Add("MapCatalogueFuzzer", "dated-folder",
              Answers::Reply(R"({"list":[{"id":"deu","title":"Germany","files":[)"
                             R"({"path":"deu.x.2018.06/deu.map","size":1,"crc":"1"}]}]})"));
}

// The online search service's autocomplete and detail replies, one of each kind the readers tell apart.
void WriteSearchReplies(const CSeedFolder& seeds)
{
    // The first result has all its parts, with two highlight ranges in one field. The second has
    // no id, score or iso and an empty position object, so it exercises the handling of absent
    // members.
    seeds.Add("AutocompleteReplyFuzzer", "results",
              R"([{"id":"s1","type":"street","names":{"city":"Bratislava","street":"Obchodna"},)"
              R"("highlights":{"city":[[0,3],[5,2]]},"languages":{"city":"sk","street":"sk"},"score":0.8,)"
              R"("category_id":51,"group_id":2,"approximate_possition":{"lat":48.1234567,"lon":17.1},)"
              R"("matched_words":["brat"],"unmatched_words":["12"],"iso":"svk"},)"
              R"({"type":"poi","names":{"poi":"Kiosk"},"languages":{"poi":"de"},"approximate_possition":{}}])");
    seeds.Add("AutocompleteReplyFuzzer", "empty", "[]");
    seeds.Add("DetailReplyFuzzer", "poi",
              R"({"type":"poi","category":151,"group":12,"poi_name":"Station","entry_offset":{"lat":43.7,"lon":7.4},)"
              R"("position":{"lat":43.7,"lon":7.4},"poi_detail":{"13":["+377 1"]},"iso":"mco",)"
              R"("boundary":{"left":7.4,"top":43.8,"right":7.5,"bottom":43.7}})");
    // The second entry of the list is an empty object, with neither category nor position.
    seeds.Add("DetailReplyFuzzer", "category",
              R"({"type":"poi_category","pois":[{"category":5,"position":{"lat":43.73,"lon":7.42}},{}]})");
    // The coordinates are whole numbers, which a JSON parser may store as integers where the other
    // replies give fractions.
    seeds.Add("DetailReplyFuzzer", "postal",
              R"({"type":"postal_code","city_names":["Monaco","Monte-Carlo"],"position":{"lat":1,"lon":2}})");
    // The flags are strings, not JSON booleans, and differ in letter case, so both the type and
    // the spelling matter to the reader.
    seeds.Add("DetailReplyFuzzer", "city", R"({"type":"city","city_is_capital":"true","city_is_builtup":"TRUE"})");
    seeds.Add("DetailReplyFuzzer", "address", R"({"type":"address_point","matched_name":"12"})");
    // Only the first camera is complete. The second has just a latitude, far beyond 90 degrees,
    // and the third gives its angle as a string with a fraction.
    seeds.Add("IncidentsReplyFuzzer", "area",
              R"({"speedcams":[{"speedcamId":4101,"speedcamPairId":4102,"type":1,"angle":135,"speedLimit":50,)"
              R"("longitude":16.37208,"latitude":48.20849},{"latitude":30000},{"angle":"90.7"}]})");
}

// The parking service's answers: a place with every member the reader uses, and one with only its arrays.
void WriteParkingReplies(const CSeedFolder& seeds)
{
    // Free and total places are quoted numbers while the state is a bare one. The first image has
    // an empty url, the second price span, 18-8, runs over midnight, and the second place has no
    // total, name or position.
    seeds.Add("ParkingReplyFuzzer", "places",
              R"({"result":{"spaces":[{"id":"a","name":"N","info":"i","lat":48.1,"lng":17.1,"addresses":["x","y"],)"
              R"("phone":"1","priceschema":{"currency_code":"EUR","prices":[{"costs":[{"hours":"8-18","amount":1.5,)"
              R"("dur":30,"dur_text":"30 min"},{"hours":"18-8","amount":0,"dur":60,"dur_text":"1 hour"}]}]},)"
              R"("images":[{"url":""},{"url":"u"}],"rt":{"state":1,"avail":"13","total":"16","indicator":"mid"},)"
              R"("icon":{"tag":"carpark"}},{"id":"b","addresses":[],"images":[],"rt":{"state":4,"avail":"2"}}]}})");
    seeds.Add("ParkingReplyFuzzer", "empty", R"({"result":{"spaces":[]}})");
}

// Lines of the remote control's command language, one per command.
void WriteRemoteCommands(const CSeedFolder& seeds)
{
    seeds.Add("RemoteCommandFuzzer", "ping", "Ping();");
    seeds.Add("RemoteCommandFuzzer", "frame", "GL.CurrentFrame();");
    // Blanks inside the parentheses and a fraction, where the speed command below has a whole
    // number without blanks.
    seeds.Add("RemoteCommandFuzzer", "course", "GPS.SetCourse( 90.5 );");
    seeds.Add("RemoteCommandFuzzer", "speed", "GPS.SetSpeed(50);");
    // Both arguments are whole numbers and the second is negative, whereas AddTraffic below takes
    // decimals.
    seeds.Add("RemoteCommandFuzzer", "position", "GPS.SetPosition(1710000, -4814000);");
    seeds.Add("RemoteCommandFuzzer", "online-log", "Debugging.EnableOnlineIoLogging(true);");
    seeds.Add("RemoteCommandFuzzer", "traffic", "AddTraffic(48.14, 17.1);");
    seeds.Add("RemoteCommandFuzzer", "route", "GetRoute();");
    seeds.Add("RemoteCommandFuzzer", "flags", "SetFlags(\"recompute\");");
    seeds.Add("RemoteCommandFuzzer", "duration", "AddRouteDuration();");
}

// Texts of the debug interface's command language: its commands, a list of waypoints and hostile texts.
void WriteDebugCommands(const CSeedFolder& seeds)
{
    seeds.Add("DebugCommandFuzzer", "zoom", "MapView.SetZoom(14.5);");
    seeds.Add("DebugCommandFuzzer", "position", "MapView.SetPosition(43.7384,7.4246);");
    seeds.Add("DebugCommandFuzzer", "install", "MapLoader.InstallMapPackage(\"mco\");");
    // The argument is an array of names, where the install command above takes one plain string.
    seeds.Add("DebugCommandFuzzer", "load", "MapLoader.LoadMapPackage([\"mco\",\"and\"]);");
    seeds.Add("DebugCommandFuzzer", "geocode", "Search.Geocode(\"Avenue de la Costa\");");
    // The list mixes two notations: quoted waypoints on the outside and one in braces, unquoted,
    // between them.
    seeds.Add("DebugCommandFuzzer", "route",
              "Route.Calculate([\"lat:43.7384 lng:7.4246\",{lat:43.74 lng:7.43},\"lat:1 lng:2\"]);");
    seeds.Add("DebugCommandFuzzer", "mode", "Route.SetMode(\"pedestrian\");");
    // The argument holds an escaped quote, a closing script tag, the line separator U+2028 and a
    // lone byte C3. That byte opens a two-byte UTF-8 sequence, but the closing quote follows it,
    // so the text is not valid UTF-8.
    seeds.Add("DebugCommandFuzzer", "hostile", "Search.Geocode(\"\\\" </script> \xE2\x80\xA8 \xC3\");");
}

// The fuel-prices service's answers: stations around a position, and one list per point along a route.
void WriteFuelPricesReplies(const CSeedFolder& seeds)
{
    // Coordinates are quoted whole numbers and the price is a bare number, so one station needs
    // both conversions. The second price has no FuelType.
    const char* station = R"({"Id":"s","Name":"N","Brand":"B","Latitude":"4814816","Longitude":"1710674",)"
                          R"("FuelPrices":[{"FuelSupertype":"Diesel","FuelType":"D","Price":1.5,"Currency":"EUR"},)"
                          R"({"FuelSupertype":"electric","Price":1,"Currency":"EUR"}]})";
    // The second station has only an id and an empty price list.
    seeds.Add("FuelPricesReplyFuzzer", "nearby", std::string("[") + station + R"(,{"Id":"t","FuelPrices":[]}])");
    // One more level of arrays than the nearby reply, and the same station id appears at both
    // points.
    seeds.Add("FuelPricesReplyFuzzer", "on-route", std::string("[[") + station + "],[" + station + "]]");
}

void WriteLoggingConfigurations(const CSeedFolder& seeds)
{
    // In the raw literal the \n of the format stays a JSON escape, so it becomes a line break only
    // once the document is parsed. "append" is a string and "flush" a number.
    seeds.Add("LoggingConfigFuzzer", "documented",
              R"([ { "name": "global", "appenders": [ { "class": "CConsoleAppender", "level": "Info" } ] },)"
              R"( { "name": "routing", "classpath": "sdk.routing",)"
              R"( "appenders": [ { "class": "CFileAppender", "file": "logs/routing.log", "level": "Debug",)"
              R"( "format": "%levshort %datetime %msg\n", "append": "true", "flush": 10 } ] } ])");
    // Odd values among the appenders: a level in lower case, a file path that climbs with "..",
    // and a flush that is no number. The global logger has an empty appender list.
    seeds.Add("LoggingConfigFuzzer", "every-appender",
              R"([{"name":"library","classpath":"sdk.library.source","appenders":[)"
              R"({"class":"CScreenAppender","level":"Trace","format":"%level %logger %file:%line %func %thread %msg",)"
              R"("time":"%H:%M:%S"},{"class":"CSocketAppender","level":"warn"},)"
              R"({"class":"CFileAppender","file":"a/../b.log","level":"Error","append":"false","flush":"x"}]},)"
              R"({"name":"global","appenders":[]}])");
}

void WriteStoredValues(const CSeedFolder& seeds)
{
    seeds.Add("ValueStoreFuzzer", "values",
              "{\n\t\"volume\":\t\"7\",\n\t\"Library::ESetting::OnlineAccessToken\":\t\"eyJhbGciOi\",\n"
              "\t\"\":\t\"empty key\",\n\t\"fuzz\":\t\"caf\\u00e9\"\n}");
    // Not all values are strings, and the key "volume" occurs twice, first as the number 7 and
    // then as the string "8".
    seeds.Add("ValueStoreFuzzer", "mixed", R"({"volume":7,"list":["a"],"volume":"8"})");
}

void WriteIni(const CSeedFolder& seeds)
{
    // List items have blanks on either side of the commas, and one value is followed by a comment.
    // The phrase indices jump from 1 to 3, and the section and its name key return in lower case,
    // which shows whether lookups mind letter case.
    const std::string voice = "; voice description\r\n[Voice]\r\nName=Anna\r\nLanguage=en-GB\r\nRate=120\r\n"
                              "Enabled=yes\r\nVolume=0.75\r\nHome=14.42076,50.08804\r\nLimits=30, 50 ,130\r\n"
                              "Gains=0.5,1.5,-2\r\nWords=one, two ,three\r\n[Phrases]\r\n0=turn left ;comment\r\n"
                              "1=turn right\r\n3=skipped index\r\n[voice]\r\nname=Repeated\r\n";
    seeds.Add("IniFuzzer", "voice", voice);
    seeds.Add("IniFuzzer", "utf8-bom", "\xEF\xBB\xBF" + voice);
    // The explicit length is needed because the text contains zero bytes: without it the string
    // would end at the first one, after 3 of the 8 bytes. They are a little-endian UTF-16 byte
    // order mark and "[a]".
    seeds.Add("IniFuzzer", "utf16", std::string("\xFF\xFE[\0a\0]\0", 8));
    // Covers a key before any section, blanks within a section header, a line with no key, a
    // section with an empty name and a header that is never closed.
    seeds.Add("IniFuzzer", "odd", "key=before section\n[ spaced ]\n = no key\nflag=enable this\n[]\nx=y\n[open\n");
}

// "$" body "*" two hex digits of the exclusive-or of the body.
std::string Sentence(const std::string& body)
{
    // Starting from zero makes an empty body give 00. For the body "AB", 41 xor 42 is 03, so the
    // sentence is $AB*03.
    unsigned char sum = 0;
    for (const char c : body)
        sum ^= static_cast<unsigned char>(c);
    // Two digits and the terminating zero: the sum is a single byte, so it never needs a third
    // digit.
    char checksum[3];
    std::snprintf(checksum, sizeof(checksum), "%02X", sum);
    return "$" + body + "*" + checksum + "\r\n";
}

void WriteNmea(const CSeedFolder& seeds)
{
    // Angles are degrees and minutes run together: 4807.038 is 48 degrees and 7.038 minutes, about
    // 48.1173 degrees.
    const std::string rmc = Sentence("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W");
    const std::string gga = Sentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    seeds.Add("NmeaFuzzer", "rmc-gga", rmc + gga);
    // Values at the edges of their ranges: zero coordinates and midnight in the first sentence,
    // and in the second the last hundredth of a day and angles a thousandth of a minute short of
    // 90 and 180 degrees.
    seeds.Add("NmeaFuzzer", "other-talkers",
              Sentence("GNRMC,000000.00,A,0000.000,S,00000.000,W,,,010100,,") +
                  Sentence("GLGGA,235959.99,8959.999,S,17959.999,W,2,12,99.9,-10.0,M,,M,1.0,0001"));
    // Sentences without a fix: the fields stay empty but their commas remain, so the checksums are
    // right and only the content is void.
    seeds.Add("NmeaFuzzer", "void-fix", Sentence("GPRMC,,V,,,,,,,,,,N") + Sentence("GPGGA,,,,,,0,00,,,M,,M,,"));
    // Written out by hand because Sentence would add the right checksum, which is 11 for this
    // body, not 00.
    seeds.Add("NmeaFuzzer", "bad-checksum", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,,*00\r\n");
}

// Logs as the position logger writes them: a short drive, one that passes midnight, and one among other sentences
// and noise; and one as a receiver of several systems writes it (GN and GL talkers, sentences without a time, a cut
// line, two fixes a second with their time fields written to different decimals).
void WriteNmeaLogs(const CSeedFolder& seeds)
{
    // Only the UTC time and the position vary between fixes: the step is added to both
    // coordinates, while the runtime timestamp stays zero.
    const auto fix = [](int second, double step)
    {
        return Position::NmeaSentences::FixLines(Position::CLocation(
            Library::DOUBLEPOSITION(742460.0 + step, 4373840.0 + step), units::length::meter_t(30.0),
            units::length::meter_t(8.0), Library::Heading(45.0f), Library::SpeedT<double>(13.0),
            Library::Timestamp::Runtime_t::FromNumber(0), Library::Timestamp::MorvaUtc_t::FromNumber(second)));
    };
    std::string drive;
    // Four fixes, one second and ten position units apart.
    for (int i = 0; i < 4; ++i)
        drive += fix(573946200 + i, 10.0 * i);
    seeds.Add("NmeaLogFuzzer", "drive", drive);
    // 573955200 is 6643 times 86400, a whole number of days, so the three fixes are the last
    // second of one day and the first two of the next.
    seeds.Add("NmeaLogFuzzer", "midnight", fix(573955199, 0.0) + fix(573955200, 10.0) + fix(573955201, 20.0));
    // The broken $GPRMC piece has no line end, so the first line of the next fix continues on the
    // same line. The GPGSV sentence has a correct checksum and differs only in kind.
    seeds.Add("NmeaLogFuzzer", "noise",
              "garbage\n" + fix(573946200, 0.0) + Sentence("GPGSV,3,1,11,03,03,111,00,04,15,270,00") + "\t\f$GPRMC,,*" +
                  fix(573946201, 5.0));
    // The cut line is written directly, since Sentence would close it with a checksum. The times
    // 120000.5 and 120000.50 are the same instant, so comparing them as text would not pair the
    // last two sentences.
    seeds.Add("NmeaLogFuzzer", "receiver",
              Sentence("GNRMC,,V,,,,,,,,,,N") + Sentence("GNGGA,,,,,,0,00,99.99,,,,,,") +
                  Sentence("GNGGA,120000.00,4344.01550,N,00725.30325,E,1,08,0.9,10.0,M,46.9,M,,") +
                  Sentence("GNRMC,120000.00,A,4344.01550,N,00725.30325,E,10.0,90.0,070319,,,A") +
                  "$GNRMC,120000.50,A,4344.016\r\n" +
                  Sentence("GLGGA,120000.5,4344.01650,N,00725.30325,E,1,08,0.9,10.0,M,46.9,M,,") +
                  Sentence("GNRMC,120000.50,A,4344.01650,N,00725.30325,E,10.0,90.0,070319,,,A"));
}

// The notation's own examples: hours, joined terms, weekdays, a negative duration, weekday occurrences, a
// fuzzy domain and an offset.
void WriteTimeDomains(const CSeedFolder& seeds)
{
    seeds.Add("TimeDomainFuzzer", "hours", "[(h8){h2}]");
    // Terms are joined by union, subtraction and intersection. The subtracted one, 9:00 to 9:30,
    // lies inside the first, 8:00 to 10:00, and so cuts it in two.
    seeds.Add("TimeDomainFuzzer", "joined", "[(h8){h2}]+[(h20){h2}]-[(h9){m30}]*[(t1){d1}]");
    seeds.Add("TimeDomainFuzzer", "weekdays", "[(t1t3t5h7m30){h10}]");
    // The duration is negative, so the span of four hours ends at 2:00 and begins at 22:00 the day
    // before.
    seeds.Add("TimeDomainFuzzer", "negative", "[(h2){-h4}]");
    // Two starting points and no duration in braces: the second one closes the span.
    seeds.Add("TimeDomainFuzzer", "summer-time", "[(M3l17h2)(M10l17h3)]");
    seeds.Add("TimeDomainFuzzer", "occurrences", "[(f17)(l17)]");
    seeds.Add("TimeDomainFuzzer", "fuzzy", "[(z1){z51}]");
    seeds.Add("TimeDomainFuzzer", "offset", "60[(y2025M3){M2}]");
    seeds.Add("TimeDomainFuzzer", "always", "[(h0){h24}]");
}
}  // namespace

// The writers share no state and take only the folder, so their order does not matter; a new one
// has to be called here to have effect.
void WriteTextSeeds(const CSeedFolder& seeds)
{
    WriteJson(seeds);
    WriteOnlineAnswers(seeds);
    WriteSearchReplies(seeds);
    WriteParkingReplies(seeds);
    WriteRemoteCommands(seeds);
    WriteDebugCommands(seeds);
    WriteFuelPricesReplies(seeds);
    WriteLoggingConfigurations(seeds);
    WriteStoredValues(seeds);
    WriteIni(seeds);
    WriteNmea(seeds);
    WriteNmeaLogs(seeds);
    WriteTimeDomains(seeds);
}
}  // namespace MorvaFuzz
