/*
 * Builds the text that says where bad data sits and throws it as a DataError. Entry, Field and
 * Item return extended copies, so a reader can branch many places off one without changing it.
 */
#include "platform/core/DataError.h"

#include "platform/core/Log.h"

namespace platform {

DataPlace DataPlace::Entry(std::string_view entry) const {
    DataPlace p(file_);
    p.entries_ = entries_.empty() ? std::string(entry) : entries_ + ", " + std::string(entry);
    return p;
}

DataPlace DataPlace::Field(std::string_view name) const {
    DataPlace p = *this;
    p.field_ = field_.empty() ? std::string(name) : field_ + "." + std::string(name);
    return p;
}

DataPlace DataPlace::Item(size_t index) const {
    DataPlace p = *this;
    p.field_ += "[" + std::to_string(index) + "]";
    return p;
}

std::string DataPlace::ToString() const {
    std::string where = file_;
    if (!entries_.empty()) where += ": " + entries_;
    // The first part after the file takes a colon and a later one a comma: "a.json: field 'x'",
    // but "a.json: button 'Run', field 'x'".
    if (!field_.empty()) where += (entries_.empty() ? ": field '" : ", field '") + field_ + "'";
    return where;
}

void DataPlace::Fail(std::string_view what) const {
    throw DataError(ToString() + ": " + std::string(what));
}

std::string EngineMessage(std::string_view who, std::string_view what) {
    return std::string(who) + ":: " + std::string(what);
}

void LogDataError(std::string_view who, const DataError& error, std::string_view instead) {
    Debug::LogError(EngineMessage(who, std::string(error.what()) + "; " + std::string(instead) + "."));
}

}  // namespace platform
