#pragma once

#include <string>

namespace MorvaTest::OnlineAnswers
{
// The answers of the online services' servers as they send them, for the tests' loopback servers and the fuzz
// seeds: the token server's answer to a token request, and the content server's replies, whose "data" holds the
// elements the content server parsers read.
//
//   server.Serve("/oauth2/token", HttpReply::Answer(200, OnlineAnswers::Token("A1", "R1")));
//   server.Serve("/c/api/list", HttpReply::Answer(200, OnlineAnswers::Reply(OnlineAnswers::MapList())));

std::string Token(const std::string& accessToken, const std::string& refreshToken, int expiresIn = 3600);
// {"result": result, "data": data}
std::string Reply(const std::string& data, int result = 0);

// The "data" of the replies: {"list": [...]} for the catalogue lists, {"data": [...]} for an installation.
// Two groups: "europe", "north-america".
std::string MapGroups();
// "deu" (two files, region "deu") and "usa" (a country in the regions "usa05" and "usa33").
std::string MapList();
// "voice-en-f": English, female, "info2.ini" and "navigation.pak".
std::string VoiceList();
// "deu": one file from two addresses, and one old file to delete.
std::string Installation();
}  // namespace MorvaTest::OnlineAnswers
