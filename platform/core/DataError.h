#pragma once
// Bad data and how it is reported. A reader of content or player files throws a
// DataError whose message says where the fault is and what was expected:
//   "content/input/bindings.json: button 'Run', field 'keys': unknown key \"Shfit\" (keys: ...)"
//   "content/scenes/Demo.json:17:20: not valid JSON: syntax error while parsing value ..."
// and catches it at its edge, where it logs the error in the engine's one style (who
// speaks, two colons, what is wrong, what happens instead) and goes on with a safe
// value. JsonReader.h reads JSON values at a DataPlace with these checks.

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Thrown inside loaders only, and caught at their edge.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a value sits in a data file: the file, the entries leading to it and the
// field, written "FILE: playlist 'Music', clip 2, field 'name'".
class DataPlace {
public:
    explicit DataPlace(std::string file) : file_(std::move(file)) {}

    // One entry deeper ("button 'Run'", "object 'Door/Knob'"); the field is left behind.
    DataPlace Entry(std::string_view entry) const;
    // A field of this entry; a field of a field reads "a.b".
    DataPlace Field(std::string_view name) const;
    // An item of this field's list: "keys[2]".
    DataPlace Item(size_t index) const;

    const std::string& file() const { return file_; }
    std::string ToString() const;
    // Throws DataError "PLACE: what".
    [[noreturn]] void Fail(std::string_view what) const;

private:
    std::string file_;
    std::string entries_;  // "playlist 'Music', clip 2"
    std::string field_;    // "keys[2]"
};

// A message of the engine's own: "Who:: what" (who is a class, or a class and a
// function: "Shader::Find").
std::string EngineMessage(std::string_view who, std::string_view what);
// Logs a bad file or entry caught at a reader's edge as an error:
// "Who:: <the error>; <what happens instead>."
void LogDataError(std::string_view who, const DataError& error, std::string_view instead);

}  // namespace platform
