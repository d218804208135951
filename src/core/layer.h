// The base of a host's layer object: it owns the host's Env and knows its host.
#pragma once

#include "core/host.h"
#include "table/env.h"

namespace rpg {

class Layer {
 public:
  explicit Layer(Host& host) : host_(host) {}
  virtual ~Layer() = default;
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;

  Env& env() noexcept { return env_; }
  const Env& env() const noexcept { return env_; }
  Host& host() const noexcept { return host_; }

 private:
  Host& host_;
  Env env_;
};

}  // namespace rpg
