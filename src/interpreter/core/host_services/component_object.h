// A component object of a library attached with USE: created by programmatic identifier through
// the component registry, called by method name with texts by reference.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelta {

class ComponentObject {
 public:
  // Looks the identifier up in the component registry, loads the registered library and creates
  // its object. Throws NumberedError 429 when the identifier is not registered, or the library
  // cannot be loaded or has no such class. The library stays loaded for the rest of the run.
  static std::unique_ptr<ComponentObject> Create(std::string_view progId);

  ~ComponentObject();
  ComponentObject(const ComponentObject&) = delete;
  ComponentObject& operator=(const ComponentObject&) = delete;

  // Calls a method with the texts (code page 1251), which it may change; returns its result.
  // Throws NumberedError with the method's error number when it fails.
  std::string Call(std::string_view method, std::vector<std::string>& arguments);

 private:
  struct Entries;
  ComponentObject(void* object, std::unique_ptr<Entries> entries);

  void* object_;
  std::unique_ptr<Entries> entries_;
};

// The library path registered for a programmatic identifier; empty when none.
std::string RegisteredLibrary(std::string_view progId);

}  // namespace zelta
