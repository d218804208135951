// The client's colour markup and name colours: the rich-text splitter that cuts a marked-up
// text into coloured pieces, the rebirth mark and the summoned beast's name colour. They follow
// the accessor family's rules (client/access/entries.h) and read no table.
//
// Markup: an opening delimiter, one ASCII colour letter, the text, and the first closing
// delimiter after it ("[g鹤嘴锄]" with "%[" and "%]", "{gtext}" with "{" and "}"). No nesting, no
// escape. The ten letters r g b j y o w s c h have their colours; any other letter (every capital
// too) is black; text outside markup is white.
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace common_fun {

// `g_init_rich_string_count` (richString, delimiterL, delimiterR): splits the text, keeps its
// pieces as the layer's one split result (replacing the last) and answers their number. The
// delimiters are in pattern form: "%" and a character that is no letter or digit stands for that
// character, any other character other than a pattern one (^$()%.[]*+-?) for itself. A
// delimiter that is absent, empty or not of that form finds no run. A text that is no text
// splits as the empty text.
//
// The split: runs are found left to right (where none can start, the search moves on by one
// byte; after a run it goes on behind its closing delimiter); each run not at the first byte is
// preceded by a white piece of the plain text before it, empty or not; after the last run a
// white piece of the rest always follows.
Value g_init_rich_string_count(ClientLayer& layer, const Value& text, const Value& left, const Value& right);

struct RichPieceAnswer {
  Value text, r, g, b;
};
// `g_get_rich_string_data` (index): text, red, green, blue of piece index (from 1) of the last
// split; "", 0, 0, 0 when there is no such piece.
RichPieceAnswer g_get_rich_string_data(ClientLayer& layer, const Value& index);

// `g_get_reborn_str_and_color` (reborn): "[" + the count + "转]" in the colour of the count's
// row (the count capped at 9); a count with no row (a fraction) in white. An absent count
// counts as 0, and a count of 0 or less answers "", 255, 255, 255. Compared by size.
RichPieceAnswer g_get_reborn_str_and_color(ClientLayer& layer, const Value& reborn);

struct Colour {
  Value r, g, b;
};
// `g_get_dog_name_color` (level): the name colour of a summoned beast of level 1 to 7; white for
// any other value.
Colour g_get_dog_name_color(ClientLayer& layer, const Value& level);

}  // namespace common_fun
}  // namespace rpg::client
