#include "table/value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "table/block_pool.h"
#include "table/table.h"

namespace rpg {
namespace detail {

namespace {

StrRep* new_str(std::string_view s, size_t hash, bool interned) {
  if (s.size() > kTextLimit) throw std::length_error("text too long");
  auto* r = static_cast<StrRep*>(pool_alloc_held(str_bytes(s.size())));
  r->refs = 1;
  r->size = static_cast<uint32_t>(s.size()) & 0x7FFFFFFFu;
  r->interned = interned ? 1u : 0u;
  r->hash = hash;
  if (!s.empty()) std::memcpy(r->data, s.data(), s.size());
  r->data[s.size()] = '\0';
  return r;
}

// The interned texts of this thread: open addressing over a power-of-two array, tombstones
// where a text went. A text leaves when its last holder drops it. Each slot keeps the top bits
// of its text's hash beside the pointer (in the bits an address leaves unused, marked by the
// lowest bit), so that a probe reads no text it does not match.
class InternSet {
 public:
  ~InternSet() { std::free(slots_); }

  StrRep* get(std::string_view s, size_t hash) {
    if (cap_ > 0) {
      size_t mask = cap_ - 1;
      uint64_t tag = tag_of(hash);
      for (size_t i = hash & mask;; i = (i + 1) & mask) {
        uint64_t e = slots_[i];
        if (e == kEmpty) break;
        if (e == kTombstone || ((e & kTagged) && (e & kTagBits) != tag)) continue;
        StrRep* r = rep(e);
        if (r->hash == hash && r->size == s.size() && same_bytes(r->data, s.data(), s.size())) {
          ++r->refs;
          return r;
        }
      }
    }
    if ((used_ + 1) * 4 > cap_ * 3) rehash();
    StrRep* r = new_str(s, hash, true);
    size_t mask = cap_ - 1;
    size_t i = hash & mask;
    while (slots_[i] != kEmpty && slots_[i] != kTombstone) i = (i + 1) & mask;
    if (slots_[i] == kEmpty) ++used_;
    slots_[i] = encode(r);
    ++count_;
    return r;
  }

  void remove(StrRep* r) noexcept {
    size_t mask = cap_ - 1;
    const uint64_t e = encode(r);
    for (size_t i = r->hash & mask; slots_[i] != kEmpty; i = (i + 1) & mask) {
      if (slots_[i] == e) {
        slots_[i] = kTombstone;
        --count_;
        return;
      }
    }
  }

 private:
  static constexpr uint64_t kEmpty = 0;
  static constexpr uint64_t kTombstone = 2;  // no text sits at an address this low
  static constexpr uint64_t kTagged = 1;
  static constexpr uint64_t kTagBits = 0xFFFFull << 48;

  static uint64_t tag_of(size_t hash) noexcept { return static_cast<uint64_t>(hash) & kTagBits; }
  // A text whose address uses the top bits is kept untagged and compared in full.
  static uint64_t encode(StrRep* r) noexcept {
    auto p = reinterpret_cast<uintptr_t>(r);
    return (p & kTagBits) ? p : p | tag_of(r->hash) | kTagged;
  }
  static StrRep* rep(uint64_t e) noexcept {
    return reinterpret_cast<StrRep*>((e & kTagged) ? e & ~(kTagBits | kTagged) : e);
  }

  void rehash() {
    size_t cap = cap_ < 64 ? 64 : cap_;
    while ((count_ + 1) * 2 > cap) cap *= 2;  // at most half full after a rehash
    auto* fresh = static_cast<uint64_t*>(std::calloc(cap, sizeof(uint64_t)));
    if (!fresh) throw std::bad_alloc();
    for (size_t j = 0; j < cap_; ++j) {
      uint64_t e = slots_[j];
      if (e == kEmpty || e == kTombstone) continue;
      size_t i = rep(e)->hash & (cap - 1);
      while (fresh[i] != kEmpty) i = (i + 1) & (cap - 1);
      fresh[i] = e;
    }
    std::free(slots_);
    slots_ = fresh;
    cap_ = cap;
    used_ = count_;
  }

