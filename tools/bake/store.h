// Remembers the results of slow work under a hash of everything that went into it. Several bakes may use one store at
// once: a result appears whole or not at all, and only one of them makes it.
#pragma once

#include <functional>
#include <mutex>
#include <set>

#include "common.h"

class Store {
 public:
  struct Result {
    fs::path folder;  // the files that the work made
    Json facts;       // what it found out about them
  };

  explicit Store(fs::path root);

  // `recipe` names every input of `make`, which fills the folder it is given and runs only for an unknown recipe.
  Result Get(std::string_view recipe, const std::function<Json(const fs::path&)>& make);

  // Removes the results that this run did not ask for. Not for a shared store.
  void DropUnused();

  int MadeCount() const { return made_; }

 private:
  fs::path root_;
  std::mutex mutex_;
  std::set<std::string> used_;
  int made_ = 0;
};
