// The key-value preferences store: typed int, float and text values kept in one JSON file.
//
// Changes stay in memory until Save(), which writes the file atomically. A damaged file
// is logged, kept aside, and the store starts empty.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

class Log;
namespace files {
class Disk;
}

class Preferences {
public:
    Preferences(std::filesystem::path file, Log& log);
    // Saves through the game's disk, so a save inside a stage joins it.
    void WriteThrough(files::Disk* disk) { disk_ = disk; }

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the file; false (and an error line) when it cannot be written.
    bool Save();
    bool Dirty() const { return dirty_; }
    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    void LoadFile();
    const Value* Find(std::string_view key) const;

    std::filesystem::path file_;
    Log& log_;
    files::Disk* disk_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};