  uint64_t* slots_ = nullptr;
  size_t cap_ = 0;
  size_t count_ = 0;  // live texts
  size_t used_ = 0;   // live texts and tombstones
};

// Texts may outlive the set when a thread ends before its values do; they are then freed
// without it.
thread_local InternSet* interned_texts = nullptr;
thread_local struct InternOwner {
  InternSet set;
  InternOwner() { interned_texts = &set; }
  ~InternOwner() { interned_texts = nullptr; }
} intern_owner;

}  // namespace

StrRep* make_str(std::string_view s) {
  size_t hash = text_hash(s);
  if (s.size() <= kInternLimit) {
    (void)&intern_owner;  // constructs this thread's set on first use
    if (InternSet* set = interned_texts) return set->get(s, hash);
  }
  return new_str(s, hash, false);
}

StrRep* make_plain_str(std::string_view s) { return new_str(s, text_hash(s), false); }

void free_str(StrRep* s) noexcept {
  if (s->interned)
    if (InternSet* set = interned_texts) set->remove(s);
  pool_free_held(s, str_bytes(s->size));
}

void retain_table(Table* t) noexcept { ++t->refs_; }

namespace {
// Tables whose last holder went, waiting to be freed. Freeing a table drops its members, which
// may free more tables: they join this chain instead of recursing, so that a chain of nested
// tables of any length frees in constant stack. Values belong to one host thread.
thread_local Table* pending_free = nullptr;
thread_local bool freeing = false;
}  // namespace

void free_table(Table* t) noexcept {
  if (--t->refs_ != 0) return;
  t->unlink();
  t->next_free_ = pending_free;
  pending_free = t;
  if (freeing) return;
  freeing = true;
  while (Table* x = pending_free) {
    pending_free = x->next_free_;
    delete x;
  }
  freeing = false;
}

}  // namespace detail

TableRef TableRef::make() { return TableRef(new Table()); }

const char* type_name(Type t) noexcept {
  switch (t) {
    case Type::Nil: return "nil";
    case Type::Boolean: return "boolean";
    case Type::Number: return "number";
    case Type::String: return "string";
    case Type::Table: return "table";
  }
  return "?";
}

Table* Value::take(TableRef t) noexcept {
  Table* p = t.get();
  detail::retain_table(p);  // the Value holds its own count; t drops its own on return
  return p;
}

void Value::retain_ref() noexcept {
  if (is_string()) ++str()->refs;
  else detail::retain_table(tab());
}

void Value::release_ref() noexcept {
  if (is_string()) {
    detail::StrRep* s = str();
    if (--s->refs == 0) detail::free_str(s);
  } else {
    detail::free_table(tab());
  }
}

bool Value::is_integer() const noexcept {
  if (!is_number()) return false;
  const double d = as_number();
  return std::isfinite(d) && std::trunc(d) == d;
}

int64_t Value::int_or(int64_t fallback) const noexcept {
  if (!is_number()) return fallback;
  const double d = as_number();
  if (!std::isfinite(d)) return fallback;
  if (d >= 9.2e18 || d <= -9.2e18) return fallback;
  return static_cast<int64_t>(d);
}

size_t Value::table_hash() const noexcept { return std::hash<const void*>{}(tab()); }

bool key_less(const Value& a, const Value& b) noexcept {
  auto rank = [](Type t) {
    switch (t) {
      case Type::Number: return 0;
      case Type::String: return 1;
      case Type::Boolean: return 2;
      default: return 3;
    }
  };
  int ra = rank(a.type()), rb = rank(b.type());
  if (ra != rb) return ra < rb;
  switch (a.type()) {
    case Type::Number: return a.as_number() < b.as_number();
    case Type::String: return a.as_string() < b.as_string();
    case Type::Boolean: return !a.as_bool() && b.as_bool();
    case Type::Table: return a.table_ptr() < b.table_ptr();
    default: return false;
  }
}

namespace {

std::string special_number(double d) {
  if (std::isnan(d)) return "nan";
  return d > 0 ? "inf" : "-inf";
}

// Whole numbers print all their digits, never an exponent.
std::string whole_number(double d) {
  if (d == 0) return "0";
  if (d > -9.2e18 && d < 9.2e18) return std::to_string(static_cast<int64_t>(d));
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 0);
  return std::string(buf, r.ptr);
}

}  // namespace

std::string number_to_text(double d) {
  if (!std::isfinite(d)) return special_number(d);
  if (std::trunc(d) == d) return whole_number(d);
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%.14g", d);
  return std::string(buf, static_cast<size_t>(n));
}

std::string number_to_exact_text(double d) {
  if (!std::isfinite(d)) return special_number(d);
  if (std::trunc(d) == d) return whole_number(d);
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, d);
  return std::string(buf, r.ptr);
}

std::string to_display(const Value& v) {
  switch (v.type()) {
    case Type::Nil: return "nil";
    case Type::Boolean: return v.as_bool() ? "true" : "false";
    case Type::Number: return number_to_text(v.as_number());
    case Type::String: return std::string(v.as_string());
    case Type::Table: {
      char buf[48];
      std::snprintf(buf, sizeof buf, "table: %p", static_cast<const void*>(v.table_ptr()));
      return buf;
    }
  }
  return "";
}

}  // namespace rpg
