#pragma once

#include "MorvaHost/RouteArguments.h"

#include <string>
#include <vector>

// The host's audio commands:
//
//   voices [--lang de-at]                          the installed voices and the one detected for the language
//   voices --server URL [--install ID]             the voice packages of a content server (VoicesCommand.h)
//   say "TEXT" [--voice DIR] [--wav FILE] [--virtual]
//                                                  the text spoken through the sound queue
//   phrases "FROM" "TO" [car|pedestrian] [--voice DIR] [--wav FILE] [--virtual]
//                                                  a route's junctions with their prepare, approach and follow
//                                                  sentences, spoken
//
// DIR is a voice's folder in the voices storage folder (res/voices of the resources or data folder), by its name;
// without one the voice detected for the device's language speaks, else the speech engine's default voice. FILE
// receives what was heard, with the silences between, as one WAV file. --virtual plays on a virtual clock
// (CommandClock.h): the sound takes no time of the host's.
namespace MorvaHost
{
struct AudioWords
{
    std::vector<std::string> texts;  // the command's texts (one for say, two for phrases)
    std::string language;
    std::string voice;
    std::string wavFile;
    std::string server;     // voices: the content server's origin
    std::string installId;  // voices: the server's package to install
    Routing::ERouteVehicle vehicle = Routing::CarBasic;
    bool virtualClock = false;
    size_t used = 0;
    std::string error;
};

// The words after the command name; texts is how many texts the command takes.
AudioWords ReadAudioWords(const std::vector<std::string>& words, size_t texts);

bool ListVoices(const AudioWords& words);
bool SayText(const AudioWords& words);
bool SayPhrases(const AudioWords& words);
}  // namespace MorvaHost
