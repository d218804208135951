// The layout accessors: the native client reads its screens' values from the layout modules,
// each a global `layout_` + module name divided into sections by kind (`int`, `str`, `label` ...).
// Every accessor takes a module name and a key and answers the entry's fields in a fixed order,
// each the stored value unchanged when present (no type is checked or converted: a text in `int`
// comes back as text) and the field's default when absent. Every call reads the tables as they
// are: the first call after a reload sees the new values.
#pragma once

#include <initializer_list>
#include <span>

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

// `get_layout_data` (module name, path ...): from the global `layout_` + module name, the value
// under each element of the path in turn; nil as soon as a step reaches something that is not a
// table, and for a module name that is not a text.
Value get_layout_data(ClientLayer& layer, const Value& module, std::span<const Value> path);
Value get_layout_data(ClientLayer& layer, const Value& module, std::initializer_list<Value> path);

// The entries, each in the order the native screens take it.
// Defaults: value 0.
struct LayoutInt {
  Value value;
};
// Defaults: value 0.
struct LayoutFloat {
  Value value;
};
// Defaults: text "".
struct LayoutString {
  Value text;
};
// Defaults: x 0, y 0.
struct LayoutPoint {
  Value x, y;
};
// Defaults: w 0, h 0.
struct LayoutSize {
  Value w, h;
};
// Defaults: r 0, g 0, b 0.
struct LayoutColor {
  Value r, g, b;
};
// Defaults: x 0, y 0, w 0, h 0.
struct LayoutRect {
  Value x, y, w, h;
};
// Defaults: path "", fx 0, fy 0, ax 0.5, ay 0.5, x 0, y 0.
struct LayoutSprite {
  Value path, fx, fy, ax, ay, x, y;
};
// Defaults: norm "", sel "", dis "", fx 0, fy 0, ax 0.5, ay 0.5, x 0, y 0.
struct LayoutMenuItemImg {
  Value norm, sel, dis, fx, fy, ax, ay, x, y;
};
// Defaults: text "", font "", size 0, r 255, g 255, b 255, ax 0.5, ay 0.5, x 0, y 0.
struct LayoutMenuItemFont {
  Value text, font, size, r, g, b, ax, ay, x, y;
};
// Defaults: text "", font "", size 0, align 1, w 0, h 0, r 255, g 255, b 255, ax 0.5, ay 0.5, x 0,
// y 0.
struct LayoutLabel {
  Value text, font, size, align, w, h, r, g, b, ax, ay, x, y;
};
// Defaults: path "", w 0, h 0, ax 0.5, ay 0.5, x 0, y 0.
struct LayoutScaleSprite {
  Value path, w, h, ax, ay, x, y;
};
// Defaults: path "", lenmax 0, text "", font "", size 0, r 255, g 255, b 255, w 0, h 0, ax 0.5, ay
// 0.5, x 0, y 0.
struct LayoutEditBox {
  Value path, lenmax, text, font, size, r, g, b, w, h, ax, ay, x, y;
};
// Defaults: norm "", sel "", dis "", text "", font "", size 0, r 255, g 255, b 255, w 0, h 0, ax
// 0.5, ay 0.5, x 0, y 0.
struct LayoutMenuItemLabelImage {
  Value norm, sel, dis, text, font, size, r, g, b, w, h, ax, ay, x, y;
};
// Defaults: norm "", sel "", dis "", flag "", text "", font "", size 0, r 255, g 255, b 255, ax
// 0.5, ay 0.5, x 0, y 0.
struct LayoutCheckBox {
  Value norm, sel, dis, flag, text, font, size, r, g, b, ax, ay, x, y;
};
// Defaults: norm "", sel "", flag "", font "", size 0, r 255, g 255, b 255, ax 0.5, ay 0.5, x 0, y
// 0.
struct LayoutComboBox {
  Value norm, sel, flag, font, size, r, g, b, ax, ay, x, y;
};
// The accessors (module name, key), one per section kind.
LayoutInt get_layout_int(ClientLayer& layer, const Value& module, const Value& key);
LayoutFloat get_layout_float(ClientLayer& layer, const Value& module, const Value& key);
LayoutString get_layout_string(ClientLayer& layer, const Value& module, const Value& key);
LayoutPoint get_layout_point(ClientLayer& layer, const Value& module, const Value& key);
LayoutSize get_layout_size(ClientLayer& layer, const Value& module, const Value& key);
LayoutColor get_layout_color(ClientLayer& layer, const Value& module, const Value& key);
LayoutRect get_layout_rect(ClientLayer& layer, const Value& module, const Value& key);
LayoutSprite get_layout_sprite(ClientLayer& layer, const Value& module, const Value& key);
LayoutMenuItemImg get_layout_menu_item_img(ClientLayer& layer,
                                           const Value& module, const Value& key);
LayoutMenuItemFont get_layout_menu_item_font(ClientLayer& layer,
                                             const Value& module, const Value& key);
LayoutLabel get_layout_label(ClientLayer& layer, const Value& module, const Value& key);
LayoutScaleSprite get_layout_scale_sprite(ClientLayer& layer,
                                          const Value& module, const Value& key);
LayoutEditBox get_layout_edit_box(ClientLayer& layer, const Value& module, const Value& key);
LayoutMenuItemLabelImage get_layout_menu_item_label_image(ClientLayer& layer,
                                                          const Value& module, const Value& key);
LayoutCheckBox get_layout_check_box(ClientLayer& layer, const Value& module, const Value& key);
LayoutComboBox get_layout_combo_box(ClientLayer& layer, const Value& module, const Value& key);

}  // namespace rpg::client
