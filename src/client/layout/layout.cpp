/*
 * Reads screen layout entries from the script globals named "layout_" plus a module name and
 * returns them as small records. The getters all rest on one path walk that answers nil for
 * anything missing, and each replaces nil with a default of its own, so an absent module, section,
 * key or field never stops a caller. Nothing is cached: each field is looked up afresh from the
 * global table.
 */
#include "client/layout/layout.h"

#include <string>

#include "client/client_layer.h"

namespace rpg::client {

// Lets callers write the path in braces. The explicit span selects the other overload, so this
// does not call itself, and the braced values outlive the call that reads them.
Value get_layout_data(ClientLayer& layer, const Value& module, std::initializer_list<Value> path) {
  return get_layout_data(layer, module, std::span<const Value>(path.begin(), path.size()));
}

// With module "bag" and the path "point", "close", "x" this reads `layout_bag.point.close.x`. An
// empty path gives the module's whole table.
Value get_layout_data(ClientLayer& layer, const Value& module, std::span<const Value> path) {
  // The name is about to be joined as text, so a module that is not a string ends here with nil.
  if (!module.is_string()) return {};
  Value at = layer.env().get("layout_" + std::string(module.as_string()));
  for (const Value& step : path) {
    // Stops when the path runs deeper than the data or a step is nil; a nil key passed to a getter
    // therefore yields its defaults.
    if (!at.is_table() || step.is_nil()) return {};
    at = at.as_table().get(step);
  }
  return at;
}

namespace {

// One value of an entry: the stored value, or the default when absent.
Value or_default(Value v, Value absent) { return v.is_nil() ? absent : v; }

// The fields of one record entry (section, key), each read by its own path.
struct Entry {
  // Layer, module and key are held by reference, so an Entry must not outlive the getter call that
  // made it.
  ClientLayer& layer;
  const Value& module;
  const char* section;
  const Value& key;
  Value operator()(const char* field, Value absent) const {
    // Only nil takes the default; a stored 0 or empty text is kept.
    return or_default(get_layout_data(layer, module, {Value(section), key, Value(field)}), absent);
  }
};

}  // namespace

// The section name does not enforce a type: a text stored under "int" is not replaced by 0.
LayoutInt get_layout_int(ClientLayer& layer, const Value& module, const Value& key) {
  return {or_default(get_layout_data(layer, module, {Value("int"), key}), Value(0))};
}

LayoutFloat get_layout_float(ClientLayer& layer, const Value& module, const Value& key) {
  return {or_default(get_layout_data(layer, module, {Value("float"), key}), Value(0))};
}

LayoutString get_layout_string(ClientLayer& layer, const Value& module, const Value& key) {
  return {or_default(get_layout_data(layer, module, {Value("str"), key}), Value(""))};
}

// Fields default one by one: an entry holding only x = 10 gives 10, 0. The braces fill the record
// by position, so their order must follow its declaration.
LayoutPoint get_layout_point(ClientLayer& layer, const Value& module, const Value& key) {
  const Entry f{layer, module, "point", key};
  return {f("x", 0), f("y", 0)};
}

LayoutSize get_layout_size(ClientLayer& layer, const Value& module, const Value& key) {
  const Entry f{layer, module, "size", key};
  return {f("w", 0), f("h", 0)};
}

// An absent colour reads 0, 0, 0 here, while the text colours of the widget getters below default
// to 255 each.
LayoutColor get_layout_color(ClientLayer& layer, const Value& module, const Value& key) {
  const Entry f{layer, module, "color", key};
  return {f("r", 0), f("g", 0), f("b", 0)};
}

LayoutRect get_layout_rect(ClientLayer& layer, const Value& module, const Value& key) {
  const Entry f{layer, module, "rect", key};
  return {f("x", 0), f("y", 0), f("w", 0), f("h", 0)};
}

// `ax` and `ay` default to 0.5, not 0. An entry with only a path and x = 10 yields that path, 0,
// 0, 0.5, 0.5, 10, 0.
LayoutSprite get_layout_sprite(ClientLayer& layer, const Value& module, const Value& key) {
  const Entry f{layer, module, "sprite", key};
  return {f("path", ""), f("fx", 0), f("fy", 0), f("ax", 0.5), f("ay", 0.5), f("x", 0), f("y", 0)};
}

// The three image paths are independent: a missing `sel` or `dis` stays empty and does not borrow
// `norm`.
LayoutMenuItemImg get_layout_menu_item_img(ClientLayer& layer, const Value& module,
                                           const Value& key) {
  const Entry f{layer, module, "menuItemImg", key};
  return {f("norm", ""), f("sel", ""), f("dis", ""), f("fx", 0), f("fy", 0),
          f("ax", 0.5),  f("ay", 0.5), f("x", 0),    f("y", 0)};
}

LayoutMenuItemFont get_layout_menu_item_font(ClientLayer& layer, const Value& module,
                                             const Value& key) {
  const Entry f{layer, module, "menuItemFont", key};
  return {f("text", ""), f("font", ""), f("size", 0), f("r", 255), f("g", 255),
          f("b", 255),   f("ax", 0.5),  f("ay", 0.5), f("x", 0),   f("y", 0)};
}

// `align` is the one field here that defaults to 1, so a stored 0 and an absent value give
// different results.
LayoutLabel get_layout_label(ClientLayer& layer, const Value& module, const Value& key) {
  const Entry f{layer, module, "label", key};
  return {f("text", ""), f("font", ""), f("size", 0), f("align", 1), f("w", 0),
          f("h", 0),     f("r", 255),   f("g", 255),  f("b", 255),   f("ax", 0.5),
          f("ay", 0.5),  f("x", 0),     f("y", 0)};
}

LayoutScaleSprite get_layout_scale_sprite(ClientLayer& layer, const Value& module,
                                          const Value& key) {
  const Entry f{layer, module, "scaleSprite", key};
  return {f("path", ""), f("w", 0), f("h", 0), f("ax", 0.5), f("ay", 0.5), f("x", 0), f("y", 0)};
}

// An absent `lenmax` reads 0, which the caller cannot tell from a stored 0.
LayoutEditBox get_layout_edit_box(ClientLayer& layer, const Value& module, const Value& key) {
  const Entry f{layer, module, "editBox", key};
  return {f("path", ""), f("lenmax", 0), f("text", ""), f("font", ""), f("size", 0),
          f("r", 255),   f("g", 255),    f("b", 255),   f("w", 0),     f("h", 0),
          f("ax", 0.5),  f("ay", 0.5),   f("x", 0),     f("y", 0)};
}

// The section is spelled "menuItemLabelImg", shorter than the function's name; layout data under
// another spelling would read as all defaults.
LayoutMenuItemLabelImage get_layout_menu_item_label_image(ClientLayer& layer, const Value& module,
                                                          const Value& key) {
  const Entry f{layer, module, "menuItemLabelImg", key};
  return {f("norm", ""), f("sel", ""), f("dis", ""), f("text", ""), f("font", ""),
          f("size", 0),  f("r", 255),  f("g", 255),  f("b", 255),   f("w", 0),
          f("h", 0),     f("ax", 0.5), f("ay", 0.5), f("x", 0),     f("y", 0)};
}

LayoutCheckBox get_layout_check_box(ClientLayer& layer, const Value& module, const Value& key) {
  const Entry f{layer, module, "checkBox", key};
  return {f("norm", ""), f("sel", ""), f("dis", ""), f("flag", ""), f("text", ""),
          f("font", ""), f("size", 0), f("r", 255),  f("g", 255),   f("b", 255),
          f("ax", 0.5),  f("ay", 0.5), f("x", 0),    f("y", 0)};
}

// Unlike the check box, this reads neither `dis` nor `text`, so those keys in an entry have no
// effect.
LayoutComboBox get_layout_combo_box(ClientLayer& layer, const Value& module, const Value& key) {
  const Entry f{layer, module, "comboBox", key};
  return {f("norm", ""), f("sel", ""), f("flag", ""), f("font", ""), f("size", 0), f("r", 255),
          f("g", 255),   f("b", 255),  f("ax", 0.5),  f("ay", 0.5),  f("x", 0),    f("y", 0)};
}

}  // namespace rpg::client
