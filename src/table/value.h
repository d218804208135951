// Dynamic values: the one data model of design tables, the client store, layouts and event records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace rpg {

class Table;

class Env;

namespace detail {
class ArrayPart;
class HashPart;

// Immutable byte string with its hash computed once; shared by reference count.
// Values belong to one host thread, so the count is not atomic. Short texts made from C++ and
// every key the reader meets are interned per thread: one text, one StrRep, so that two interned
// texts are equal exactly when they are the same StrRep and a repeated key costs no allocation.
// The texts content carries as values are not (see Value::plain_text).
struct StrRep {
  uint32_t refs;
  uint32_t size : 31;
  uint32_t interned : 1;
  size_t hash;
  char data[1];  // size bytes follow, then a terminating NUL
};

// The bytes a text of n bytes takes: its 16-byte header, the bytes and their NUL.
inline constexpr size_t str_bytes(size_t n) noexcept { return offsetof(StrRep, data) + n + 1; }
// The longest text a StrRep holds.
inline constexpr size_t kTextLimit = (size_t{1} << 31) - 64;

// Texts up to this many bytes are interned.
inline constexpr size_t kInternLimit = 40;

// The hash of a text, inline and cheap for the short ones every key lookup hashes: up to 16
// bytes are read as two overlapping words and mixed by one wide multiply.
__extension__ typedef unsigned __int128 Wide;
inline uint64_t mix_words(uint64_t a, uint64_t b) noexcept {
  Wide r = static_cast<Wide>(a) * b;
  return static_cast<uint64_t>(r) ^ static_cast<uint64_t>(r >> 64);
}
inline uint64_t load_word(const char* p) noexcept {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
inline uint64_t load_half(const char* p) noexcept {
  uint32_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
[[gnu::always_inline]] inline size_t text_hash(std::string_view s) noexcept {
  constexpr uint64_t k1 = 0xa0761d6478bd642fULL, k2 = 0xe7037ed1a0b428dbULL;
  const char* p = s.data();
  size_t n = s.size();
  uint64_t a, b;
  if (n <= 16) {
    if (n >= 8) {
      a = load_word(p);
      b = load_word(p + n - 8);
    } else if (n >= 4) {
      a = load_half(p);
      b = load_half(p + n - 4);
    } else if (n > 0) {
      a = (uint64_t{static_cast<uint8_t>(p[0])} << 16) | (uint64_t{static_cast<uint8_t>(p[n >> 1])} << 8) |
          static_cast<uint8_t>(p[n - 1]);
      b = 0;
    } else {
      a = b = 0;
    }
  } else {
    uint64_t h = 0;
    size_t i = 0;
    for (; i + 16 < n; i += 16) h = mix_words(load_word(p + i) ^ k1, load_word(p + i + 8) ^ h ^ k2);
    a = load_word(p + n - 16) ^ h;
    b = load_word(p + n - 8);
  }
  return static_cast<size_t>(mix_words(a ^ k1 ^ n, b ^ k2));
}

// Equality of n bytes at a and b, inline for the short texts keys are: up to 16 bytes compare as
// two overlapping words, reading nothing past either end.
[[gnu::always_inline]] inline bool same_bytes(const char* a, const char* b, size_t n) noexcept {
  if (n >= 8) {
    if (n > 16) return std::memcmp(a, b, n) == 0;
    return ((load_word(a) ^ load_word(b)) | (load_word(a + n - 8) ^ load_word(b + n - 8))) == 0;
  }
  if (n >= 4) return ((load_half(a) ^ load_half(b)) | (load_half(a + n - 4) ^ load_half(b + n - 4))) == 0;
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

StrRep* make_str(std::string_view s);
// A text outside the interned set, compared by its bytes.
StrRep* make_plain_str(std::string_view s);
void free_str(StrRep* s) noexcept;
void free_table(Table* t) noexcept;
void retain_table(Table* t) noexcept;

}  // namespace detail

// Shared reference to a Table: two holders of one TableRef hold one table.
class TableRef {
 public:
  TableRef() noexcept = default;
  explicit TableRef(Table* t) noexcept : t_(t) {
    if (t_) detail::retain_table(t_);
  }
  TableRef(const TableRef& o) noexcept : t_(o.t_) {
    if (t_) detail::retain_table(t_);
  }
  TableRef(TableRef&& o) noexcept : t_(std::exchange(o.t_, nullptr)) {}
  TableRef& operator=(TableRef o) noexcept {
    std::swap(t_, o.t_);
    return *this;
  }
  ~TableRef() {
    if (t_) detail::free_table(t_);
  }

  // A new empty table.
  static TableRef make();

  Table* get() const noexcept { return t_; }
  Table& operator*() const noexcept { return *t_; }
  Table* operator->() const noexcept { return t_; }
  explicit operator bool() const noexcept { return t_ != nullptr; }
  friend bool operator==(const TableRef& a, const TableRef& b) noexcept { return a.t_ == b.t_; }

 private:
  Table* t_ = nullptr;
};

// Texts and tables, the types that hold a reference, come last (see Value::holds_ref).
enum class Type : uint8_t { Nil, Boolean, Number, String, Table };

const char* type_name(Type t) noexcept;

// nil, boolean, number (double), string (bytes), or table reference, in 8 bytes. A number is
// its double's bits (every NaN made the one quiet NaN); the other types sit in the negative NaN
// space no number uses then, a tag in the top 16 bits above a 48-bit payload (the boolean, or
// the address of a text or table: the layer's own memory, whose addresses fit).
class Value {
 public:
  constexpr Value() noexcept : bits_(kNil) {}
  Value(std::nullptr_t) noexcept : Value() {}
  Value(bool b) noexcept : bits_(kBoolTag | (b ? 1u : 0u)) {}
  template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>)
  Value(N n) noexcept : bits_(number_bits(static_cast<double>(n), std::is_floating_point_v<N>)) {}
  Value(std::string_view s) : bits_(box(kStringTag, detail::make_str(s))) {}
  Value(const char* s) : Value(std::string_view(s)) {}
  Value(const std::string& s) : Value(std::string_view(s)) {}
  // A text kept out of the interned set: for texts read as values, most of which (an icon, a
  // name per row) occur once; entering each in the set would make a big catalogue's load and
  // teardown wait on the set's memory. It equals an interned text of the same bytes.
  static Value plain_text(std::string_view s) {
    Value v;
    v.bits_ = box(kStringTag, detail::make_plain_str(s));
    return v;
  }
  Value(TableRef t) noexcept : bits_(kNil) {
    if (t) bits_ = box(kTableTag, take(std::move(t)));
  }

  Value(const Value& o) noexcept : bits_(o.bits_) { retain(); }
  Value(Value&& o) noexcept : bits_(o.bits_) { o.bits_ = kNil; }
  Value& operator=(const Value& o) noexcept {
    if (this != &o) {
      Value tmp(o);
      swap(tmp);
    }
    return *this;
  }
  Value& operator=(Value&& o) noexcept {
    if (this != &o) {
      release();
      bits_ = o.bits_;
      o.bits_ = kNil;
    }
    return *this;
  }
  ~Value() { release(); }
  void swap(Value& o) noexcept { std::swap(bits_, o.bits_); }

  Type type() const noexcept {
    if (bits_ < kNilTag) return Type::Number;
    const auto t = static_cast<unsigned>(bits_ >> kTagShift) - kNilTop;  // nil, boolean, text, table
    return static_cast<Type>(t + (t >= 2 ? 1 : 0));
  }
  bool is_nil() const noexcept { return (bits_ >> kTagShift) == kNilTop; }
  bool is_bool() const noexcept { return (bits_ >> kTagShift) == kNilTop + 1; }
  bool is_number() const noexcept { return bits_ < kNilTag; }
  bool is_string() const noexcept { return (bits_ >> kTagShift) == kNilTop + 2; }
  bool is_table() const noexcept { return (bits_ >> kTagShift) == kNilTop + 3; }
  // An integral number (a valid array index or id).
  bool is_integer() const noexcept;

  // Truthiness: nil and false are the two missing values; 0 and "" are present.
  bool truthy() const noexcept { return bits_ != kNil && bits_ != kBoolTag; }

  // Unchecked accessors: the caller has tested the type.
  bool as_bool() const noexcept { return (bits_ & 1) != 0; }
  double as_number() const noexcept {
    double d;
    std::memcpy(&d, &bits_, sizeof d);
    return d;
  }
  std::string_view as_string() const noexcept { return {str()->data, str()->size}; }
  Table& as_table() const noexcept { return *tab(); }
  TableRef table_ref() const noexcept { return is_table() ? TableRef(tab()) : TableRef(); }
  Table* table_ptr() const noexcept { return is_table() ? tab() : nullptr; }

  // Lenient readers for records: the fallback when the value has another type.
  double number_or(double fallback) const noexcept { return is_number() ? as_number() : fallback; }
  int64_t int_or(int64_t fallback) const noexcept;
  std::string_view string_or(std::string_view fallback) const noexcept {
    return is_string() ? as_string() : fallback;
  }

  // Raw equality: same type and value; tables by identity; integral numbers by value. Inline,
  // as every probe of a hash part compares keys with it. The same bits are the same value but
  // for NaN; other bits are equal numbers only for 0 and -0, equal texts only when one of them
  // is not interned.
  friend bool operator==(const Value& a, const Value& b) noexcept {
    if (a.bits_ == b.bits_) return a.bits_ != kNaN;
    if (a.is_number()) return b.is_number() && a.as_number() == b.as_number();
    if (a.is_string()) {
      if (!b.is_string()) return false;
      const detail::StrRep* x = a.str();
      const detail::StrRep* y = b.str();
      if (x->interned && y->interned) return false;  // one text, one StrRep
      return x->hash == y->hash && a.as_string() == b.as_string();
    }
    return a.is_nil() && b.is_nil();
  }
  size_t hash() const noexcept {
    if (is_number()) return number_hash(as_number());
    switch (bits_ >> kTagShift) {
      case kNilTop + 1: return as_bool() ? 0x9e3779b97f4a7c15ULL : 0x7f4a7c159e3779b9ULL;
      case kNilTop + 2: return str()->hash;
      case kNilTop + 3: return table_hash();
      default: return 0;
    }
  }
  // The hash of a number key: whole numbers (up to 9e15) by their value, so that 3 and 3.0 are
  // one key, others by their bits; both mixed so that the low bits a table masks with vary.
  static size_t number_hash(double num) noexcept {
    const double d = num == 0 ? 0.0 : num;  // -0 and 0 are one key
    uint64_t i;
    const int64_t whole = d >= -9.0e15 && d <= 9.0e15 ? static_cast<int64_t>(d) : 0;
    if (d >= -9.0e15 && d <= 9.0e15 && static_cast<double>(whole) == d) {
      i = static_cast<uint64_t>(whole);
    } else {
      // Fractions and large numbers hash by their bits, whose low bits are mostly zero: the
      // mix below spreads the high bits down to the ones the table masks with.
      std::memcpy(&i, &d, sizeof i);
    }
    i ^= i >> 33;
    i *= 0xff51afd7ed558ccdULL;
    i ^= i >> 33;
    i *= 0xc4ceb9fe1a85ec53ULL;
    i ^= i >> 33;
    return static_cast<size_t>(i);
  }

  // Precomputed hash of a string value (valid only for strings).
  size_t string_hash() const noexcept { return str()->hash; }
  // The text's shared bytes (valid only for strings).
  const detail::StrRep* str_rep() const noexcept { return str(); }

 private:
  friend class detail::HashPart;  // marks removed slots, and probes by the bits
  friend class detail::ArrayPart;
  friend class Env;

  static constexpr int kTagShift = 48;
  static constexpr uint64_t kNilTop = 0xFFF9;
  static constexpr uint64_t kNilTag = kNilTop << kTagShift;
  static constexpr uint64_t kNil = kNilTag;
  static constexpr uint64_t kTombstone = kNilTag | 1;  // a removed slot's key (see HashPart)
  static constexpr uint64_t kBoolTag = (kNilTop + 1) << kTagShift;
  static constexpr uint64_t kStringTag = (kNilTop + 2) << kTagShift;
  static constexpr uint64_t kTableTag = (kNilTop + 3) << kTagShift;
  static constexpr uint64_t kPayload = (uint64_t{1} << kTagShift) - 1;
  static constexpr uint64_t kNaN = 0x7FF8000000000000ULL;

  static uint64_t number_bits(double d, bool may_be_nan) noexcept {
    if (may_be_nan && d != d) return kNaN;
    uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
  }
  static uint64_t box(uint64_t tag, const void* p) noexcept { return tag | reinterpret_cast<uintptr_t>(p); }
  detail::StrRep* str() const noexcept { return reinterpret_cast<detail::StrRep*>(bits_ & kPayload); }
  Table* tab() const noexcept { return reinterpret_cast<Table*>(bits_ & kPayload); }

  // Teardown of tables that all go at once: lets go of a table without touching it.
  void forget_table() noexcept {
    if (is_table()) bits_ = kNil;
  }

  static Table* take(TableRef t) noexcept;
  size_t table_hash() const noexcept;
  // Only texts and tables hold a reference: the others cost a compare here.
  bool holds_ref() const noexcept { return bits_ >= kStringTag; }
  void retain() noexcept {
    if (holds_ref()) retain_ref();
  }
  void release() noexcept {
    if (holds_ref()) release_ref();
    bits_ = kNil;
  }
  void retain_ref() noexcept;
  void release_ref() noexcept;

  uint64_t bits_;
};
static_assert(sizeof(Value) == 8);

// Order of keys for every observable iteration: numbers ascending, then strings bytewise,
// then booleans (false before true).
bool key_less(const Value& a, const Value& b) noexcept;

// A number as text, the one conversion used wherever a number is shown: whole numbers with no
// point or exponent ("10", "-3", "3000000000"), others with at most 14 significant digits.
std::string number_to_text(double d);
// Shortest text that reads back as the same double (store files and the table writer).
std::string number_to_exact_text(double d);

// Text of any value as the log and print see it: numbers as number_to_text, strings as-is,
// "nil", "true", "false", and "table: <address>" for tables.
std::string to_display(const Value& v);

}  // namespace rpg
