/*
 * Forms the text "path: reason" before both strings are moved into the members.
 */
#include "core/module.h"

namespace rpg {

ModuleError::ModuleError(std::string path, std::string reason)
    : std::runtime_error(path + ": " + reason), path_(std::move(path)), reason_(std::move(reason)) {}

}  // namespace rpg
