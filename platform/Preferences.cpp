// The preferences store, as one JSON object: {"key": {"int": 1}, "other": {"text": "x"}}.
#include "Preferences.h"

#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "Disk.h"
#include "Files.h"
#include "Log.h"

namespace {
// Reads back the three words Save writes for floats JSON cannot hold. The match is exact, and any
// other word gives nullopt, which LoadFile treats as a bad entry.
std::optional<float> NonFinite(const std::string& word) {
    if (word == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (word == "inf") return std::numeric_limits<float>::infinity();
    if (word == "-inf") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}
}  // namespace

// LoadFile runs in the body because it logs through log_ and fills values_, so both must be set up
// first.
Preferences::Preferences(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) { LoadFile(); }

// Gathers the entries in a local map and takes them over only once all have passed, so one bad
// entry drops the whole file rather than leaving half of it. Loading leaves dirty_ false.
void Preferences::LoadFile() {
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = files::ReadAll(file_);
    } catch (const std::exception& e) {
        log_.Error(std::string("Preferences could not be read: ") + e.what());
        return;
    }
    // No bytes and no exception is not an error: the store stays empty and nothing is logged.
    if (!bytes) return;
    try {
        auto doc = nlohmann::json::parse(bytes->begin(), bytes->end());
        if (!doc.is_object()) throw std::runtime_error("the file does not hold an object");
        std::map<std::string, Value, std::less<>> read;
        for (auto& [key, entry] : doc.items()) {
            // The one member's name is the value's type, so {"int": 1, "text": "x"} is refused
            // instead of choosing between them.
            if (!entry.is_object() || entry.size() != 1) throw std::runtime_error("bad entry for key \"" + key + "\"");
            auto it = entry.begin();
            if (it.key() == "int" && it->is_number_integer()) {
                auto v = it->get<std::int64_t>();
                // Checked while still 64 bits wide: 2147483648 is refused here, where a plain
                // narrowing would turn it into -2147483648.
                if (v < INT32_MIN || v > INT32_MAX) throw std::runtime_error("integer out of range for key \"" + key + "\"");
                read.emplace(key, static_cast<std::int32_t>(v));
            } else if (it.key() == "float" && it->is_number()) {
                // Whole numbers pass too, so {"float": 2} reads as 2.0f. A float that Save widened
                // to double narrows back to the same float.
                read.emplace(key, static_cast<float>(it->get<double>()));
            } else if (it.key() == "float" && it->is_string() && NonFinite(it->get<std::string>())) {
                read.emplace(key, *NonFinite(it->get<std::string>()));
            } else if (it.key() == "text" && it->is_string()) {
                read.emplace(key, it->get<std::string>());
            } else {
                throw std::runtime_error("bad entry for key \"" + key + "\"");
            }
        }
        values_ = std::move(read);
    } catch (const std::exception& e) {
        // Done before logging so the message can name the kept file, when there is one.
        auto kept = files::KeepAside(file_);
        log_.Error("Preferences file is damaged (" + std::string(e.what()) + "); starting with defaults" +
                   (kept ? "; the damaged file was kept as " + kept->string() : std::string()));
        values_.clear();
    }
}

// The map's std::less<> lets a string_view be looked up without building a string. The pointer
// leads into the map and must not be held across a delete.
const Preferences::Value* Preferences::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// A value of another type counts as absent: after SetFloat("x", 3.0f), GetInt("x", 7) gives 7,
// although HasKey("x") is true.
std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const Value* v = Find(key);
    const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
    return i ? *i : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Find(key);
    const auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Find(key);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
}

// Replaces whatever the key held, of any type, and marks the store changed even when the value is
// the same.
void Preferences::SetInt(std::string_view key, std::int32_t value) {
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
}
void Preferences::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    dirty_ = true;
}
bool Preferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }
// Deleting a key that is not there leaves dirty_ as it was.
void Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}
void Preferences::DeleteAll() {
    values_.clear();
    dirty_ = true;
}

bool Preferences::Save() {
    // Must start as an object: a default json value is null, and an empty store would then be
    // written as "null", which LoadFile refuses.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) doc[key] = {{"int", *i}};
        else if (const auto* f = std::get_if<float>(&value)) {
            // JSON has no NaN or infinity; those are kept as words.
            if (std::isfinite(*f)) doc[key] = {{"float", static_cast<double>(*f)}};
            else doc[key] = {{"float", std::isnan(*f) ? "nan" : (*f > 0 ? "inf" : "-inf")}};
        }
        else doc[key] = {{"text", std::get<std::string>(value)}};
    }
    try {
        // Invalid UTF-8 is written as U+FFFD instead of throwing, so one bad text does not stop
        // the whole save.
        const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        if (disk_) disk_->Write(file_, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        else files::WriteAtomic(file_, text);
    } catch (const std::exception& e) {
        log_.Error(std::string("Preferences could not be saved: ") + e.what());
        return false;
    }
    // Reached only when the write did not throw; after a failure the store stays dirty and Save
    // can be tried again.
    dirty_ = false;
    return true;
}
