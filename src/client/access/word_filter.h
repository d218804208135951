// The sensitive-word filter over `gdFilter` (script/filter_data), for text a player typed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "table/env.h"

namespace rpg::client {

// How many stars replace a word, counted from its bytes: a byte from 128 up adds to a pending
// count, and three pending bytes make one character; a byte from 1 to 127 makes one character
// only while bytes are pending (and clears them); the count is the length minus twice the
// characters. So a three-byte character and an ASCII letter each give one star.
int64_t star_count(std::string_view word);

struct PermitResult {
  std::string text;
  bool permitted;  // true when no word was found
};

// `g_get_string_permit` (text): each non-empty word of `gdFilter`, in list order (to the first
// gap), replaces its occurrences in the text as the earlier words left it, left to right without
// overlap, by a row of star_count stars. Anything but a text gives "" and true.
PermitResult g_get_string_permit(const Env& env, const Value& text);

}  // namespace rpg::client
