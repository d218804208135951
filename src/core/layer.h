// The base of a host's layer object: it owns the host's Env and knows its host.
#pragma once

#include "core/host.h"
#include "table/env.h"

namespace rpg {

enum class Side { Client, Server };

class Layer {
 public:
  Layer(Host& host, Side side) : host_(host), side_(side) {}
  virtual ~Layer() = default;
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;

  Env& env() noexcept { return env_; }
  const Env& env() const noexcept { return env_; }
  Host& host() const noexcept { return host_; }
  Side side() const noexcept { return side_; }
  bool is_server() const noexcept { return side_ == Side::Server; }

 private:
  Host& host_;
  Side side_;
  Env env_;
};

}  // namespace rpg
