#pragma once
#include "engine/data/DataError.h"
#include "engine/data/Template.h"
#include <functional>
#include <string>

namespace engine {

class Engine;
class Object;

// What a field codec may ask of the loader while it reads one field: where it
// is (for the message of a DataError), late binding of references to other
// objects of the same file, and templates and other assets.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    virtual Engine& engine() = 0;
    // Throws a DataError naming the file, object and field.
    [[noreturn]] virtual void fail(const std::string& problem) = 0;
    // Binds a reference by object path once every object of the file exists.
    virtual void deferReference(const std::string& path, std::function<void(Object&)> bind) = 0;
    virtual Template loadTemplate(const std::string& name) = 0;
};

}  // namespace engine
