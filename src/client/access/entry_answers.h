// How an entry of the by-name table answers: an accessor's result flattened into the list the
// native client reads, and an accessor bound to the layer and the call's arguments.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "client/access/entries.h"
#include "client/api/native_client.h"
#include "client/client_layer.h"

namespace rpg::client::entry_detail {

// ---- answers

inline void put(EntryAnswers& out, const Value& v) { out.push_back(v); }
inline void put(EntryAnswers& out, const std::string& s) { out.emplace_back(s); }
inline void put(EntryAnswers& out, bool b) { out.emplace_back(b); }
inline void put(EntryAnswers& out, const TableRef& t) { out.emplace_back(t); }
// An answer list whose length depends on the call (a found and a miss answer may differ).
inline void put(EntryAnswers& out, const EntryAnswers& list) { out.insert(out.end(), list.begin(), list.end()); }
template <class N>
  requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>)
void put(EntryAnswers& out, N n) {
  out.emplace_back(n);
}

// A field of any type, for counting the fields of an answer struct (never called).
struct AnyField {
  template <class U>
  operator U() const;
};

template <class T, size_t... I>
constexpr bool takes_fields(std::index_sequence<I...>) {
  return requires { T{(void(I), AnyField{})...}; };
}

// The number of fields of an answer struct (up to 15).
template <class T, size_t N = 15>
constexpr size_t field_count() {
  if constexpr (N == 0 || takes_fields<T>(std::make_index_sequence<N>{})) return N;
  else return field_count<T, N - 1>();
}

// The fields of an answer struct, in their order.
template <class T>
auto fields_of(const T& s) {
  constexpr size_t N = field_count<T>();
  static_assert(N >= 1 && N <= 15, "an answer struct has 1 to 15 fields");
  if constexpr (N == 1) { const auto& [a] = s; return std::tie(a); }
  else if constexpr (N == 2) { const auto& [a, b] = s; return std::tie(a, b); }
  else if constexpr (N == 3) { const auto& [a, b, c] = s; return std::tie(a, b, c); }
  else if constexpr (N == 4) { const auto& [a, b, c, d] = s; return std::tie(a, b, c, d); }
  else if constexpr (N == 5) { const auto& [a, b, c, d, e] = s; return std::tie(a, b, c, d, e); }
  else if constexpr (N == 6) { const auto& [a, b, c, d, e, f] = s; return std::tie(a, b, c, d, e, f); }
  else if constexpr (N == 7) { const auto& [a, b, c, d, e, f, g] = s; return std::tie(a, b, c, d, e, f, g); }
  else if constexpr (N == 8) { const auto& [a, b, c, d, e, f, g, h] = s; return std::tie(a, b, c, d, e, f, g, h); }
  else if constexpr (N == 9) { const auto& [a, b, c, d, e, f, g, h, i] = s; return std::tie(a, b, c, d, e, f, g, h, i); }
  else if constexpr (N == 10) { const auto& [a, b, c, d, e, f, g, h, i, j] = s; return std::tie(a, b, c, d, e, f, g, h, i, j); }
  else if constexpr (N == 11) { const auto& [a, b, c, d, e, f, g, h, i, j, k] = s; return std::tie(a, b, c, d, e, f, g, h, i, j, k); }
  else if constexpr (N == 12) { const auto& [a, b, c, d, e, f, g, h, i, j, k, l] = s; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l); }
  else if constexpr (N == 13) { const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m] = s; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m); }
  else if constexpr (N == 14) { const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n] = s; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n); }
  else if constexpr (N == 15) { const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o] = s; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o); }
}

// An answer struct: each field on its own, in order.
template <class T>
  requires(std::is_aggregate_v<T>)
void put(EntryAnswers& out, const T& s) {
  std::apply([&](const auto&... f) { (put(out, f), ...); }, fields_of(s));
}

// ---- arguments

// The parameters an accessor takes from the layer rather than from the call.
template <class P>
constexpr bool from_layer = std::is_same_v<P, ClientLayer&> || std::is_same_v<P, const Env&> ||
                            std::is_same_v<P, Env&> || std::is_same_v<P, Host&> || std::is_same_v<P, NativeClient&>;

template <class P>
P bind(ClientLayer& layer, const EntryArgs& args, size_t at) {
  if constexpr (std::is_same_v<P, ClientLayer&>) return layer;
  else if constexpr (std::is_same_v<P, const Env&> || std::is_same_v<P, Env&>) return layer.env();
  else if constexpr (std::is_same_v<P, Host&>) return layer.host();
  else if constexpr (std::is_same_v<P, NativeClient&>) return layer.client();
  else {
    static_assert(std::is_same_v<P, const Value&>, "an accessor takes its arguments as const Value&");
    return args[at];
  }
}

template <class R, class... P>
EntryAnswers call(R (*f)(P...), ClientLayer& layer, const EntryArgs& args) {
  constexpr size_t skip = (size_t{0} + ... + (from_layer<P> ? 1 : 0));
  return [&]<size_t... I>(std::index_sequence<I...>) {
    EntryAnswers out;
    if constexpr (std::is_void_v<R>) f(bind<P>(layer, args, I >= skip ? I - skip : 0)...);
    else put(out, f(bind<P>(layer, args, I >= skip ? I - skip : 0)...));
    return out;
  }(std::index_sequence_for<P...>{});
}

}  // namespace rpg::client::entry_detail

namespace rpg::client {

// The entry of an accessor: its layer parameters (ClientLayer&, Env&, Host&, NativeClient&) bound
// to the layer, its Value parameters to the call's arguments in order, its answer flattened.
template <auto F>
EntryAnswers entry(ClientLayer& layer, const EntryArgs& args) {
  return entry_detail::call(F, layer, args);
}

// An answer of any accessor's result type as the entry list.
template <class T>
EntryAnswers answers(const T& result) {
  EntryAnswers out;
  entry_detail::put(out, result);
  return out;
}

}  // namespace rpg::client
