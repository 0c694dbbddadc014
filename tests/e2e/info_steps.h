// Steps shared by the end-to-end tests of talking and information commands.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "e2e/support/client.h"
#include "e2e/support/server.h"
#include "foundation/text.h"

namespace info_e2e {

// The prompt of a new character, colours off.
inline const char* const kPrompt = "<50/50hp 30/30mana 80/80mv>\r\n";

inline bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Sends a line and returns the answer up to and including `until`.
inline std::string Do(e2e::Client& c, const std::string& line, const std::string& until = kPrompt) {
    c.SendLine(line);
    return c.ReadUntil(until);
}

// Makes a character immortal by his player file's admin line; call it
// between his quit and his next login.
inline void MakeImmortal(const e2e::Server& server, const std::string& name) {
    const std::string file = "database/players/" + HashNamePlayer(name);
    std::string text = server.ReadFile(file);
    const std::size_t at = text.find("\nadmin 0\n");
    ASSERT_NE(at, std::string::npos) << text;
    server.WriteFile(file, text.replace(at, 9, "\nadmin 5\n"));
}

}  // namespace info_e2e
