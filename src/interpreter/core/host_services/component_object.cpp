/*
 * Wraps an object created by a library found through the component registry. RegisteredLibrary
 * reads the library path from the registry entry file. Create loads that library and resolves its
 * create, call and release entry points, then creates the object. Call passes each argument, and
 * the result, as ZeltaText references the library can overwrite through AssignHostText. The
 * destructor releases the object, but the library handle is never closed.
 */
#include "interpreter/core/host_services/component_object.h"

#include <dlfcn.h>

#include <fstream>

#include "platform/error_numbers.h"
#include "zelta_component.h"

namespace zelta {
namespace {

// A text passed by reference: the library replaces the host's bytes through `assign`.
void AssignHostText(ZeltaText* self, const char* data, size_t length) {
  // host is the std::string given to Reference; data and length are read again because assign may
  // move the buffer.
  auto* bytes = static_cast<std::string*>(self->host);
  bytes->assign(data, length);
  self->data = bytes->data();
  self->length = bytes->size();
}

// The reference points into bytes, so the string must outlive the library call.
ZeltaText Reference(std::string& bytes) { return {bytes.data(), bytes.size(), AssignHostText, &bytes}; }

template <typename Entry>
Entry Find(void* library, const char* name) {
  return reinterpret_cast<Entry>(dlsym(library, name));
}

}  // namespace

struct ComponentObject::Entries {
  ZeltaCallMethodEntry call;
  ZeltaReleaseObjectEntry release;
};

std::string RegisteredLibrary(std::string_view progId) {
  char entry[4096];
  // The entry's file name is written into the 4096-byte buffer; a nonzero result means the
  // identifier is not registered.
  if (zelta_registry_entry(std::string(progId).c_str(), entry, sizeof entry) != 0) return {};
  std::ifstream file(entry);
  std::string path;
  // Only the first line of the entry file is the path; a missing or empty file gives an empty
  // path, which Create treats as not registered.
  std::getline(file, path);
  return path;
}

std::unique_ptr<ComponentObject> ComponentObject::Create(std::string_view progId) {
  const std::string library = RegisteredLibrary(progId);
  if (library.empty()) throw NumberedError(kCannotCreateComponent, {});
  // Never closed: objects of the library may live until the program ends.
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw NumberedError(kCannotCreateComponent, library);
  const auto create = Find<ZeltaCreateObjectEntry>(handle, ZELTA_CREATE_OBJECT);
  // All three entry points are looked up first; any missing one fails with kCannotCreateComponent
  // and the library path.
  auto entries = std::make_unique<Entries>(
      Entries{Find<ZeltaCallMethodEntry>(handle, ZELTA_CALL_METHOD), Find<ZeltaReleaseObjectEntry>(handle, ZELTA_RELEASE_OBJECT)});
  if (!create || !entries->call || !entries->release) throw NumberedError(kCannotCreateComponent, library);
  void* object = create(std::string(progId).c_str());
  if (!object) throw NumberedError(kCannotCreateComponent, library);
  return std::unique_ptr<ComponentObject>(new ComponentObject(object, std::move(entries)));
}

ComponentObject::ComponentObject(void* object, std::unique_ptr<Entries> entries)
    : object_(object), entries_(std::move(entries)) {}

ComponentObject::~ComponentObject() { entries_->release(object_); }

std::string ComponentObject::Call(std::string_view method, std::vector<std::string>& arguments) {
  std::vector<ZeltaText> references;
  // Each reference points into the caller's string, so texts the library rewrites show up in
  // `arguments` after the call.
  for (std::string& argument : arguments) references.push_back(Reference(argument));
  std::string result;
  ZeltaText resultReference = Reference(result);
  const int status = entries_->call(object_, std::string(method).c_str(), references.data(),
                                    static_cast<int>(references.size()), &resultReference);
  // Any status other than ZELTA_OK becomes the thrown error number, and the partial result is
  // dropped.
  if (status != ZELTA_OK) throw NumberedError(status, {});
  return result;
}

}  // namespace zelta
